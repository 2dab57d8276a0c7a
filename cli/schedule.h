#pragma once
// The footing schedule: one row per input row, in order. The input file's
// columns come first, in place (inputs as designed, the rule set as its id,
// every other column as it was typed), then inputs the file left to
// --defaults, the rule set when the file has no rules column, then outcome,
// corrections, verdict, governing, current_code (a classic row under the
// current code), warnings, the sheet's and the drawing's
// file names, and the
// results of every design the file uses: numbers, with their units in the
// header, or with --screen-texts the texts the screens show.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/column_map.h"
#include "cli/correction_loop.h"
#include "cli/io/csv_reader.h"
#include "cli/design_adapter.h"

namespace footing::cli {

struct ScheduleCell {
    std::string text;  // a number is written with a decimal point
    CellKind kind = CellKind::Text;
    bool failed = false;  // a check that does not hold, or a row not adequate
    bool carried = false;  // a cell of a column the file carries: written back as typed (a workbook keeps it text)
};
using ScheduleRow = std::vector<ScheduleCell>;

// Where the schedule goes: a CSV stream or a workbook.
class ScheduleSink {
public:
    virtual ~ScheduleSink() = default;
    virtual void header(const std::vector<std::string>& names) = 0;
    virtual void row(const ScheduleRow& cells) = 0;
    // A sink with a bar bending schedule (the workbook) takes each completed
    // row's bars after its row, named by the row's mark.
    virtual bool lists_bars() const { return false; }
    virtual void bars(const std::string& /*mark*/, const BarList& /*list*/) {}
    // A row could not be written (finish() then says why): the run need not go on.
    virtual bool failed() const { return false; }
    // Writes what is left; false with `error` set when that fails.
    virtual bool finish(std::string& error) = 0;
};

// CSV in the input file's separator and decimal mark; a text cell that a
// spreadsheet would take for a formula (=, +, -, @) gets a leading '.
std::unique_ptr<ScheduleSink> csv_schedule(std::ostream& out, char separator, char decimal_mark);

struct ScheduleOptions {
    bool screen_texts = false;  // the screens' texts instead of numbers
    bool sheet_column = false;  // --sheets: the file name of each row's sheet
    char decimal_mark = '.';
    bool drawing_column = false;  // --drawings: the file name of each row's drawing
};

// What the batch adds to a row beside its run.
struct RowNotes {
    std::string rules;  // the id of the rules the row ran under, or its cell as typed when unreadable
    std::string warnings;
    std::string sheet;
    std::string drawing;
};

class ScheduleLayout {
public:
    // `designs`: every design the file's rows use, in the order they first appear.
    ScheduleLayout(const ColumnMap& columns, std::vector<const DesignAdapter*> designs, ScheduleOptions options);

    std::vector<std::string> header() const;
    // The row's cells into `cells`, whose cells' storage is reused from row to row.
    void row(const CsvRecord& record, const DesignAdapter& design, const RowRun& run, const RowNotes& notes,
             ScheduleRow& cells) const;

    // The results' columns and where each design's texts and numbers go in them.
    struct ResultSource {
        std::size_t screen = 0;
        CellKind kind = CellKind::Text;
        std::size_t number = 0;  // a Number: its place in RowRun::numbers
    };

private:
    struct DesignPlace {
        const DesignAdapter* design = nullptr;
        std::vector<std::optional<std::size_t>> file_cells;  // per input: its cell in the file
        std::vector<std::optional<std::size_t>> added;       // per input: its place among added_
        std::vector<std::optional<ResultSource>> results;     // per result column
        std::vector<bool> designs_cell;  // per file cell: an input of this design, written as designed
    };
    const DesignPlace& place_of(const DesignAdapter& design) const;

    const ColumnMap& columns_;
    ScheduleOptions options_;
    std::vector<DesignPlace> places_;
    std::vector<std::string> added_;   // headers of the inputs the file lacks
    std::vector<std::string> results_;  // headers of the result columns
    std::size_t width_ = 0;             // cells in a row
};

// "safe", "unsafe" or "ok" from a verdict text; "dowels" for the dowels' area.
std::string shown_verdict(std::string_view text);

}  // namespace footing::cli
