#pragma once
// The calculation sheets of a batch: one file per row in the --sheets folder,
// as HTML or PDF, from the design's sheet document or its HTML.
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

// The PDF bytes of a sheet document, laid out as the screen prints it;
// nothing when it cannot be written. Empty where the program has no PDF writer.
using SheetPdfWriter = std::function<std::optional<std::string>(const Sheet& sheet)>;

// What turns a design's sheet into PDF bytes.
struct PdfOutput {
    PdfPrinter from_html;       // for designs that hand over HTML only
    SheetPdfWriter from_sheet;  // for designs that hand over the sheet document

    bool can_print(const DesignAdapter& design) const {
        return design.sheet ? static_cast<bool>(from_sheet) : static_cast<bool>(from_html);
    }
};

class SheetFiles {
public:
    SheetFiles(std::filesystem::path folder, SheetFormat format, PdfOutput pdf, std::size_t row_count);

    // Creates the folder; keeps the names of `avoid` files that lie in it
    // (the schedule, the input) from being taken by a sheet.
    bool prepare(std::initializer_list<std::filesystem::path> avoid, std::string& error);

    // Writes the row's sheet whole (or not at all); row_number counts from 1.
    bool write(const DesignAdapter& design, std::string_view mark, std::size_t row_number, const RowRun& run,
               int bar_position, std::string& error);

private:
    std::optional<std::string> document(const DesignAdapter& design, const SheetRequest& request) const;

    std::filesystem::path folder_;
    SheetFormat format_;
    PdfOutput pdf_;
    SheetNames names_;
};

}  // namespace footing::cli
