/*
 * Writes a batch's per-row files (sheets as HTML or PDF, or files a caller writes itself) so that
 * none appears in the target folder until the run succeeds. prepare() must come first: it locks
 * the folder, fixes every row's name, records whether that name replaces a file already there, and
 * makes a hidden folder inside the target. write() and write_file() then fill the hidden folder,
 * possibly from several threads, and record each row in written_ under a mutex. commit() moves
 * those rows into place, roll_back() undoes what commit() moved, and the destructor deletes the
 * hidden folder with whatever is still in it.
 */
#include "cli/sheet_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <system_error>
#include <utility>

#include "cli/io/atomic_file.h"
#include "cli/io/temporary_files.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

// Two stat results name the same file when their device and inode match, so a kept file is found
// under any path or hard link to it.
bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// For sheets the extension follows the format, and noun_ and option_ keep "sheet" and "--sheets"
// for the messages.
SheetFiles::SheetFiles(std::filesystem::path folder, SheetFormat format, PdfOutput pdf, bool overwrite)
    : folder_(std::move(folder)),
      format_(format),
      extension_(format == SheetFormat::Pdf ? ".pdf" : ".html"),
      pdf_(std::move(pdf)),
      overwrite_(overwrite) {}

// The format is set to Html and pdf_ is left empty; the caller writes these files through
// write_file().
SheetFiles::SheetFiles(std::filesystem::path folder, std::string extension, bool overwrite, std::string noun,
                       std::string option)
    : folder_(std::move(folder)),
      format_(SheetFormat::Html),
      extension_(std::move(extension)),
      noun_(std::move(noun)),
      option_(std::move(option)),
      overwrite_(overwrite) {}

// There is nothing to clean up when prepare() never made the hidden folder. Removal errors are
// ignored because a destructor cannot report them.
SheetFiles::~SheetFiles() {
    if (hidden_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(hidden_, ignored);
    forget_temporary(hidden_.string());
}

bool SheetFiles::prepare(const std::vector<std::string>& marks, const std::vector<std::filesystem::path>& keep,
                         std::string& error) {
    std::error_code status;
    std::filesystem::create_directories(folder_, status);
    if (status || !std::filesystem::is_directory(folder_, status)) {
        error = "cannot make the " + noun_ + "s folder " + folder_.string() + ": " +
                (status ? status.message() : std::string("a file of that name exists"));
        return false;
    }
    // The lock is taken before any name is chosen, so two runs into the same folder cannot pick
    // the same names.
    if (!lock_.lock(folder_, error)) return false;
    // Leftovers of earlier runs are cleared only after this run holds the lock.
    remove_orphaned_temporaries(folder_);
    std::vector<struct stat> kept;
    // A keep path that is empty or cannot be stat'ed, such as a schedule not yet written, is
    // skipped here; the loop below still reserves its name.
    for (const std::filesystem::path& file : keep) {
        struct stat info {};
        if (!file.empty() && ::stat(file.c_str(), &info) == 0) kept.push_back(info);
    }

    // Row numbers are padded to the number of digits in the row count: with 120 rows, row 7
    // without a mark becomes "row-007".
    SheetNames names(marks.size(), extension_);
    // A schedule still to be written in this folder keeps its name too.
    for (const std::filesystem::path& file : keep) {
        const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : ".";
        // The schedule's name is reserved when it lies in this folder, even before the file
        // exists, so no row takes it.
        if (std::filesystem::equivalent(parent, folder_, status)) names.reserve(file.filename().string());
    }
    for (std::size_t row = 0; row < marks.size(); ++row) {
        std::string name = names.next(marks[row], row + 1);
        const std::filesystem::path file = folder_ / name;
        struct stat info {};
        bool replaces = false;
        // Only a name that already exists needs the checks below; a free name is moved in later
        // without replacing anything.
        if (::stat(file.c_str(), &info) == 0) {
            for (const struct stat& other : kept)
                if (same_file(info, other)) {
                    // Not even --overwrite: the run reads or writes this file itself.
                    names.reserve(name);
                    // Reserving the clashing name makes next() skip it and give the following free
                    // name, for example "F3-2.pdf".
                    name = names.next(marks[row], row + 1);
                    break;
                }
            const std::filesystem::path again = folder_ / name;
            // The new name may be taken too, so the --overwrite check is made on it.
            if (::stat(again.c_str(), &info) == 0 && !overwrite_) {
                error = "the " + noun_ + " " + again.string() + " would replace a file already there; " +
                        "give --overwrite to replace it, or another " + option_ + " folder";
                return false;
            }
            // lstat looks at the name itself, so a dangling link there also counts as a file this
            // run replaces.
            replaces = ::lstat(again.c_str(), &info) == 0;
        }
        names_.push_back(std::move(name));
        replaces_.push_back(replaces);
    }

    // mkdtemp fills the pattern with a unique name, so the hidden folder never collides with
    // another one.
    std::string hidden = temporary_pattern(folder_);
    if (!::mkdtemp(hidden.data())) {
        error = "cannot write into the " + noun_ + "s folder " + folder_.string() + ": " + std::strerror(errno);
        return false;
    }
    hidden_ = hidden;
    register_temporary(hidden, true);
    return true;
}

std::optional<std::string> SheetFiles::document(const DesignAdapter& design, const SheetRequest& request) const {
    const bool pdf = format_ == SheetFormat::Pdf;
    if (design.sheet) {
        const Sheet sheet = design.sheet(request);
        if (!pdf) return render_html(sheet);
        return pdf_.from_sheet(sheet);
    }
    if (pdf) return std::nullopt;  // refused before the run: no document to lay out
    return design.html_sheet(request);
}

bool SheetFiles::write(const DesignAdapter& design, std::string_view mark, std::size_t row, const RowRun& run,
                       int bar_position, std::string& error, const SheetParticulars* particulars) {
    const std::filesystem::path file = folder_ / names_[row];
    std::optional<std::string> document;
    try {
        // A row's own title block takes precedence over the run's from set_particulars().
        const SheetParticulars* title = particulars ? particulars : &particulars_;
        document = this->document(
            design, {mark, run.inputs, bar_position, run.outcome, run.corrections, run.rules, title, run.history});
    } catch (const std::exception& failure) {
        error = "cannot make the sheet " + file.string() + ": " + failure.what();
        return false;
    }
    if (!document) {
        error = "cannot print the sheet " + file.string();
        return false;
    }
    // The file goes into the hidden folder under its final name, so commit() only has to move it.
    const std::filesystem::path hidden_file = hidden_ / names_[row];
    const int fd = ::open(hidden_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    if (written) {
        DescriptorBuffer buffer(fd);
        std::ostream out(&buffer);
        out.write(document->data(), static_cast<std::streamsize>(document->size()));
        out.flush();
        if (!buffer.error().empty()) errno = 0, error = "cannot write the sheet " + file.string() + ": " + buffer.error();
        written = buffer.error().empty();
        // The descriptor is closed on every path. A close error is reported only when writing had
        // not already failed, so the first error is the one kept.
        if (::close(fd) != 0 && written) {
            error = "cannot write the sheet " + file.string() + ": " + std::strerror(errno);
            written = false;
        }
    } else {
        error = "cannot write the sheet " + file.string() + ": " + std::strerror(errno);
    }
    if (written) {
        // written_ is shared by the threads that write rows at the same time.
        const std::lock_guard lock(written_mutex_);
        written_.push_back(row);
    }
    return written;
}

bool SheetFiles::write_file(std::size_t row, const std::function<bool(const std::filesystem::path&)>& write,
                            std::string& error) {
    const std::filesystem::path hidden_file = hidden_ / names_[row];
    bool written = false;
    try {
        // The callback creates the file at the hidden path; an exception from it fails the row
        // just as a false return does, with its message added.
        written = write(hidden_file);
    } catch (const std::exception& failure) {
        error = "cannot make " + (folder_ / names_[row]).string() + ": " + failure.what();
        return false;
    }
    if (!written) {
        error = "cannot write " + (folder_ / names_[row]).string();
        return false;
    }
    const std::lock_guard lock(written_mutex_);
    written_.push_back(row);
    return true;
}

namespace {

// The hidden folder's subfolder of the files --overwrite replaced.
constexpr const char* kReplaced = "replaced";

// Moves a finished file into place, never over a file that is there: a
// rename that refuses to replace, or where the file system has none, a link
// (which fails on an existing name) and the unlink of the old name.
int move_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only a kernel or file system that cannot refuse to replace reaches the fallback; any other
    // failure, EEXIST included, is reported.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // Once the new link exists the file has both names, and the unlink only drops the hidden one.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

bool SheetFiles::commit(std::string& error) {
    // Rows move in the order they were written, which under several threads need not be row order.
    for (std::size_t row : written_) {
        const std::filesystem::path from = hidden_ / names_[row];
        const std::filesystem::path to = folder_ / names_[row];
        int moved = 0;
        if (replaces_[row]) {
            // The replaced file is kept aside (a second link) until the run ends, for a roll-back.
            std::error_code ignored;
            std::filesystem::create_directory(hidden_ / kReplaced, ignored);
            ::link(to.c_str(), (hidden_ / kReplaced / names_[row]).c_str());
            // A plain rename is used here because the name was present at prepare() and
            // --overwrite allowed replacing it.
            moved = ::rename(from.c_str(), to.c_str());
        } else {
            moved = move_without_replacing(from, to);
        }
        if (moved != 0) {
            // EEXIST comes from the no-replace move: a file appeared under that name after
            // prepare().
            error = errno == EEXIST ? "the " + noun_ + " " + to.string() +
                                          " would replace a file that appeared during the run; nothing was moved in"
                                    : "cannot move the " + noun_ + " into " + to.string() + ": " + std::strerror(errno);
            roll_back();
            return false;
        }
        moved_.push_back(row);
    }
    // moved_ is kept after a successful commit so roll_back() can still undo it when a later
    // output fails.
    written_.clear();
    return true;
}

void SheetFiles::roll_back() {
    // Each moved file goes back into the hidden folder, where the destructor deletes it, and a
    // replaced file is restored from the link kept aside.
    for (std::size_t row : moved_) {
        const std::filesystem::path placed = folder_ / names_[row];
        ::rename(placed.c_str(), (hidden_ / names_[row]).c_str());
        if (replaces_[row]) ::rename((hidden_ / kReplaced / names_[row]).c_str(), placed.c_str());
    }
    // Clearing the list makes a second roll_back() do nothing.
    moved_.clear();
}

}  // namespace footing::cli
