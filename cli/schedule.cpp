/*
 * Lays out and writes the batch schedule. ScheduleLayout is built once from the file's columns and
 * every design the run uses. It decides where each design's inputs go, either into a file column
 * or into a column added after the file's own, and it merges the designs' result columns by
 * header. header() names the columns and row() fills one row's cells in the same order, from the
 * file record, the run and its notes. A ScheduleSink such as the CSV one then writes them, quoting
 * typed cells a spreadsheet would run as formulas.
 */
#include "cli/schedule.h"

#include <algorithm>
#include <array>

#include "cli/io/csv_writer.h"
#include "cli/io/number_cell.h"
#include "cli/io/text_case.h"
#include "display/number_texts.h"

namespace footing::cli {
namespace {

// The columns every row writes after the inputs, in order.
constexpr std::array<const char*, 6> kFixedColumns{"outcome",   "corrections",  "verdict",
                                                   "governing", "current_code", "warnings"};

// "fy" with the unit "kg/cm2" heads as "fy [kg/cm2]"; this one text is the key that joins inputs
// and results across designs.
std::string with_unit(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " [" + unit + "]";
}

// Every cell row() writes passes through here, which also clears carried; row() sets carried again
// only for a file cell it echoes as typed.
void set(ScheduleCell& cell, std::string_view text, CellKind kind = CellKind::Text, bool failed = false) {
    cell.text.assign(text.data(), text.size());
    cell.kind = kind;
    cell.failed = failed;
    cell.carried = false;
}

// A typed cell a spreadsheet reads back as the same number: "82,5" in a
// decimal-comma file, "82.5" in a point file.
bool typed_number(std::string_view trimmed, char decimal_mark) {
    // With the point as the mark any number text counts. With another mark the cell must read as a
    // number and, turned back to that mark, match the trimmed cell exactly.
    if (decimal_mark == '.') return is_number_text(trimmed);
    const auto read = read_number_cell(trimmed, decimal_mark);
    const auto* number = std::get_if<std::string>(&read);
    return number && with_decimal_mark(*number, decimal_mark) == trimmed;
}

// Also after tabs and line breaks a spreadsheet skips; a number ("-1.50") stays a number.
bool starts_a_formula(const std::string& text) {
    // Leading tabs and line breaks are skipped, blanks are not. "-1.50" is a number and stays
    // unquoted, while "=SUM(A1)" or "-x" counts as a formula.
    const std::size_t first = text.find_first_not_of("\t\r\n");
    return first != std::string::npos && std::string_view("=+-@").find(text[first]) != std::string_view::npos &&
           !is_number_text(text);
}

// A designed input is a Number cell only when its column is numeric and the text is number text; a
// flag stays Text.
void set_used_input(ScheduleCell& cell, const std::string& text, const InputColumn& column) {
    set(cell, text, column.kind == ColumnKind::Number && is_number_text(text) ? CellKind::Number : CellKind::Text);
}

// A text in lower case (ASCII letters), searched for the verdict words; a
// long text (never a verdict the screens show) is lowered on the heap.
class LowerText {
public:
    // Texts up to 128 bytes are lowered into the inline buffer and longer ones into large_. view_
    // points into this object, which is why copying is deleted.
    explicit LowerText(std::string_view text) {
        char* out = small_;
        if (text.size() > sizeof small_) {
            large_.resize(text.size());
            out = large_.data();
        }
        for (std::size_t i = 0; i < text.size(); ++i)
            out[i] = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        view_ = std::string_view(out, text.size());
    }
    LowerText(const LowerText&) = delete;
    LowerText& operator=(const LowerText&) = delete;

    bool holds(std::string_view word) const { return view_.find(word) != std::string_view::npos; }

private:
    char small_[128];
    std::string large_;
    std::string_view view_;
};

// Number cells are written with the file's decimal mark. Carried cells that already read as
// numbers are written trimmed. Any other cell a spreadsheet would run as a formula gets a leading
// quote.
class CsvSchedule : public ScheduleSink {
public:
    CsvSchedule(std::ostream& out, char separator, char decimal_mark) : writer_(out, separator), mark_(decimal_mark) {}

    void header(const std::vector<std::string>& names) override {
        for (const std::string& name : names) writer_.cell(name);
        writer_.end_row();
    }

    void row(const ScheduleRow& cells) override {
        for (const ScheduleCell& cell : cells) {
            if (cell.kind == CellKind::Number) {
                // The text of a Number cell uses the point, so it is converted only when the
                // file's mark is another one.
                if (mark_ == '.') writer_.cell(cell.text);
                else writer_.cell(with_decimal_mark(cell.text, mark_));
            } else if (cell.carried && typed_number(trim_blanks(cell.text), mark_)) {
                writer_.cell(trim_blanks(cell.text));
            } else if (starts_a_formula(cell.text)) {
                writer_.cell("'" + cell.text);  // shown as typed, never run as a formula
            } else {
                writer_.cell(cell.text);
            }
        }
        writer_.end_row();
    }

    // Flushes the writer and reports success; the error text is never set.
    bool finish(std::string&) override {
        writer_.flush();
        return true;
    }

private:
    CsvWriter writer_;
    char mark_;
};

}  // namespace

std::unique_ptr<ScheduleSink> csv_schedule(std::ostream& out, char separator, char decimal_mark) {
    return std::make_unique<CsvSchedule>(out, separator, decimal_mark);
}

// The first match wins, so "unsafe" is tested before "safe", which it contains; "Section is SAFE"
// gives "safe". Text with no verdict word comes back trimmed.
std::string shown_verdict(std::string_view text) {
    const LowerText lower(text);
    if (lower.holds("unsafe") || lower.holds("un safe")) return "unsafe";
    if (lower.holds("safe")) return "safe";
    if (lower.holds("ok")) return "ok";
    if (lower.holds("dowel")) return "dowels";
    return std::string(trim_blanks(text));
}

ScheduleLayout::ScheduleLayout(const ColumnMap& columns, std::vector<const DesignAdapter*> designs,
                               ScheduleOptions options)
    : columns_(columns), options_(options) {
    for (const DesignAdapter* design : designs) {
        // file_cells maps each input to its cell in the file; added maps each input the file lacks
        // to its added column; designs_cell marks, per file column, whether this design reads it.
        DesignPlace place{design, columns.cells_of(*design), std::vector<std::optional<std::size_t>>(design->inputs.size()), {}, {}};
        place.designs_cell.resize(columns.columns().size());
        for (const std::optional<std::size_t>& cell : place.file_cells)
            if (cell) place.designs_cell[*cell] = true;
        // An input the file lacks gets an added column shared by header, so two designs with the
        // same "fy [kg/cm2]" input write into one column.
        for (std::size_t k = 0; k < design->inputs.size(); ++k) {
            if (place.file_cells[k]) continue;
            const std::string header = with_unit(design->inputs[k].name, design->inputs[k].unit);
            auto known = std::find(added_.begin(), added_.end(), header);
            // The index is taken before push_back, so a new header gets the size of added_ at that
            // moment, which is its own position.
            place.added[k] = static_cast<std::size_t>(known - added_.begin());
            if (known == added_.end()) added_.push_back(header);
        }
        // The design's result columns, merged by header with the designs before it.
        const auto add_result = [&](const std::string& header, ResultSource source) {
            auto known = std::find(results_.begin(), results_.end(), header);
            const std::size_t at = static_cast<std::size_t>(known - results_.begin());
            if (known == results_.end()) results_.push_back(header);
            // place.results grows to cover the merged columns up to this one; columns only other
            // designs have stay nullopt here and are written empty.
            if (place.results.size() <= at) place.results.resize(at + 1);
            place.results[at] = source;
        };
        // In screen-text mode, or for a design with no schedule, each screen text becomes its own
        // Text column named by its result.
        if (options.screen_texts || design->schedule.empty()) {
            for (std::size_t k = 0; k < design->results.size(); ++k) add_result(design->results[k], {k, CellKind::Text});
        } else {
            for (const ScheduleColumn& column : design->schedule)
                add_result(with_unit(column.name, column.unit), {column.screen, column.kind, column.number});
        }
        places_.push_back(std::move(place));
    }
    // width_ counts every cell row() writes: a mark column when the file has none, the file's
    // columns, the added ones, a rules column when the file has none, the six fixed columns, sheet
    // and drawing when asked for, and the merged results.
    width_ = (columns.mark() ? 0 : 1) + columns.columns().size() + added_.size() + (columns.rules() ? 0 : 1) +
             kFixedColumns.size() +
             (options.sheet_column ? 1 : 0) + (options.drawing_column ? 1 : 0) + results_.size();
}

// Matches by address; a design the layout was not built with falls back to the first place, so
// places_ must not be empty.
const ScheduleLayout::DesignPlace& ScheduleLayout::place_of(const DesignAdapter& design) const {
    for (const DesignPlace& place : places_)
        if (place.design == &design) return place;
    return places_.front();
}

std::vector<std::string> ScheduleLayout::header() const {
    std::vector<std::string> names;
    if (!columns_.mark()) names.emplace_back(kMarkColumn);
    for (std::size_t cell = 0; cell < columns_.columns().size(); ++cell) {
        const FileColumn& column = columns_.columns()[cell];
        std::string header = column.header;
        // Role columns take the schedule's fixed names; a file column a design reads is renamed to
        // that input's name and unit, and where several designs read it the last one's name is
        // kept.
        if (column.role == ColumnRole::Mark) header = kMarkColumn;
        if (column.role == ColumnRole::Design) header = kDesignColumn;
        if (column.role == ColumnRole::Rules) header = kRulesColumn;
        for (const DesignPlace& place : places_)
            for (std::size_t k = 0; k < place.file_cells.size(); ++k)
                if (place.file_cells[k] == cell)
                    header = with_unit(place.design->inputs[k].name, place.design->inputs[k].unit);
        names.push_back(std::move(header));
    }
    names.insert(names.end(), added_.begin(), added_.end());
    if (!columns_.rules()) names.emplace_back(kRulesColumn);
    for (const char* fixed : kFixedColumns) names.emplace_back(fixed);
    if (options_.sheet_column) names.emplace_back("sheet");
    if (options_.drawing_column) names.emplace_back("drawing");
    names.insert(names.end(), results_.begin(), results_.end());
    return names;
}

void ScheduleLayout::row(const CsvRecord& record, const DesignAdapter& design, const RowRun& run,
                         const RowNotes& notes, ScheduleRow& cells) const {
    const DesignPlace& place = place_of(design);
    const std::size_t file_columns = columns_.columns().size();
    // The cells are resized, not cleared; every one of the width_ cells is set below, so a reused
    // row keeps no stale text.
    cells.resize(width_);
    std::size_t at = 0;
    if (!columns_.mark()) set(cells[at++], {});
    const std::size_t file_start = at;
    // A row never pressed (a cell that could not be read) echoes its cells as
    // typed: "3.600" refused in a decimal-comma file must not come back as
    // "3,600", which the spreadsheet would read as 3.6.
    const bool designed = run.presses > 0 && run.inputs.size() >= design.inputs.size();
    for (std::size_t cell = 0; cell < file_columns; ++cell) {
        const FileColumn& column = columns_.columns()[cell];
        const std::string& typed = cell_or_empty(record, cell);
        ScheduleCell& out = cells[at++];
        // Mark and design cells echo as typed and the rules cell shows the rules the row ran
        // under. A file input of a designed row is blanked here and filled in below with the value
        // used; every other cell is carried as typed.
        if (column.role == ColumnRole::Mark || column.role == ColumnRole::Design) set(out, typed);
        else if (column.role == ColumnRole::Rules) set(out, notes.rules);
        else if (cell < place.designs_cell.size() && place.designs_cell[cell] && designed)
            set(out, {});  // the input as designed, filled in below
        else {
            set(out, typed);
            out.carried = true;
        }
    }
    for (std::size_t k = 0; k < added_.size(); ++k) set(cells[at++], {});
    // Inputs go back as the design used them, defaults included: into their file column only when
    // the row was designed, and otherwise into their added column.
    for (std::size_t k = 0; k < design.inputs.size() && k < run.inputs.size(); ++k) {
        if (place.file_cells[k]) {
            if (designed) set_used_input(cells[file_start + *place.file_cells[k]], run.inputs[k], design.inputs[k]);
        } else if (place.added[k])
            set_used_input(cells[file_start + file_columns + *place.added[k]], run.inputs[k], design.inputs[k]);
    }
    if (!columns_.rules()) set(cells[at++], notes.rules);
    set(cells[at++], run.outcome);
    // The corrections text is turned to the file's decimal mark, except in screen-text mode or
    // when the mark is already the point.
    if (options_.screen_texts || options_.decimal_mark == '.') set(cells[at++], run.corrections);
    else set(cells[at++], with_decimal_mark(run.corrections, options_.decimal_mark));
    // A completed run with no verdict text reads "adequate" or "not adequate"; verdict and
    // governing are marked failed when not adequate, and current_code by its own check. A stopped
    // run writes "stopped", marked failed, and leaves governing and current_code empty.
    if (run.completed) {
        if (run.verdict.empty()) set(cells[at++], run.adequate ? "adequate" : "not adequate", CellKind::Text, !run.adequate);
        else set(cells[at++], run.verdict, CellKind::Text, !run.adequate);
        set(cells[at++], run.governing, CellKind::Text, !run.adequate);
        set(cells[at++], run.current_code, CellKind::Text, !run.current_code_adequate);
    } else {
        set(cells[at++], "stopped", CellKind::Text, true);
        set(cells[at++], {});
        set(cells[at++], {});
    }
    set(cells[at++], notes.warnings);
    if (options_.sheet_column) set(cells[at++], notes.sheet);
    if (options_.drawing_column) set(cells[at++], notes.drawing);
    for (std::size_t result = 0; result < results_.size(); ++result) {
        ScheduleCell& out = cells[at++];
        // A result column that only other designs have has no source for this design and stays
        // empty.
        const std::optional<ResultSource> source = result < place.results.size() ? place.results[result] : std::nullopt;
        // Number columns index run.numbers in the order of the schedule's number columns; a
        // missing or empty number writes an empty cell.
        if (source && source->kind == CellKind::Number) {
            // The run's number as the screen rounds it, written as the screen writes it.
            if (source->number < run.numbers.size() && run.numbers[source->number]) {
                set(out, PlainNumber(*run.numbers[source->number]), CellKind::Number);
            } else {
                set(out, {});
            }
            continue;
        }
        // Text and verdict columns read the run's screen cells by position; a run with too few
        // cells writes empty.
        if (!source || source->screen >= run.cells.size()) {
            set(out, {});
            continue;
        }
        const std::string& shown = run.cells[source->screen];
        if (source->kind == CellKind::Verdict) {
            if (shown.empty()) set(out, {});
            else {
                // The verdict is shortened to one word, and only "unsafe" marks the cell as
                // failed.
                std::string verdict = shown_verdict(shown);
                set(out, verdict, CellKind::Text, verdict == "unsafe");
            }
        } else {
            set(out, shown);
        }
    }
}

}  // namespace footing::cli
