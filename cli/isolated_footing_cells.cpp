#include "cli/isolated_footing_cells.h"

namespace footing::cli::isolated {

std::vector<InputColumn> input_columns(bool with_moment) {
    std::vector<InputColumn> columns = {
        {"Pw", "100"}, {"t", "60"},   {"b", "30"},    {"fcu", "250"}, {"fy", "3600"},
        {"qall", "1.25"}, {"t1", "40"}, {"tRC", "60"}, {"cover", "5"}, {"circular", "no", ColumnKind::Flag},
    };
    // The moment's box stands under the load's on the screen.
    if (with_moment) columns.insert(columns.begin() + 1, {"Mw", "10"});
    return columns;
}

std::vector<std::string> result_columns() {
    return {"pc_L1",      "pc_B1",        "pc_t1_m",      "rc_L",    "rc_B",   "rc_tRC_m",
            "pc_t1_cm",   "rc_tRC_cm",    "short_projection", "long_projection", "As", "bar",
            "bars_per_m", "bars_L",       "bars_B",       "shear",   "punching", "bearing",
            "pc_volume",  "rc_volume",    "steel_weight"};
}

PressOutcome completed(const IsolatedFootingTexts& t, const std::optional<MeshBars>& mesh) {
    const IsolatedBarTexts bars = mesh ? isolated_bar_texts(*mesh) : IsolatedBarTexts{};
    const std::string bar = mesh ? bar_entry_text(*mesh) : std::string();
    return {true,
            {},
            {},
            {t.pc_length, t.pc_width, t.pc_thickness, t.rc_length, t.rc_width, t.rc_thickness, t.pc_thickness_cm,
             t.rc_thickness_cm, t.short_projection, t.long_projection, t.steel_area, bar, bars.per_metre,
             bars.over_L, bars.over_B, t.shear, t.punching, t.bearing, t.pc_volume, t.rc_volume, bars.weight}};
}

PressOutcome stopped(const InputError& stop) { return {false, isolated_stop_message(stop).prompt, {}, {}}; }

PressOutcome stopped(const DepthNotAdequate& stop, std::size_t tRC_column) {
    return {false, isolated_stop_message(stop).prompt, {{tRC_column, raised_thickness_text(stop)}}, {}};
}

}  // namespace footing::cli::isolated
