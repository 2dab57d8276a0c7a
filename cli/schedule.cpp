#include "cli/schedule.h"

#include <algorithm>

#include "cli/csv_writer.h"
#include "cli/number_cell.h"
#include "cli/text_case.h"

namespace footing::cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string with_unit(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " [" + unit + "]";
}

// A typed cell as it stands: a number when it is one, written in the file's decimal mark.
ScheduleCell typed_cell(const std::string& text, char decimal_mark) {
    const std::string_view trimmed = trim_blanks(text);
    if (trimmed.empty()) return {text};
    const auto read = read_number_cell(trimmed, decimal_mark);
    if (const auto* number = std::get_if<std::string>(&read); number && with_decimal_mark(*number, decimal_mark) == trimmed)
        return {*number, CellKind::Number};
    return {text};
}

ScheduleCell used_input(const std::string& text, const InputColumn& column) {
    if (column.kind == ColumnKind::Number && is_number_text(text))
        return {text, CellKind::Number};
    return {text, CellKind::Text};
}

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
                writer_.cell(mark_ == '.' ? cell.text : with_decimal_mark(cell.text, mark_));
            } else if (!cell.text.empty() && std::string_view("=+-@").find(cell.text.front()) != std::string_view::npos &&
                       !is_number_text(cell.text)) {
                writer_.cell("'" + cell.text);  // shown as typed, never run as a formula
            } else {
                writer_.cell(cell.text);
            }
        }
        writer_.end_row();
    }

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

std::string shown_number(std::string_view text) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const bool starts = is_digit(text[i]) || ((text[i] == '-' || text[i] == '.') && i + 1 < text.size() &&
                                                   (is_digit(text[i + 1]) || (text[i + 1] == '.' && i + 2 < text.size() && is_digit(text[i + 2]))));
        if (starts) break;
    }
    if (i == text.size()) return {};
    std::string number;
    if (text[i] == '-') number.push_back(text[i++]);
    if (text[i] == '.') number.push_back('0');
    while (i < text.size() && is_digit(text[i])) number.push_back(text[i++]);
    if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
        number.push_back(text[i++]);
        while (i < text.size() && is_digit(text[i])) number.push_back(text[i++]);
    }
    if (i + 1 < text.size() && text[i] == 'E') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && is_digit(text[j])) {
            number.append(text.substr(i, j - i));
            while (j < text.size() && is_digit(text[j])) number.push_back(text[j++]);
        }
    }
    return number;
}

std::string shown_verdict(std::string_view text) {
    const std::string lower = lower_ascii(text);
    if (lower.find("unsafe") != std::string::npos || lower.find("un safe") != std::string::npos) return "unsafe";
    if (lower.find("safe") != std::string::npos) return "safe";
    if (lower.find("ok") != std::string::npos) return "ok";
    if (lower.find("dowel") != std::string::npos) return "dowels";
    return std::string(trim_blanks(text));
}

ScheduleLayout::ScheduleLayout(const ColumnMap& columns, std::vector<const DesignAdapter*> designs,
                               ScheduleOptions options)
    : columns_(columns), options_(options) {
    for (const DesignAdapter* design : designs) {
        DesignPlace place{design, columns.cells_of(*design), std::vector<std::optional<std::size_t>>(design->inputs.size()), {}, {}};
        place.designs_cell.resize(columns.columns().size());
        for (const std::optional<std::size_t>& cell : place.file_cells)
            if (cell) place.designs_cell[*cell] = true;
        for (std::size_t k = 0; k < design->inputs.size(); ++k) {
            if (place.file_cells[k]) continue;
            const std::string header = with_unit(design->inputs[k].name, design->inputs[k].unit);
            auto known = std::find(added_.begin(), added_.end(), header);
            place.added[k] = static_cast<std::size_t>(known - added_.begin());
            if (known == added_.end()) added_.push_back(header);
        }
        // The design's result columns, merged by header with the designs before it.
        const auto add_result = [&](const std::string& header, ResultSource source) {
            auto known = std::find(results_.begin(), results_.end(), header);
            const std::size_t at = static_cast<std::size_t>(known - results_.begin());
            if (known == results_.end()) results_.push_back(header);
            if (place.results.size() <= at) place.results.resize(at + 1);
            place.results[at] = source;
        };
        if (options.screen_texts || design->schedule.empty()) {
            for (std::size_t k = 0; k < design->results.size(); ++k) add_result(design->results[k], {k, CellKind::Text});
        } else {
            for (const ScheduleColumn& column : design->schedule)
                add_result(with_unit(column.name, column.unit), {column.screen, column.kind});
        }
        places_.push_back(std::move(place));
    }
}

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
    for (const char* fixed : {"outcome", "corrections", "verdict", "governing", "warnings"}) names.emplace_back(fixed);
    if (options_.sheet_column) names.emplace_back("sheet");
    if (options_.drawing_column) names.emplace_back("drawing");
    names.insert(names.end(), results_.begin(), results_.end());
    return names;
}

ScheduleRow ScheduleLayout::row(const CsvRecord& record, const DesignAdapter& design, const RowRun& run,
                                const RowNotes& notes) const {
    const DesignPlace& place = place_of(design);
    ScheduleRow cells;
    cells.reserve(columns_.columns().size() + added_.size() + 9 + results_.size());
    if (!columns_.mark()) cells.push_back({});
    const std::size_t file_start = cells.size();
    for (std::size_t cell = 0; cell < columns_.columns().size(); ++cell) {
        const FileColumn& column = columns_.columns()[cell];
        const std::string& typed = cell_or_empty(record, cell);
        if (column.role == ColumnRole::Mark || column.role == ColumnRole::Design) cells.push_back({typed});
        else if (column.role == ColumnRole::Rules) cells.push_back({notes.rules});
        else if (cell < place.designs_cell.size() && place.designs_cell[cell] && run.inputs.size() >= design.inputs.size())
            cells.emplace_back();  // the input as designed, filled in below
        else cells.push_back(typed_cell(typed, options_.decimal_mark));
    }
    cells.resize(cells.size() + added_.size());
    for (std::size_t k = 0; k < design.inputs.size() && k < run.inputs.size(); ++k) {
        if (place.file_cells[k]) cells[file_start + *place.file_cells[k]] = used_input(run.inputs[k], design.inputs[k]);
        else if (place.added[k]) cells[file_start + columns_.columns().size() + *place.added[k]] = used_input(run.inputs[k], design.inputs[k]);
    }
    if (!columns_.rules()) cells.push_back({notes.rules});
    cells.push_back({run.outcome});
    cells.push_back({options_.screen_texts ? run.corrections : with_decimal_mark(run.corrections, options_.decimal_mark)});
    if (run.completed) {
        const std::string verdict = run.verdict.empty() ? (run.adequate ? "adequate" : "not adequate") : run.verdict;
        cells.push_back({verdict, CellKind::Text, !run.adequate});
        cells.push_back({run.governing, CellKind::Text, !run.adequate});
    } else {
        cells.push_back({"stopped", CellKind::Text, true});
        cells.push_back({});
    }
    cells.push_back({notes.warnings});
    if (options_.sheet_column) cells.push_back({notes.sheet});
    if (options_.drawing_column) cells.push_back({notes.drawing});
    for (std::size_t at = 0; at < results_.size(); ++at) {
        const std::optional<ResultSource> source = at < place.results.size() ? place.results[at] : std::nullopt;
        if (!source || source->screen >= run.cells.size()) {
            cells.push_back({});
            continue;
        }
        const std::string& shown = run.cells[source->screen];
        if (source->kind == CellKind::Number) {
            std::string number = shown_number(shown);
            cells.push_back({std::move(number), CellKind::Number});
            if (cells.back().text.empty()) cells.back().kind = CellKind::Text;
        } else if (source->kind == CellKind::Verdict) {
            std::string verdict = shown.empty() ? std::string() : shown_verdict(shown);
            const bool failed = verdict == "unsafe";
            cells.push_back({std::move(verdict), CellKind::Text, failed});
        } else {
            cells.push_back({shown});
        }
    }
    return cells;
}

}  // namespace footing::cli
