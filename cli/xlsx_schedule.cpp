/*
 * Streams a schedule into an xlsx workbook. XlsxSchedule writes the header and each row to a
 * "schedule" worksheet and every row's bar list to a "BBS" worksheet. finish() then adds the
 * totals rows and column widths, closes the workbook and copies its bytes into the output. The
 * workbook lives in an unnamed temporary file made by xlsx_schedule(), whose descriptor the sink
 * owns. The first library error or limit reached is kept in error_; later writes are skipped, and
 * finish reports that error instead of closing.
 */
#include "cli/xlsx_schedule.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "cli/io/temporary_files.h"
#include "sheet/bar_schedule.h"

namespace footing::cli {
namespace {

// The bar bending schedule's sheet: every completed row's bars under its mark.
// Dowels are weighed in a column of their own, so the weight column adds up
// to the schedule's steel weight.
constexpr const char* kBarHeaders[] = {"mark", "bar", "member", "diameter [mm]", "shape", "number",
                                       "cut_length [m]", "total_length [m]", "unit_weight [kg/m]", "weight [kg]",
                                       "dowel_weight [kg]"};
// Column of the weighed bars' weight; a bar that is not weighed has its weight written one column
// to the right, under dowel_weight.
constexpr lxw_col_t kBarWeightColumn = 9;

// The quantities a totals row adds up, by their schedule headers.
constexpr const char* kTotalled[] = {"pc_volume [m3]", "rc_volume [m3]", "steel_weight [kg]"};

// Cap on a schedule column's width, applied in finish().
constexpr double kWidestColumn = 60;
// Counted in characters as characters() counts them, not in bytes.
constexpr std::size_t kLongestText = 32767;  // characters in a cell
// Past this many rows the sheet's XML may pass 4 GB, the plain zip format's limit.
constexpr std::size_t kZip64Rows = 200000;

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "Ø25" is four bytes but
// three characters.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The text as the workbook's XML must hold it to read back as typed: a NUL
// (which would end the C string) as _x0000_, and a typed "_x0041_" with its
// underscore escaped, so the spreadsheet does not decode it into "A". The
// library escapes the other control bytes itself.
std::string as_typed(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') {
            kept += "_x0000_";
            continue;
        }
        // Only the leading underscore of a complete _xHHHH_ pattern is replaced: "_x0041_" becomes
        // "_x005F_x0041_", which reads back as typed. The i + 6 < size test keeps text[i + 6]
        // inside the string.
        if (text[i] == '_' && i + 6 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 2, text.begin() + static_cast<std::ptrdiff_t>(i) + 6,
                        is_hex) &&
            text[i + 6] == '_') {
            kept += "_x005F_";
            continue;
        }
        kept += text[i];
    }
    return kept;
}

class XlsxSchedule : public ScheduleSink {
public:
    // Each library failure records its reason and returns early, leaving opened() false so that
    // the factory drops the sink.
    XlsxSchedule(std::ostream& out, int fd, std::size_t rows) : out_(out), fd_(fd) {
        // The library opens the file by name at the end: the unnamed file's name in /proc.
        const std::string path = "/proc/self/fd/" + std::to_string(fd_);
        std::error_code status;
        // In constant-memory mode the library writes the worksheets' rows to temporary files in
        // this folder; /tmp is used when the system folder cannot be found.
        std::string folder = std::filesystem::temp_directory_path(status).string();
        if (status) folder = "/tmp";
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = folder.data();
        // Example: a 250000-row schedule passes kZip64Rows and gets the zip64 format; exactly
        // 200000 rows do not.
        options.use_zip64 = rows > kZip64Rows ? LXW_TRUE : LXW_FALSE;
        workbook_ = workbook_new_opt(path.c_str(), &options);
        if (!workbook_) {
            fail("the library cannot start a workbook");
            return;
        }
        sheet_ = workbook_add_worksheet(workbook_, "schedule");
        bbs_ = workbook_add_worksheet(workbook_, "BBS");
        bold_ = workbook_add_format(workbook_);
        failed_ = workbook_add_format(workbook_);
        total_ = workbook_add_format(workbook_);
        // Both sheets and all three formats must exist before any write, since the calls below and
        // every later write use them.
        if (!sheet_ || !bbs_ || !bold_ || !failed_ || !total_) {
            fail("the library ran out of memory");
            return;
        }
        format_set_bold(bold_);
        format_set_bottom(bold_, LXW_BORDER_THIN);
        // failed_ marks a failed check's cell with a fill and font colour; total_ is bold with a
        // thin line above.
        format_set_bg_color(failed_, 0xFFC7CE);
        format_set_font_color(failed_, 0x9C0006);
        format_set_bold(total_);
        format_set_top(total_, LXW_BORDER_THIN);
        // The BBS header is written here, as header() covers only the schedule sheet; the frozen
        // pane keeps it in view.
        for (std::size_t col = 0; col < std::size(kBarHeaders); ++col)
            check(worksheet_write_string(bbs_, 0, static_cast<lxw_col_t>(col), kBarHeaders[col], bold_), 0, col);
        worksheet_freeze_panes(bbs_, 1, 0);
    }

    // After a successful finish workbook_ is null, so only an unfinished workbook is freed; the
    // descriptor is closed in every case, including after a failed constructor.
    ~XlsxSchedule() override {
        // An abandoned workbook is freed, not closed: closing would zip it all.
        if (workbook_) lxw_workbook_free(workbook_);
        ::close(fd_);
    }

    bool opened() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Must come before row(): totals_ and widths_ are sized here, and row() adds to a column's
    // total or width only where an entry exists. Totalled columns start at 0.0, the others stay
    // empty and get no total; every width starts at 8.
    void header(const std::vector<std::string>& names) override {
        names_ = names;
        totals_.assign(names.size(), std::nullopt);
        widths_.assign(names.size(), 8);
        for (std::size_t col = 0; col < names.size(); ++col) {
            write_text(0, col, names[col], bold_);
            for (const char* totalled : kTotalled)
                if (names[col] == totalled) totals_[col] = 0.0;
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    void row(const ScheduleRow& cells) override {
        if (!error_.empty()) return;
        // With the header on row 0, the last data row allowed is row kWorkbookRows, and the totals
        // row then falls on the worksheet's last row.
        if (row_ >= kWorkbookRows) return fail("the schedule has more rows than a worksheet holds (" +
                                               std::to_string(kWorkbookRows) + "); write it as CSV");
        // Incremented before writing, so the first data row is row 1.
        ++row_;
        for (std::size_t col = 0; col < cells.size() && error_.empty(); ++col) {
            const ScheduleCell& cell = cells[col];
            lxw_format* format = cell.failed ? failed_ : nullptr;
            double value = 0;
            // A number cell becomes a worksheet number only when it is not carried and its whole
            // text parses: "1.5e3" gives 1500, while "12 m" or a carried value is written as text,
            // as typed.
            if (cell.kind == CellKind::Number && !cell.carried && read(cell.text, value)) {
                check(worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(col), value, format), row_, col);
                widen(col, cell.text.size());
                if (col < totals_.size() && totals_[col]) *totals_[col] += value;
            } else if (!cell.text.empty()) {
                // An empty text leaves the cell blank.
                write_text(row_, col, cell.text, format);
            }
        }
    }

    bool lists_bars() const override { return true; }

    // Appends each bar of one mark as a BBS row. Lengths and weights are rounded to 3 decimals: 4
    // bars with a cut length of 2.3456 m give a total length of 9.382 m.
    void bars(const std::string& mark, const BarList& list) override {
        for (const BarRow& bar : list.rows) {
            // Stops ten rows short of the worksheet's limit, keeping rows free below the last bar
            // for write_bar_totals.
            if (!error_.empty() || bar_row_ + 10 >= kWorkbookRows) return;
            const lxw_row_t at = ++bar_row_;
            const double cut = bar_cut_length(bar);
            check(worksheet_write_string(bbs_, at, 0, as_typed(mark).c_str(), nullptr), at, 0);
            check(worksheet_write_string(bbs_, at, 1, bar_mark_letter(bar.mark).c_str(), nullptr), at, 1);
            check(worksheet_write_string(bbs_, at, 2, bar_member_text(bar).c_str(), nullptr), at, 2);
            check(worksheet_write_number(bbs_, at, 3, bar.diameter, nullptr), at, 3);
            check(worksheet_write_string(bbs_, at, 4, bar_shape_text(bar).c_str(), nullptr), at, 4);
            check(worksheet_write_number(bbs_, at, 5, bar.count, nullptr), at, 5);
            check(worksheet_write_number(bbs_, at, 6, cut, nullptr), at, 6);
            check(worksheet_write_number(bbs_, at, 7, std::round(bar.count * cut * 1000) / 1000, nullptr), at, 7);
            check(worksheet_write_number(bbs_, at, 8, std::round(bar_unit_weight(bar) * 1000) / 1000, nullptr), at, 8);
            const double weight = std::round(bar.weight * 1000) / 1000;
            check(worksheet_write_number(bbs_, at, bar.weighed ? kBarWeightColumn : kBarWeightColumn + 1, weight, nullptr),
                  at, kBarWeightColumn);
            // Only weighed bars enter the per-diameter totals, unrounded, so that rounding happens
            // once, in the totals.
            if (bar.weighed) bar_weights_[bar.diameter] += bar.weight;
        }
    }

    bool failed() const override { return !error_.empty(); }

    // Writes the totals row, the bar totals and the column widths, then closes the workbook and
    // copies it out; any error kept before closing is returned instead.
    bool finish(std::string& error) override {
        bool any_total = false;
        for (std::size_t col = 0; col < totals_.size() && error_.empty(); ++col) {
            if (!totals_[col]) continue;
            any_total = true;
            // Rounded past the quantities' printed digits: no 60.70699999999999 from adding doubles.
            const double total = std::round(*totals_[col] * 1e6) / 1e6;
            check(worksheet_write_number(sheet_, row_ + 1, static_cast<lxw_col_t>(col), total, total_), row_ + 1, col);
        }
        // The "total" label goes in column 0 only when at least one column has a total.
        if (any_total && error_.empty()) check(worksheet_write_string(sheet_, row_ + 1, 0, "total", total_), row_ + 1, 0);
        write_bar_totals();
        // Each width is the column's widest text plus 2, capped at 60: a 70-character note gives
        // 60.
        for (std::size_t col = 0; col < widths_.size() && error_.empty(); ++col)
            check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                       std::min(widths_[col] + 2, kWidestColumn), nullptr),
                  0, col);
        if (!error_.empty()) return (error = error_, false);
        const lxw_error closed = workbook_close(workbook_);
        // Nulled whatever the result, since workbook_close releases the workbook, so the
        // destructor must not free it again.
        workbook_ = nullptr;
        if (closed != LXW_NO_ERROR) return (error = lxw_strerror(closed), false);
        return copy_out(error);
    }

private:
    // Under the bars: the weight per diameter, then in all.
    void write_bar_totals() {
        double all = 0;
        // The per-diameter rows start right below the last bar and come in ascending diameter, the
        // map's order: Ø12 bars of 10.1234 and 5.0 kg give "total Ø12" as 15.123.
        lxw_row_t at = bar_row_ + 1;
        for (const auto& [diameter, weight] : bar_weights_) {
            if (!error_.empty()) return;
            // The cast drops any fraction of a millimetre: a 12.5 mm diameter is labelled "Ø12".
            const std::string label = "total Ø" + std::to_string(static_cast<int>(diameter));
            check(worksheet_write_string(bbs_, at, 0, label.c_str(), total_), at, 0);
            check(worksheet_write_number(bbs_, at, 3, diameter, total_), at, 3);
            check(worksheet_write_number(bbs_, at, kBarWeightColumn, std::round(weight * 1000) / 1000, total_), at,
                  kBarWeightColumn);
            all += weight;
            ++at;
        }
        if (!error_.empty()) return;
        check(worksheet_write_string(bbs_, at, 0, "total", total_), at, 0);
        check(worksheet_write_number(bbs_, at, kBarWeightColumn, std::round(all * 1000) / 1000, total_), at,
              kBarWeightColumn);
        // One fixed width for each of the eleven kBarHeaders columns.
        const double widths[] = {12, 6, 26, 13, 40, 9, 15, 17, 19, 12, 18};
        for (lxw_col_t col = 0; col < std::size(widths); ++col)
            check(worksheet_set_column(bbs_, col, col, widths[col], nullptr), 0, col);
    }

    // from_chars takes no '+', so one leading plus is skipped. The whole text must parse to a
    // finite value: "+2.5" gives 2.5, while "2.5 ", "inf" and an empty text are refused.
    static bool read(const std::string& text, double& value) {
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto [end, status] = std::from_chars(begin, text.data() + text.size(), value);
        return status == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    }

    void write_text(lxw_row_t row, std::size_t col, const std::string& text, lxw_format* format) {
        // Measured in characters, so both the limit and the width follow what the cell shows, not
        // its UTF-8 bytes.
        const std::size_t length = characters(text);
        if (length > kLongestText) {
            // The message names the column by its header, or by its 1-based number past the
            // header's columns.
            const std::string column = col < names_.size() ? names_[col] : std::to_string(col + 1);
            return fail("row " + std::to_string(row) + ", column " + column + " holds " + std::to_string(length) +
                        " characters, more than a workbook cell holds (" + std::to_string(kLongestText) +
                        "); shorten it, or write the schedule as CSV");
        }
        const std::string kept = as_typed(text);
        check(worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(col), kept.c_str(), format), row, col);
        widen(col, length);
    }

    void widen(std::size_t col, std::size_t width) {
        if (col < widths_.size()) widths_[col] = std::max(widths_[col], static_cast<double>(width));
    }

    // Ignores success and any error after the first, so the reason kept is the earliest; the
    // column is given 1-based.
    void check(lxw_error status, lxw_row_t row, std::size_t col) {
        if (status == LXW_NO_ERROR || !error_.empty()) return;
        fail("row " + std::to_string(row) + ", column " + std::to_string(col + 1) + ": " + lxw_strerror(status));
    }

    void fail(const std::string& why) {
        if (error_.empty()) error_ = why;
    }

    // The finished workbook from its unnamed file into the output.
    bool copy_out(std::string& error) {
        // Reads from the file's start through the sink's own descriptor.
        if (::lseek(fd_, 0, SEEK_SET) != 0) return (error = std::string("cannot read the workbook back: ") + std::strerror(errno), false);
        char buffer[1 << 16];
        while (true) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            // A read interrupted by a signal is simply retried.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return (error = std::string("cannot read the workbook back: ") + std::strerror(errno), false);
            if (got == 0) break;
            // A failed write is the output's to report, with its name and reason.
            if (!out_.write(buffer, got)) return true;
        }
        out_.flush();
        return true;
    }

    std::ostream& out_;
    int fd_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_worksheet* bbs_ = nullptr;
    // The last BBS row written; 0 while only the header is there.
    lxw_row_t bar_row_ = 0;
    std::map<double, double> bar_weights_;  // kg of the weighed bars per diameter (mm)
    lxw_format* bold_ = nullptr;
    lxw_format* failed_ = nullptr;
    lxw_format* total_ = nullptr;
    // The last schedule row written; 0 while only the header is there.
    lxw_row_t row_ = 0;
    std::string error_;
    std::vector<std::string> names_;
    // One entry per header column, holding a running sum only for the kTotalled columns.
    std::vector<std::optional<double>> totals_;
    std::vector<double> widths_;
};

}  // namespace

// Falls back to /tmp, as the constructor does, when the system temp folder is unknown. The
// descriptor passes to the sink, whose destructor closes it, also when opening fails and the sink
// is dropped here.
std::unique_ptr<ScheduleSink> xlsx_schedule(std::ostream& out, std::size_t rows, std::string& error) {
    std::error_code status;
    std::filesystem::path folder = std::filesystem::temp_directory_path(status);
    if (status) folder = "/tmp";
    const int fd = unnamed_file(folder);
    if (fd < 0) {
        // errno is read right after unnamed_file failed, before any other call can change it.
        error = "cannot make a temporary workbook in " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    auto sink = std::make_unique<XlsxSchedule>(out, fd, rows);
    if (!sink->opened()) {
        error = sink->error();
        return nullptr;
    }
    return sink;
}

}  // namespace footing::cli
