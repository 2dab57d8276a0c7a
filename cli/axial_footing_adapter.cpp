/*
 * Binds the axial footing design to the batch. A row's cells are read into an AxialFootingInput
 * through the design's column table and designed under the row's rule set. The result is then
 * turned into the row's texts, result cells and verdict, or into its calculation sheet, drawing or
 * bar list. Each entry point reads and designs the row afresh from its cells, so the adapter keeps
 * no state beyond the result table that its press lambda copies.
 */
#include "cli/axial_footing_adapter.h"

#include "cli/input_cells.h"
#include "cli/isolated_footing_cells.h"
#include "cli/result_columns.h"
#include "cli/row_sheet.h"
#include "core/axial_footing.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "display/axial_footing_texts.h"
#include "display/dowel_texts.h"
#include "display/isolated_footing_results.h"
#include "drawing/footing_drawings.h"
#include "sheet/axial_footing_sheet.h"

namespace footing::cli {
namespace {

AxialFootingInput read_input(const std::vector<std::string>& cells) {
    return read_record(axial_footing_inputs(), cells);
}

PressOutcome press(ResultTable<AxialFootingRun> results, const std::vector<std::string>& cells, int bar_position,
                   RuleSet rules) {
    // Looked up once, on the first call; a stop for inadequate depth names this column as the one
    // to raise.
    static const std::size_t rc_thickness = column_of(axial_footing_inputs(), "tRC");  // the box a failed depth check raises
    const AxialFootingInput in = read_input(cells);
    const AxialFootingOutcome outcome = design_axial_footing(in, rules_of(rules));
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) return isolated::stopped(*stop, rc_thickness);
    if (const auto* r = std::get_if<AxialFootingResult>(&outcome)) {
        // The one mesh choice feeds both the shown texts and the result numbers, so they report
        // the same bars; the current-code checks go in as a lambda, run only if row_verdict calls
        // it.
        const std::optional<MeshBars> mesh = axial_bar_choice(*r, bar_position);
        return isolated::completed(
            axial_footing_texts(*r), mesh,
            dowel_cell(isolated_dowel_bars(rules_of(rules), r->bearing, r->strip.d, bar_position)),
            result_numbers(results, AxialFootingRun{in, *r, mesh}),
            row_verdict(axial_footing_checks(rules_of(rules), *r, bar_position), rules,
                        [&] { return current_code_checks(in, *r, bar_position); }));
    }
    // Any outcome that is neither a depth stop nor a result is taken as an input error; std::get
    // throws if the variant holds another alternative.
    return isolated::stopped(std::get<InputError>(outcome));
}

Sheet row_sheet(const SheetRequest& row) {
    const AxialFootingInput in = read_input(row.inputs);
    return sheet_for_row(axial_footing_sheet(in, design_axial_footing(in, rules_of(row.rules)), row.bar_position,
                                             row_context(row)), row);
}

Drawing row_drawing(const SheetRequest& row) {
    const AxialFootingInput in = read_input(row.inputs);
    return draw_axial_footing(in, design_axial_footing(in, rules_of(row.rules)), row.bar_position);
}

}  // namespace

DesignAdapter axial_footing_adapter() { return axial_footing_adapter(axial_footing_results()); }

DesignAdapter axial_footing_adapter(ResultTable<AxialFootingRun> results) {
    // The press lambda holds its own copy of `results`, so the adapter keeps working after this
    // call returns.
    DesignAdapter adapter{"axial", input_columns(axial_footing_inputs()), result_names(results),
                          [results](const std::vector<std::string>& cells, int bar_position, RuleSet rules) {
                              return press(results, cells, bar_position, rules);
                          },
                          {}};
    adapter.schedule = result_schedule(results);
    use_sheet(adapter, row_sheet);
    adapter.drawing = row_drawing;
    adapter.bar_list = row_bar_list<AxialFootingResult>(
        axial_footing_inputs(), design_axial_footing,
        [](const AxialFootingInput&, const AxialFootingResult& r, int bar, const Rules& rules) {
            return axial_footing_bar_list(r, bar, rules);
        });
    return adapter;
}

}  // namespace footing::cli
