/*
 * Builds the result tables of the axial and the moment isolated footings. Each design gets one
 * constexpr array of 23 rows, made by a single template over the run type, so both screens share
 * every row and differ only in the projection labels, names and digits. Each row ties a name,
 * symbol, unit and precision to a value read from the run, a sheet column, a screen label, a
 * screen-reader name and a pointer to the matching string in IsolatedFootingTexts. A value is
 * empty where the run has none: no mesh, a safe bearing, or a row that is text only.
 */
#include "display/isolated_footing_results.h"

#include <array>
#include <cmath>

namespace footing {
namespace {

// Short names for the two non-number cell kinds that the verdict and dowel rows set.
constexpr ResultCell kVerdict = ResultCell::Verdict;
constexpr ResultCell kText = ResultCell::Text;

// The value of a row that has no number, such as a verdict or the dowels text; it is empty for
// every run.
template <class Run>
constexpr std::optional<double> no_number(const Run&) {
    return std::nullopt;
}

// The cantilevers beside the column, as the sketch marks them: the axial
// footing's column stands on the centre; the moment footings' on the long
// cantilever rounded to cm, the short one the rest of L.
std::optional<double> short_projection(const AxialFootingRun& run) { return run.r.x; }
// Both sides return the same r.x, so the axial sketch shows one cantilever on each side.
std::optional<double> long_projection(const AxialFootingRun& run) { return run.r.x; }
std::optional<double> short_projection(const MomentFootingRun& run) {
    // t is in cm, hence the division by 100. The long side is taken rounded to cm, so the two
    // sides and the column add up to L as shown: for L = 2.4, t = 40 and x_long = 1.234, this
    // gives 2.4 − 0.4 − 1.23 = 0.77.
    return run.r.L - run.in.t / 100 - RoundEven(run.r.x_long, 2);
}
// The long side is returned unrounded; the moment table shows it at two digits.
std::optional<double> long_projection(const MomentFootingRun& run) { return run.r.x_long; }

// The sketch's projection labels differ between the screens.
struct ProjectionLabels {
    // For each side, the label is the screen control's name and the name is the screen-reader
    // text; digits is the precision both projection rows use.
    std::string_view short_label, short_name, long_label, long_name;
    int digits;
};

// The 23 is the row count: an extra row fails to compile, and a missing one would leave a
// value-initialized row at the end.
template <class Run>
constexpr std::array<ResultField<Run>, 23> isolated_results(ProjectionLabels p) {
    using F = ResultField<Run>;
    using V = std::optional<double>;
    using T = IsolatedFootingTexts;
    // The plan rows divide the run's thicknesses by 100 to give metres, while the two sketch rows
    // keep the same values in cm, so t1 = 10 shows as 0.1 and as 10. The As dowel row has no name,
    // label or text and fills only its sheet column, which stays empty while bearing is safe; the
    // dowels row has a column but no label.
    return {{
        F{.name = "pc_L1", .symbol = "L1", .meaning = "PC footing length", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.L1; }, .column = "pc_L1", .label = "Label43",
          .accessible_name = "PC footing length L1 (m)",
          .text = [](const T& t) { return &t.pc_length; }},
        F{.name = "pc_B1", .symbol = "B1", .meaning = "PC footing width", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.B1; }, .column = "pc_B1", .label = "Label44",
          .accessible_name = "PC footing width B1 (m)",
          .text = [](const T& t) { return &t.pc_width; }},
        F{.name = "pc_t1_m", .symbol = "t1", .meaning = "PC footing thickness", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.t1 / 100; }, .column = "pc_t1", .label = "Label45",
          .accessible_name = "PC footing thickness t1 (m)",
          .text = [](const T& t) { return &t.pc_thickness; }},
        F{.name = "rc_L", .symbol = "L", .meaning = "RC footing length", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.L; }, .column = "rc_L", .label = "Label46",
          .accessible_name = "RC footing length L (m)",
          .text = [](const T& t) { return &t.rc_length; }},
        F{.name = "rc_B", .symbol = "B", .meaning = "RC footing width", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.B; }, .column = "rc_B", .label = "Label47",
          .accessible_name = "RC footing width B (m)",
          .text = [](const T& t) { return &t.rc_width; }},
        F{.name = "rc_tRC_m", .symbol = "t", .meaning = "RC footing thickness", .unit = "m",
          .value = [](const Run& run) -> V { return run.r.tRC / 100; }, .column = "rc_tRC", .label = "Label48",
          .accessible_name = "RC footing thickness t (m)",
          .text = [](const T& t) { return &t.rc_thickness; }},
        F{.name = "pc_t1_cm", .symbol = "t1", .meaning = "PC footing thickness in the sketch", .unit = "cm",
          .value = [](const Run& run) -> V { return run.r.t1; }, .label = "Label23",
          .accessible_name = "PC thickness in the sketch (cm)",
          .text = [](const T& t) { return &t.pc_thickness_cm; }},
        F{.name = "rc_tRC_cm", .symbol = "t", .meaning = "RC footing thickness in the sketch", .unit = "cm",
          .value = [](const Run& run) -> V { return run.r.tRC; }, .label = "Label24",
          .accessible_name = "RC thickness in the sketch (cm)",
          .text = [](const T& t) { return &t.rc_thickness_cm; }},
        F{.name = "short_projection", .symbol = "x", .meaning = "projection beyond the column face, short side",
          .unit = "m", .precision = p.digits,
          .value = [](const Run& run) { return short_projection(run); }, .column = "short_projection",
          .label = p.short_label, .accessible_name = p.short_name,
          .text = [](const T& t) { return &t.short_projection; }},
        F{.name = "long_projection", .symbol = "x", .meaning = "projection beyond the column face, long side",
          .unit = "m", .precision = p.digits,
          .value = [](const Run& run) { return long_projection(run); }, .column = "long_projection",
          .label = p.long_label, .accessible_name = p.long_name,
          .text = [](const T& t) { return &t.long_projection; }},
        F{.name = "As", .symbol = "As", .meaning = "steel area per metre width, both directions", .unit = "cm2/m",
          .precision = 2, .value = [](const Run& run) -> V { return run.r.strip.section.As; }, .column = "As",
          .label = "Label19", .accessible_name = "required steel As (cm2)",
          .text = [](const T& t) { return &t.steel_area; }},
        F{.name = "bar", .symbol = "Ø", .meaning = "bar diameter", .unit = "mm", .precision = 0,
          .value = [](const Run& run) -> V {
              // Without a mesh there is no bar to name; otherwise the mesh's catalogue position
              // gives the diameter, converted from cm to mm.
              if (!run.mesh) return std::nullopt;
              return BarCatalogue[static_cast<std::size_t>(run.mesh->position)].diameter_cm * 10;
          },
          .column = "bar", .label = "Combo1", .accessible_name = "bar diameter (mm)",
          .text = [](const T& t) { return &t.bar_entry; }},
        F{.name = "bars_per_m", .symbol = "n", .meaning = "bars per metre width",
          .value = [](const Run& run) -> V { return run.mesh ? V(run.mesh->counts.per_metre) : std::nullopt; },
          .column = "bars_per_m", .label = "Label21", .accessible_name = "bars per metre",
          .text = [](const T& t) { return &t.bars.per_metre; }},
        F{.name = "bars_L", .symbol = "nL", .meaning = "bars spread over the length L",
          .value = [](const Run& run) -> V { return run.mesh ? V(run.mesh->counts.over_L) : std::nullopt; },
          .column = "bars_L", .label = "Label20", .accessible_name = "bars along L",
          .text = [](const T& t) { return &t.bars.over_L; }},
        F{.name = "bars_B", .symbol = "nB", .meaning = "bars spread over the width B",
          .value = [](const Run& run) -> V { return run.mesh ? V(run.mesh->counts.over_B) : std::nullopt; },
          .column = "bars_B", .label = "Label22", .accessible_name = "bars along B",
          .text = [](const T& t) { return &t.bars.over_B; }},
        F{.name = "shear", .meaning = "one-way shear check", .value = no_number<Run>, .column = "shear",
          .cell = kVerdict, .label = "Label32", .accessible_name = "check of shear",
          .text = [](const T& t) { return &t.shear; }},
        F{.name = "punching", .meaning = "punching shear check", .value = no_number<Run>, .column = "punching",
          .cell = kVerdict, .label = "Label33", .accessible_name = "check of punch",
          .text = [](const T& t) { return &t.punching; }},
        F{.name = "bearing", .meaning = "bearing check under the column", .value = no_number<Run>,
          .column = "bearing", .cell = kVerdict, .label = "Label34", .accessible_name = "check of bearing",
          .text = [](const T& t) { return &t.bearing; }},
        F{.symbol = "As dowel", .meaning = "dowel area a failed bearing check asks for", .unit = "cm2",
          .value = [](const Run& run) -> V { return run.r.bearing.safe ? std::nullopt : V(run.r.bearing.As_dowel); },
          .column = "As_dowel"},
        F{.name = "pc_volume", .symbol = "V pc", .meaning = "volume of plain concrete", .unit = "m3",
          .value = [](const Run& run) -> V { return run.r.volumes.V_pc; }, .column = "pc_volume",
          .label = "Label35", .accessible_name = "required PC (m3)",
          .text = [](const T& t) { return &t.pc_volume; }},
        F{.name = "rc_volume", .symbol = "V rc", .meaning = "volume of reinforced concrete", .unit = "m3",
          .value = [](const Run& run) -> V { return run.r.volumes.V_rc; }, .column = "rc_volume",
          .label = "Label36", .accessible_name = "required RC (m3)",
          .text = [](const T& t) { return &t.rc_volume; }},
        F{.name = "steel_weight", .symbol = "W", .meaning = "weight of the footing's steel", .unit = "kg",
          .precision = 2, .value = [](const Run& run) -> V { return run.mesh ? V(run.mesh->W) : std::nullopt; },
          .column = "steel_weight", .label = "Label37", .accessible_name = "required steel (kg)",
          .text = [](const T& t) { return &t.bars.weight; }},
        F{.name = "dowels", .meaning = "the column's dowels as bars", .value = no_number<Run>, .column = "dowels",
          .cell = kText},
    }};
}

// The axial table shows projections with every digit and the moment table with two; both put the
// long side on Label50 but use different short-side labels.
constexpr auto kAxial = isolated_results<AxialFootingRun>({"Label42", "projection x left of the column (m)", "Label50",
                                                           "projection x right of the column (m)", kAllDigits});
constexpr auto kMoment = isolated_results<MomentFootingRun>({"Label51", "projection left of the column (m)", "Label50",
                                                            "projection right of the column (m)", 2});

}  // namespace

// Each call gives its table from the same constant array built at compile time.
ResultTable<AxialFootingRun> axial_footing_results() { return kAxial; }
ResultTable<MomentFootingRun> moment_footing_results() { return kMoment; }

}  // namespace footing
