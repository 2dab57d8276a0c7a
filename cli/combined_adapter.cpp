/*
 * Runs the combined footing design for the batch. A row's input texts become a
 * CombinedFootingInput, which is designed under the row's rule set. press then returns either the
 * schedule cells, numbers and verdict, or a stop carrying a message, an input error and at most
 * one correction for the correction loop to write back. The sheet, drawing and bar list each rerun
 * the same design from the row's inputs and bar position. combined_footing_adapter binds these
 * into one DesignAdapter named "combined".
 */
#include "cli/combined_adapter.h"
#include "cli/row_sheet.h"

#include "core/bars.h"
#include "core/combined_footing.h"
#include "cli/input_cells.h"
#include "cli/quantity_cells.h"
#include "cli/result_columns.h"
#include "cli/verdict.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "core/design_quantities.h"
#include "display/dowel_texts.h"
#include "display/combined_footing_messages.h"
#include "display/combined_footing_results.h"
#include "display/combined_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

// The cells line up with the fields because the adapter's input columns are built from the same
// combined_footing_inputs() list.
CombinedFootingInput read_input(const std::vector<std::string>& cells) {
    return read_record(combined_footing_inputs(), cells);
}

// A bar picked in a box rewrites its two texts; the design's own 12 mm texts stand otherwise.
void apply_bar_pick(const CombinedFootingResult& r, int position, CombinedBarBox box, std::string& bars,
                    std::string& mark) {
    // A position of 0 or less means no bar was picked. A box for which combined_bar_texts gives
    // nothing also keeps the design's own texts.
    if (position <= 0) return;
    if (const std::optional<CombinedBarTexts> texts = combined_bar_texts(r, box, position)) {
        bars = texts->bars;
        mark = texts->bars_mark;
    }
}

// Repacks pc, rc and steel into the shared FootingQuantities for quantity_texts; absent quantities
// pass on as nullopt.
std::optional<FootingQuantities> footing_quantities(const std::optional<CombinedQuantities>& q) {
    if (!q) return std::nullopt;
    return FootingQuantities{q->pc, q->rc, q->steel};
}

// Each column's dowels as bars: "column 1: 8 Ø16, column 2: 6 Ø16"; empty when both bear.
std::string dowels_cell(const CombinedFootingResult& r, int position, RuleSet rules) {
    // The first entry gets "column " and later ones ", column ". With dowels only at column 2 the
    // cell is "column 2: 6 Ø16".
    std::string cell;
    for (int column : {1, 2})
        if (const auto bars = combined_dowel_bars(rules_of(rules), r, column, position))
            cell += (cell.empty() ? "column " : ", column ") + std::to_string(column) + ": " + dowel_bars_text(*bars);
    return cell;
}

// The screen's texts, in the order of combined_footing_results().
std::vector<std::string> result_cells(const CombinedFootingResult& r, int position,
                                      const std::optional<CombinedQuantities>& q, RuleSet rules) {
    CombinedFootingTexts t = combined_footing_texts(r);
    // The picks are applied before the cells are listed, so each box's bars cell and mark cell
    // both show the picked bar.
    apply_bar_pick(r, position, CombinedBarBox::Top, t.top_bars, t.top_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Bottom, t.bottom_bars, t.bottom_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Beam1, t.beam1_bars, t.beam1_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Beam2, t.beam2_bars, t.beam2_bars_mark);
    // The order must follow combined_footing_results(), whose names become the adapter's result
    // columns; the quantity cells and then the dowels cell follow it.
    std::vector<std::string> cells{t.pc_length,   t.pc_width,      t.pc_thickness,    t.rc_length,      t.rc_width,
            t.rc_thickness, t.top_steel,    t.top_bars,        t.bottom_steel,   t.bottom_bars,
            t.beam1_width, t.beam1_steel,   t.beam1_bars,      t.beam2_width,    t.beam2_steel,
            t.beam2_bars,  t.shear.text,    t.punch.text,      t.bearing.text,   t.a1,
            t.a2,          t.half_depth,    t.top_bars_mark,   t.bottom_bars_mark, t.beam1_bars_mark,
            t.beam2_bars_mark, t.transverse_bars_mark};
    for (std::string& text : quantity_texts(footing_quantities(q))) cells.push_back(std::move(text));
    cells.push_back(dowels_cell(r, position, rules));
    return cells;
}

PressOutcome press(const std::vector<std::string>& cells, int bar_position, RuleSet rules) {
    const CombinedFootingInput in = read_input(cells);
    const CombinedFootingOutcome outcome = design_combined_footing(in, rules_of(rules));
    if (const auto* result = std::get_if<CombinedFootingResult>(&outcome)) {
        // Quantities depend on the picked bar position, so they are computed here rather than once
        // per input.
        const std::optional<CombinedQuantities> q =
            combined_quantities(in, *result, bar_position, rules_of(rules));
        return completed_press(result_cells(*result, bar_position, q, rules),
                               result_numbers(combined_footing_results(),
                                              CombinedFootingRun{in, *result, bar_position, q}),
                               row_verdict(combined_footing_checks(rules_of(rules), *result, bar_position), rules,
                                           [&] { return current_code_checks(in, *result, bar_position); }));
    }
    // Stop path: the message, input error and correction are each filled only when the outcome
    // carries them.
    PressOutcome stop;
    if (const std::optional<StopMessage> message = combined_stop_message(outcome)) stop.message = message->prompt;
    if (const auto* error = std::get_if<InputError>(&outcome)) stop.input_error = *error;
    if (const std::optional<CombinedCorrection> correction = combined_correction(outcome)) {
        stop.corrections.push_back(
            {column_of(combined_footing_inputs(), correction->box == CombinedInputBox::Thickness ? "tRC" : "ex"),
             correction->text});
        // The corrected stop is kept so run_row can add it to the row's history when the
        // correction changes a text.
        if (const auto* depth = std::get_if<DepthNotAdequate>(&outcome)) stop.corrected = *depth;
        if (const auto* past = std::get_if<PcExtensionPastEx>(&outcome)) stop.corrected = *past;
    }
    return stop;
}

Sheet row_sheet(const SheetRequest& row) {
    const CombinedFootingInput in = read_input(row.inputs);
    // The design is rerun from the row's inputs instead of reusing a press, so the sheet follows
    // row.rules and row.bar_position.
    return sheet_for_row(combined_footing_sheet(in, design_combined_footing(in, rules_of(row.rules)), row.bar_position,
                                                row_context(row)),
                         row);
}

Drawing row_drawing(const SheetRequest& row) {
    const CombinedFootingInput in = read_input(row.inputs);
    return draw_combined_footing(in, design_combined_footing(in, rules_of(row.rules)), row.bar_position);
}

}  // namespace

DesignAdapter combined_footing_adapter() {
    // The empty braces leave the next member at its default; schedule, sheet, drawing and bar list
    // are set after construction.
    DesignAdapter adapter{"combined", input_columns(combined_footing_inputs()),
                          result_names(combined_footing_results()), press, {}};
    adapter.schedule = result_schedule(combined_footing_results());
    use_sheet(adapter, row_sheet);
    adapter.drawing = row_drawing;
    adapter.bar_list = row_bar_list<CombinedFootingResult>(combined_footing_inputs(), design_combined_footing,
                                                           combined_footing_bar_list);
    return adapter;
}

}  // namespace footing::cli
