#include "cli/sheet_files.h"

#include <exception>
#include <system_error>
#include <utility>

#include "cli/atomic_file.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(a, ignored), ignored) ==
           std::filesystem::weakly_canonical(std::filesystem::absolute(b, ignored), ignored);
}

}  // namespace

SheetFiles::SheetFiles(std::filesystem::path folder, SheetFormat format, PdfOutput pdf, std::size_t row_count)
    : folder_(std::move(folder)),
      format_(format),
      pdf_(std::move(pdf)),
      names_(row_count, format == SheetFormat::Pdf ? ".pdf" : ".html") {}

bool SheetFiles::prepare(std::initializer_list<std::filesystem::path> avoid, std::string& error) {
    std::error_code status;
    std::filesystem::create_directories(folder_, status);
    if (status || !std::filesystem::is_directory(folder_, status)) {
        error = "cannot make the sheets folder " + folder_.string() + ": " +
                (status ? status.message() : std::string("a file of that name exists"));
        return false;
    }
    for (const std::filesystem::path& file : avoid) {
        if (file.empty()) continue;
        const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : ".";
        if (same_folder(parent, folder_)) names_.reserve(file.filename().string());
    }
    return true;
}

std::optional<std::string> SheetFiles::document(const DesignAdapter& design, const SheetRequest& request) const {
    const bool pdf = format_ == SheetFormat::Pdf;
    if (design.sheet) {
        const Sheet sheet = design.sheet(request);
        if (!pdf) return render_html(sheet);
        return pdf_.from_sheet(sheet);
    }
    std::string html = design.html_sheet(request);
    if (!pdf) return html;
    return pdf_.from_html(html);
}

bool SheetFiles::write(const DesignAdapter& design, std::string_view mark, std::size_t row_number,
                       const RowRun& run, int bar_position, std::string& error) {
    const std::filesystem::path file = folder_ / names_.next(mark, row_number);
    std::optional<std::string> document;
    try {
        document = this->document(design, {mark, run.inputs, bar_position, run.outcome, run.corrections});
    } catch (const std::exception& failure) {
        error = "cannot make the sheet " + file.string() + ": " + failure.what();
        return false;
    }
    if (!document) {
        error = "cannot print the sheet " + file.string();
        return false;
    }
    AtomicFile out(file);
    if (out.is_open()) out.stream().write(document->data(), static_cast<std::streamsize>(document->size()));
    if (!out.commit()) {
        error = out.error();
        return false;
    }
    return true;
}

}  // namespace footing::cli
