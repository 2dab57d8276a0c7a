#include "cli/xlsx_schedule.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/temporary_files.h"
#include "cli/utf8_text.h"

namespace footing::cli {
namespace {

// The quantities a totals row adds up, by their schedule headers.
constexpr const char* kTotalled[] = {"pc_volume [m3]", "rc_volume [m3]", "steel_weight [kg]"};

constexpr double kWidestColumn = 60;
constexpr lxw_row_t kLastRow = 1048575;  // a worksheet's last row
constexpr std::size_t kLongestText = 32767;

class XlsxSchedule : public ScheduleSink {
public:
    XlsxSchedule(std::ostream& out, std::string target, std::string path)
        : out_(out), target_(std::move(target)), path_(std::move(path)) {
        workbook_ = workbook_new(path_.c_str());
        if (!workbook_) return;
        sheet_ = workbook_add_worksheet(workbook_, "schedule");
        bold_ = workbook_add_format(workbook_);
        format_set_bold(bold_);
        format_set_bottom(bold_, LXW_BORDER_THIN);
        failed_ = workbook_add_format(workbook_);
        format_set_bg_color(failed_, 0xFFC7CE);
        format_set_font_color(failed_, 0x9C0006);
        total_ = workbook_add_format(workbook_);
        format_set_bold(total_);
        format_set_top(total_, LXW_BORDER_THIN);
    }

    ~XlsxSchedule() override {
        if (workbook_) workbook_close(workbook_);
        std::remove(path_.c_str());
        forget_temporary(path_);
    }

    bool opened() const { return workbook_ && sheet_; }

    void header(const std::vector<std::string>& names) override {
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
        if (row_ >= kLastRow) {
            overflow_ = true;
            return;
        }
        ++row_;
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const ScheduleCell& cell = cells[col];
            lxw_format* format = cell.failed ? failed_ : nullptr;
            double value = 0;
            if (cell.kind == CellKind::Number && read(cell.text, value)) {
                worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(col), value, format);
                widen(col, cell.text.size());
                if (col < totals_.size() && totals_[col]) *totals_[col] += value;
            } else if (!cell.text.empty()) {
                write_text(row_, col, cell.text, format);
            }
        }
    }

    bool finish(std::string& error) override {
        if (overflow_) {
            error = "the schedule has more rows than a worksheet holds (1048575); write it as CSV";
            return false;
        }
        bool any_total = false;
        for (std::size_t col = 0; col < totals_.size(); ++col) {
            if (!totals_[col]) continue;
            any_total = true;
            // Rounded past the quantities' printed digits: no 60.70699999999999 from adding doubles.
            const double total = std::round(*totals_[col] * 1e6) / 1e6;
            worksheet_write_number(sheet_, row_ + 1, static_cast<lxw_col_t>(col), total, total_);
        }
        if (any_total) worksheet_write_string(sheet_, row_ + 1, 0, "total", total_);
        for (std::size_t col = 0; col < widths_.size(); ++col)
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                 std::min(widths_[col] + 2, kWidestColumn), nullptr);
        const lxw_error closed = workbook_close(workbook_);
        workbook_ = nullptr;
        if (closed != LXW_NO_ERROR) {
            error = std::string("cannot make the workbook: ") + lxw_strerror(closed);
            return false;
        }
        std::ifstream built(path_, std::ios::binary);
        errno = 0;
        out_ << built.rdbuf();
        out_.flush();
        if (!built || !out_) {
            error = "cannot write the workbook " + target_ + ": " + (errno ? std::strerror(errno) : "the write failed");
            return false;
        }
        return true;
    }

private:
    static bool read(const std::string& text, double& value) {
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto [end, status] = std::from_chars(begin, text.data() + text.size(), value);
        return status == std::errc() && end == text.data() + text.size();
    }

    void write_text(lxw_row_t row, std::size_t col, const std::string& text, lxw_format* format) {
        const std::string cut = text.substr(0, utf8_prefix(text, kLongestText));  // never inside a letter
        worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(col), cut.c_str(), format);
        widen(col, cut.size());
    }

    void widen(std::size_t col, std::size_t characters) {
        if (col < widths_.size()) widths_[col] = std::max(widths_[col], static_cast<double>(characters));
    }

    std::ostream& out_;
    std::string target_;  // the workbook's name in messages
    std::string path_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* failed_ = nullptr;
    lxw_format* total_ = nullptr;
    lxw_row_t row_ = 0;
    bool overflow_ = false;
    std::vector<std::optional<double>> totals_;
    std::vector<double> widths_;
};

}  // namespace

std::unique_ptr<ScheduleSink> xlsx_schedule(std::ostream& out, const std::string& target, std::string& error) {
    std::error_code status;
    std::filesystem::path folder = std::filesystem::temp_directory_path(status);
    if (status) folder = "/tmp";
    std::string path = (folder / "vellumor-XXXXXX.xlsx").string();
    const int fd = ::mkstemps(path.data(), 5);
    if (fd < 0) {
        error = "cannot make a temporary workbook in " + folder.string();
        return nullptr;
    }
    ::close(fd);
    register_temporary(path);
    auto sink = std::make_unique<XlsxSchedule>(out, target, path);
    if (!sink->opened()) {
        error = "cannot make a workbook in " + folder.string();
        return nullptr;
    }
    return sink;
}

}  // namespace footing::cli
