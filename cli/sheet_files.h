#pragma once
// The calculation sheets of a batch: one file per row in the --sheets folder,
// as HTML or PDF from the design's sheet document (HTML only from a design
// that hands over nothing but its HTML). They are
// written into a hidden folder of the run first and moved into place only
// when the whole run succeeded; a file the run did not write is replaced only
// with --overwrite (and only when it was there at the start: one that
// appears during the run is never replaced), and the input or the schedule
// never. The folder is locked for the run: a second run into it stops.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_options.h"
#include "cli/io/folder_lock.h"
#include "cli/correction_loop.h"
#include "cli/design_adapter.h"
#include "sheet/sheet.h"
#include "cli/sheet_names.h"

namespace footing::cli {

// The PDF bytes of a sheet document, laid out as the screen prints it;
// nothing when it cannot be written. Empty where the program has no PDF writer.
using SheetPdfWriter = std::function<std::optional<std::string>(const Sheet& sheet)>;

// What turns a design's sheet into PDF bytes: only a sheet document is laid
// out as a page. Called on several threads at once under --jobs: each call
// paints its own document.
struct PdfOutput {
    SheetPdfWriter from_sheet;

    bool can_print(const DesignAdapter& design) const { return design.sheet && from_sheet; }
};

// The files of one kind a batch writes per row (sheets, drawings), under the
// same rules: hidden until the run succeeds, never over a foreign file
// without --overwrite, never over the input or the schedule.
class SheetFiles {
public:
    SheetFiles(std::filesystem::path folder, SheetFormat format, PdfOutput pdf, bool overwrite);
    // Files the caller writes itself (write_file), named with `extension`
    // (".dxf"); messages call one a `noun` ("drawing") of the `option` ("--drawings").
    SheetFiles(std::filesystem::path folder, std::string extension, bool overwrite, std::string noun,
               std::string option);
    ~SheetFiles();
    // The title block every sheet of the run carries.
    void set_particulars(SheetParticulars particulars) { particulars_ = std::move(particulars); }  // removes the hidden folder and whatever is still in it
    SheetFiles(const SheetFiles&) = delete;
    SheetFiles& operator=(const SheetFiles&) = delete;

    // Creates the folders and names every row's sheet ("F3.pdf", "row-07.pdf");
    // false with `error` set when a name is taken by a file the run may not
    // replace. `keep` are the input and the schedule, compared as files.
    bool prepare(const std::vector<std::string>& marks, const std::vector<std::filesystem::path>& keep,
                 std::string& error);

    const std::string& name(std::size_t row) const { return names_[row]; }

    // Writes the row's sheet (row counts from 0) into the hidden folder, with
    // the row's own title block when given (the run's otherwise); rows may be
    // written on several threads at once.
    bool write(const DesignAdapter& design, std::string_view mark, std::size_t row, const RowRun& run,
               int bar_position, std::string& error, const SheetParticulars* particulars = nullptr);

    // Writes the row's file into the hidden folder through `write`, which
    // gets the path to create and returns false when it could not.
    bool write_file(std::size_t row, const std::function<bool(const std::filesystem::path&)>& write,
                    std::string& error);

    // Moves every sheet written into place; on a failure (a file that
    // appeared meanwhile under a sheet's name) moves back those already moved.
    bool commit(std::string& error);
    // Moves back the sheets commit() moved in, when a later output of the run failed.
    void roll_back();

private:
    SheetParticulars particulars_;
    std::optional<std::string> document(const DesignAdapter& design, const SheetRequest& request) const;

    std::filesystem::path folder_;
    std::filesystem::path hidden_;  // the run's own folder inside folder_
    SheetFormat format_;
    std::string extension_;
    std::string noun_ = "sheet";
    std::string option_ = "--sheets";
    PdfOutput pdf_;
    bool overwrite_;
    std::vector<std::string> names_;
    std::vector<bool> replaces_;  // per row: a file was there at the start and --overwrite replaces it
    FolderLock lock_;
    std::mutex written_mutex_;  // rows' sheets may be written on several threads
    std::vector<std::size_t> written_;
    std::vector<std::size_t> moved_;  // rows commit() moved into place
};

}  // namespace footing::cli
