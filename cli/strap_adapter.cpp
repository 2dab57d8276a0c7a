/*
 * Adapts the strap footing design, two footings joined by a strap beam, to the batch. Each row's
 * input cells become a StrapFootingInput, the design runs under the row's rules, and the outcome
 * becomes the screen's texts, numbers and a verdict. A run that stops yields its message and, when
 * a thickness is not adequate, a raised thickness written back into the row. Sheets, drawings and
 * bar lists run the design again from the row's inputs, and every member gets the row's one bar
 * position.
 */
#include "cli/strap_adapter.h"
#include "cli/row_sheet.h"

#include <optional>
#include <variant>

#include "cli/input_cells.h"
#include "cli/quantity_cells.h"
#include "cli/result_columns.h"
#include "cli/verdict.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "core/design_quantities.h"
#include "core/strap_footing.h"
#include "display/strap_footing_results.h"
#include "display/strap_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/sheet_html.h"
#include "sheet/strap_footing_sheet.h"

namespace footing::cli {
namespace {

// Cells are read in the column order of strap_footing_inputs(), the same list the adapter's input
// columns come from.
StrapFootingInput read_input(const std::vector<std::string>& cells) {
    return read_record(strap_footing_inputs(), cells);
}

std::size_t thickness_column(DepthSection section) {
    // Any section other than the two footings is taken as the strap beam's.
    const char* field = section == DepthSection::Footing1   ? "footing1_thickness"
                        : section == DepthSection::Footing2 ? "footing2_thickness"
                                                            : "strap_thickness";
    return column_of(strap_footing_inputs(), field);
}

// A pick the design cannot count leaves the run's 12 mm texts, as on the screen.
StrapFootingBarTexts footing_bars(const std::optional<FootingBars>& picked, StrapFootingBarTexts& shown) {
    return picked ? strap_footing_bar_texts(*picked) : std::move(shown);
}

// The texts are moved, not copied: a batch presses this once or more for every row.
void add_footing(std::vector<std::string>& cells, StrapFootingFrameTexts& texts, StrapFootingBarTexts&& bars) {
    StrapFootingPlanTexts& p = texts.plan;
    // Each footing gives eleven texts in this order: the six plan texts, the steel area, three bar
    // texts, then the shear verdict.
    for (std::string* text : {&p.pc_L, &p.pc_B, &p.pc_t, &p.rc_L, &p.rc_B, &p.rc_t, &texts.As, &bars.per_metre,
                              &bars.over_L, &bars.over_B, &texts.shear_verdict})
        cells.push_back(std::move(*text));
}

// Both footings and the strap beam together, for the bars the row picked.
std::optional<FootingQuantities> footing_quantities(const std::optional<StrapQuantities>& q) {
    if (!q) return std::nullopt;
    // Concrete is summed by kind across both footings, and the strap's concrete and steel join the
    // second and third sums.
    return FootingQuantities{q->pc1 + q->pc2, q->rc1 + q->rc2 + q->strap, q->steel1 + q->steel2 + q->strap_steel};
}

// The screen's texts, in the order of strap_footing_results().
std::vector<std::string> result_cells(const StrapFootingResult& r, int bar_position,
                                      const std::optional<StrapQuantities>& q) {
    StrapFootingsTexts footings = strap_footings_texts(r.footings);
    std::vector<std::string> cells;
    // Eleven texts for each footing and eight for the beam make thirty cells before the
    // quantities' texts.
    cells.reserve(33);
    add_footing(cells, footings.footing1, footing_bars(strap_footing1_bars(r, bar_position), footings.footing1.bars));
    add_footing(cells, footings.footing2, footing_bars(strap_footing2_bars(r, bar_position), footings.footing2.bars));

    StrapBeamTexts beam = strap_beam_texts(r.flexure);
    const std::optional<StrapBars> strap_bars = strap_beam_bars(r, bar_position);
    // As for the footings, the beam's bars and bent bars fall back to the run's own texts when the
    // pick yields nothing.
    StrapBeamBarTexts bars = strap_bars ? strap_beam_bar_texts(*strap_bars) : std::move(beam.bars);
    StrapShearTexts shear = strap_shear_texts(r.shear, r.web);
    std::string bent = [&] {
        const std::optional<double> count = strap_bent_bars(r, bar_position);
        return count ? strap_bent_bar_text(*count, r.web->bent_angle) : std::move(shear.bent_bars);
    }();
    for (std::string* text :
         {&beam.thickness, &beam.width, &beam.As, &bars.top, &bars.bottom, &shear.verdict, &shear.advice, &bent})
        cells.push_back(std::move(*text));
    // The quantities' texts come last; a row without quantities passes nullopt.
    for (std::string& text : quantity_texts(footing_quantities(q))) cells.push_back(std::move(text));
    return cells;
}

PressOutcome press_strap(const std::vector<std::string>& inputs, int bar_position, RuleSet rules) {
    const StrapFootingInput in = read_input(inputs);
    const StrapFootingOutcome outcome = design_strap_footing(in, rules_of(rules));
    if (const auto* result = std::get_if<StrapFootingResult>(&outcome)) {
        // The same bar position goes to both footings and to the strap.
        const std::optional<StrapQuantities> q =
            strap_quantities(in, *result, bar_position, bar_position, bar_position);
        // The current-code checks are passed as a lambda, so row_verdict decides whether they run
        // at all.
        return completed_press(
            result_cells(*result, bar_position, q),
            result_numbers(strap_footing_results(), StrapFootingRun{in, *result, bar_position, q}),
            row_verdict(strap_footing_checks(rules_of(rules), in, *result, bar_position, bar_position, bar_position), rules,
                        [&] { return current_code_checks(in, *result, bar_position, bar_position); }));
    }
    // A stopped run shows its message, writes back a raised thickness and
    // leaves the outputs at their captions.
    const StrapFootingStop& stop = std::get<StrapFootingStop>(outcome);
    // A stopped press carries the stop's prompt and no results.
    PressOutcome pressed{false, strap_stop_message(stop.reason).prompt, {}, {}};
    if (const auto* error = std::get_if<InputError>(&stop.reason)) pressed.input_error = *error;
    if (const auto* depth = std::get_if<DepthNotAdequate>(&stop.reason)) {
        // The correction names the column of the section that is too thin and gives its raised
        // thickness as text.
        pressed.corrections.push_back({thickness_column(depth->section), strap_raised_thickness_text(*depth)});
        pressed.corrected = *depth;
    }
    return pressed;
}

Sheet row_sheet(const SheetRequest& row) {
    // The sheet reruns the design from the request's inputs and rules rather than reusing the
    // press's result.
    const StrapFootingInput in = read_input(row.inputs);
    return sheet_for_row(strap_footing_sheet(in, design_strap_footing(in, rules_of(row.rules)), row.bar_position,
                                             row_context(row)), row);
}

Drawing row_drawing(const SheetRequest& row) {
    const StrapFootingInput in = read_input(row.inputs);
    return draw_strap_footing(in, design_strap_footing(in, rules_of(row.rules)), row.bar_position);
}

}  // namespace

DesignAdapter strap_footing_adapter() {
    // Sets the id "strap", the input columns, the result names and the press function; the last
    // member is left empty.
    DesignAdapter adapter{"strap", input_columns(strap_footing_inputs()), result_names(strap_footing_results()),
                          press_strap, {}};
    adapter.schedule = result_schedule(strap_footing_results());
    use_sheet(adapter, row_sheet);
    adapter.drawing = row_drawing;
    // The batch gives every member the row's one bar.
    adapter.bar_list = row_bar_list<StrapFootingResult>(
        strap_footing_inputs(), design_strap_footing,
        [](const StrapFootingInput& in, const StrapFootingResult& r, int bar, const Rules& rules) {
            // The one bar is passed for each of the three members.
            return strap_footing_bar_list(in, r, bar, bar, bar, rules);
        });
    return adapter;
}

}  // namespace footing::cli
