#pragma once
// A design's calculation sheet as the batch writes it for one row: the row's
// mark in the title block, the stops it was corrected after, and the same
// document behind both the HTML and the PDF sheet.
#include <optional>
#include <variant>

#include "cli/design_adapter.h"
#include "cli/input_cells.h"
#include "sheet/sheet.h"

namespace footing::cli {

// What the row's sheet builder is told: the rules it ran under and the stops
// the correction loop corrected, so the sheet's history matches a screen's.
SheetContext row_context(const SheetRequest& row);

// The sheet with the row's title block and the rules it ran under.
Sheet sheet_for_row(Sheet sheet, const SheetRequest& row);

// Sets both sheet hooks of an adapter from one builder of the row's sheet.
void use_sheet(DesignAdapter& adapter, SheetFn build);

// The row's bar list: its inputs read through the design's table, designed
// under its rules, listed by `list(in, result, bar position, rules)`.
template <class Result, class Input, class Outcome, class List>
BarListFn row_bar_list(InputTable<Input> table, Outcome (*design)(const Input&, const Rules&), List list) {
    return [=](const SheetRequest& row) -> std::optional<BarList> {
        const Input in = read_record(table, row.inputs);
        const Rules& rules = rules_of(row.rules);
        const Outcome outcome = design(in, rules);
        const Result* r = std::get_if<Result>(&outcome);
        return r ? list(in, *r, row.bar_position, rules) : std::nullopt;
    };
}

}  // namespace footing::cli
