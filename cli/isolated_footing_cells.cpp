#include "cli/isolated_footing_cells.h"

namespace footing::cli::isolated {
namespace {

enum Screen : std::size_t {
    kPcL, kPcB, kPcTm, kRcL, kRcB, kRcTm, kPcTcm, kRcTcm, kShortProjection, kLongProjection, kAs, kBar, kBarsPerM,
    kBarsL, kBarsB, kShear, kPunching, kBearing, kPcVolume, kRcVolume, kSteelWeight, kDowels,
};

}  // namespace

std::vector<std::string> result_columns() {
    return {"pc_L1",      "pc_B1",        "pc_t1_m",      "rc_L",    "rc_B",   "rc_tRC_m",
            "pc_t1_cm",   "rc_tRC_cm",    "short_projection", "long_projection", "As", "bar",
            "bars_per_m", "bars_L",       "bars_B",       "shear",   "punching", "bearing",
            "pc_volume",  "rc_volume",    "steel_weight", "dowels"};
}

std::vector<ScheduleColumn> schedule_columns() {
    using enum CellKind;
    return {{"pc_L1", "m", Number, kPcL},
            {"pc_B1", "m", Number, kPcB},
            {"pc_t1", "m", Number, kPcTm},
            {"rc_L", "m", Number, kRcL},
            {"rc_B", "m", Number, kRcB},
            {"rc_tRC", "m", Number, kRcTm},
            {"short_projection", "m", Number, kShortProjection},
            {"long_projection", "m", Number, kLongProjection},
            {"As", "cm2/m", Number, kAs},
            {"bar", "mm", Number, kBar},
            {"bars_per_m", "", Number, kBarsPerM},
            {"bars_L", "", Number, kBarsL},
            {"bars_B", "", Number, kBarsB},
            {"shear", "", Verdict, kShear},
            {"punching", "", Verdict, kPunching},
            {"bearing", "", Verdict, kBearing},
            {"As_dowel", "cm2", Number, kBearing},
            {"pc_volume", "m3", Number, kPcVolume},
            {"rc_volume", "m3", Number, kRcVolume},
            {"steel_weight", "kg", Number, kSteelWeight},
            {"dowels", "", Text, kDowels}};
}

PressOutcome completed(IsolatedFootingTexts&& t, const std::optional<MeshBars>& mesh, std::string dowels,
                       RowVerdict verdict) {
    IsolatedBarTexts bars = mesh ? isolated_bar_texts(*mesh) : IsolatedBarTexts{};
    std::string bar = mesh ? bar_entry_text(*mesh) : std::string();
    // Moved, not copied: a batch presses this once or more for every row.
    std::vector<std::string> cells;
    cells.reserve(kDowels + 1);
    for (std::string* text : {&t.pc_length, &t.pc_width, &t.pc_thickness, &t.rc_length, &t.rc_width, &t.rc_thickness,
                              &t.pc_thickness_cm, &t.rc_thickness_cm, &t.short_projection, &t.long_projection,
                              &t.steel_area, &bar, &bars.per_metre, &bars.over_L, &bars.over_B, &t.shear, &t.punching,
                              &t.bearing, &t.pc_volume, &t.rc_volume, &bars.weight, &dowels})
        cells.push_back(std::move(*text));
    return completed_press(std::move(cells), std::move(verdict));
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
