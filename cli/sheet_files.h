#pragma once
// The calculation sheets of a batch: one file per row in the --sheets folder,
// HTML as the design's sheet builder writes it, or PDF printed from it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_options.h"
#include "cli/correction_loop.h"
#include "cli/design_adapter.h"
#include "cli/sheet_names.h"

namespace footing::cli {

// The PDF bytes of an HTML sheet; nothing when it cannot be printed. Empty
// where the program has no PDF printer.
using PdfPrinter = std::function<std::optional<std::string>(const std::string& html)>;

class SheetFiles {
public:
    SheetFiles(std::filesystem::path folder, SheetFormat format, PdfPrinter pdf, std::size_t row_count);

    // Creates the folder; keeps the names of `avoid` files that lie in it
    // (the schedule, the input) from being taken by a sheet.
    bool prepare(std::initializer_list<std::filesystem::path> avoid, std::string& error);

    // Writes the row's sheet whole (or not at all); row_number counts from 1.
    bool write(const DesignAdapter& design, std::string_view mark, std::size_t row_number, const RowRun& run,
               int bar_position, std::string& error);

private:
    std::filesystem::path folder_;
    SheetFormat format_;
    PdfPrinter pdf_;
    SheetNames names_;
};

}  // namespace footing::cli
