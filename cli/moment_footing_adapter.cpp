/*
 * Builds the two batch adapters for isolated footings under a load and a moment, which differ only
 * in the design, sheet and drawing functions passed in. Each hook reads a row's cells through
 * moment_footing_inputs() and runs the design under the row's rules. press turns the outcome into
 * the screen's message or cells. The sheet, drawing and bar-list hooks each read the inputs again
 * and rerun the design for their own request.
 */
#include "cli/moment_footing_adapter.h"

#include "cli/input_cells.h"
#include "cli/isolated_footing_cells.h"
#include "cli/result_columns.h"
#include "cli/row_sheet.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "core/moment_footing.h"
#include "display/dowel_texts.h"
#include "display/isolated_footing_results.h"
#include "display/moment_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/moment_footing_sheet.h"

namespace footing::cli {
namespace {

MomentFootingInput read_input(const std::vector<std::string>& cells) {
    return read_record(moment_footing_inputs(), cells);
}

using Design = MomentFootingOutcome (*)(const MomentFootingInput&, const Rules&);
using SheetBuilder = Sheet (*)(const MomentFootingInput&, const MomentFootingOutcome&, int, const SheetContext&);
using DrawingBuilder = Drawing (*)(const MomentFootingInput&, const MomentFootingOutcome&, int);

PressOutcome press(Design design, const std::vector<std::string>& cells, int bar_position, RuleSet rules) {
    // Looked up once per process by name; one index serves both designs because both read
    // moment_footing_inputs().
    static const std::size_t rc_thickness = column_of(moment_footing_inputs(), "tRC");  // the box a failed depth check raises
    const MomentFootingInput in = read_input(cells);
    const MomentFootingOutcome outcome = design(in, rules_of(rules));
    // A failed depth check is tested first, so the message goes out with the raised thickness
    // written back into the tRC box and no results.
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) return isolated::stopped(*stop, rc_thickness);
    if (const auto* r = std::get_if<MomentFootingResult>(&outcome)) {
        // The mesh in the chosen bar position; when it is empty the bar cells stay empty and the
        // screen returns to its captions.
        const std::optional<MeshBars> mesh = moment_bar_choice(*r, bar_position);
        // The dowel cell, the schedule numbers and the verdict all use the same bar_position as
        // the mesh; the current-code checks go to row_verdict as a callable, not as a computed
        // result.
        return isolated::completed(moment_footing_texts(in, *r), mesh,
                                   dowel_cell(isolated_dowel_bars(rules_of(rules), r->bearing, r->strip.d, bar_position)),
                                   result_numbers(moment_footing_results(), MomentFootingRun{in, *r, mesh}),
                                   row_verdict(moment_footing_checks(rules_of(rules), *r, bar_position), rules,
                                               [&] { return current_code_checks(in, *r, bar_position); }));
    }
    // What is left is taken as an InputError; std::get throws std::bad_variant_access if the
    // outcome holds any other alternative.
    return isolated::stopped(std::get<InputError>(outcome));
}

// The sheet builder receives the outcome whatever its alternative, so a stopped design still gets
// a sheet; sheet_for_row then adds the row's mark and rules.
Sheet row_sheet(Design design, SheetBuilder build, const SheetRequest& row) {
    const MomentFootingInput in = read_input(row.inputs);
    return sheet_for_row(build(in, design(in, rules_of(row.rules)), row.bar_position, row_context(row)), row);
}

// As row_sheet, but the drawing is returned as the builder makes it, with no row decoration.
Drawing row_drawing(Design design, DrawingBuilder draw, const SheetRequest& row) {
    const MomentFootingInput in = read_input(row.inputs);
    return draw(in, design(in, rules_of(row.rules)), row.bar_position);
}

// The press hook wraps press around the captured design; schedule, both sheet hooks, drawing and
// bar_list are set after construction, each capturing the same function pointers by value.
DesignAdapter moment_adapter(std::string name, Design design, SheetBuilder build, DrawingBuilder draw) {
    DesignAdapter adapter{std::move(name), input_columns(moment_footing_inputs()),
                          result_names(moment_footing_results()),
                          [design](const std::vector<std::string>& cells, int bar, RuleSet rules) {
                              return press(design, cells, bar, rules);
                          },
                          {}};
    adapter.schedule = result_schedule(moment_footing_results());
    use_sheet(adapter, [design, build](const SheetRequest& row) { return row_sheet(design, build, row); });
    adapter.drawing = [design, draw](const SheetRequest& row) { return row_drawing(design, draw, row); };
    // A bar list exists only for a completed MomentFootingResult; row_bar_list gives nullopt for
    // any stop.
    adapter.bar_list = row_bar_list<MomentFootingResult>(
        moment_footing_inputs(), design,
        [](const MomentFootingInput&, const MomentFootingResult& r, int bar, const Rules& rules) {
            return moment_footing_bar_list(r, bar, rules);
        });
    return adapter;
}

}  // namespace

// Pairs the uniform-stress design with its own sheet and drawing under the name "moment-uniform".
DesignAdapter uniform_stress_footing_adapter() {
    return moment_adapter("moment-uniform", design_uniform_stress_footing, uniform_stress_footing_sheet,
                          draw_uniform_stress_footing);
}

// Pairs the non-uniform-stress design with its own sheet and drawing under the name
// "moment-nonuniform".
DesignAdapter nonuniform_stress_footing_adapter() {
    return moment_adapter("moment-nonuniform", design_nonuniform_stress_footing, nonuniform_stress_footing_sheet,
                          draw_nonuniform_stress_footing);
}

}  // namespace footing::cli
