/*
 * Turns a pressed isolated-footing row into a PressOutcome. completed() gathers the text cells in
 * a fixed order of 22 and hands them, with the numbers and the verdict, to completed_press. Both
 * stopped() overloads build an outcome whose first field is false and which carries the stop's
 * prompt; for a depth that is not adequate it also carries a raised-thickness text for column
 * tRC_column.
 */
#include "cli/isolated_footing_cells.h"

namespace footing::cli::isolated {

PressOutcome completed(IsolatedFootingTexts&& t, const std::optional<MeshBars>& mesh, std::string dowels,
                       std::vector<std::optional<double>> numbers, RowVerdict verdict) {
    // Without a mesh, the bar texts and bar are default-made, so the row keeps all 22 positions.
    IsolatedBarTexts bars = mesh ? isolated_bar_texts(*mesh) : IsolatedBarTexts{};
    std::string bar = mesh ? bar_entry_text(*mesh) : std::string();
    // Moved, not copied: a batch presses this once or more for every row.
    std::vector<std::string> cells;
    cells.reserve(22);
    // The order of this list is the order of the cells in the row; afterwards t and the bar texts
    // are left moved-from.
    for (std::string* text : {&t.pc_length, &t.pc_width, &t.pc_thickness, &t.rc_length, &t.rc_width, &t.rc_thickness,
                              &t.pc_thickness_cm, &t.rc_thickness_cm, &t.short_projection, &t.long_projection,
                              &t.steel_area, &bar, &bars.per_metre, &bars.over_L, &bars.over_B, &t.shear, &t.punching,
                              &t.bearing, &t.pc_volume, &t.rc_volume, &bars.weight, &dowels})
        cells.push_back(std::move(*text));
    return completed_press(std::move(cells), std::move(numbers), std::move(verdict));
}

PressOutcome stopped(const InputError& stop) {
    PressOutcome press{false, isolated_stop_message(stop).prompt, {}, {}};
    press.input_error = stop;
    return press;
}

PressOutcome stopped(const DepthNotAdequate& stop, std::size_t tRC_column) {
    PressOutcome press{false, isolated_stop_message(stop).prompt, {{tRC_column, raised_thickness_text(stop)}}, {}};
    press.corrected = stop;
    return press;
}

}  // namespace footing::cli::isolated
