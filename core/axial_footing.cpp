#include "core/axial_footing.h"

#include <cmath>
#include <tuple>

#include "core/design_inputs.h"
#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

// PC plan on the allowable pressure, projecting equally beyond both column sides.
bool size_pc_blinding(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    const std::optional<PcPlan> plan = pc_plan_on_allowable_pressure(rules, in.Pw, in.qall, in.t, in.b, in.circular);
    if (!plan) return false;
    r.plan = *plan;
    return true;
}

// RC plan inside the PC projection, at least the column plus the slab thickness.
void size_rc_footing(const AxialFootingInput& in, AxialFootingResult& r) {
    const double L_least = RoundUpTo5cm(in.t / 100 + in.tRC / 100);
    const RcPlacement placed = place_rc_inside_pc(
        r.plan, in.t1, in.circular, {in.t + in.tRC, L_least, in.b / 100 + (L_least - in.t / 100)});
    std::tie(r.L_inside_pc, r.B_inside_pc, r.minimum_size_applied) =
        std::tie(placed.L_inside_pc, placed.B_inside_pc, placed.minimum_applied);
    std::tie(r.L1, r.B1, r.L, r.B) = std::tie(placed.sides.L1, placed.sides.B1, placed.sides.L, placed.sides.B);
    r.x = (r.L - in.t / 100) / 2;
}

// The footing must stand and carry its column: RoundUpTo5cm drops the
// fraction of a centimetre, so a slab under 1 cm thick can round the
// minimum length below the column side and leave a negative cantilever; a
// thick blinding can likewise leave B narrower than a wide column.
bool footing_carries_column(const AxialFootingInput& in, const AxialFootingResult& r) {
    const double column_width = in.circular ? in.t : in.b;
    return r.L > 0 && r.B > 0 && projection_reaches_past_column(r.x) &&
           projection_reaches_past_column((r.B - column_width / 100) / 2);
}

// Depth check and steel of the 1 m strip at the column face; the stop when
// the run ends here.
std::optional<StripStop> design_strip(const Rules& rules, const AxialFootingInput& in, const Actions& column,
                                      AxialFootingResult& r) {
    r.qu = column.Pu / (r.L * r.B);
    r.strip.Mu = r.qu * (r.x * r.x) / 2;
    r.strip.d = in.tRC - in.cover;
    return design_slab_strip(rules, r.strip, in.fcu, in.fy, in.tRC);
}

// Inputs that pass the check can still overflow a value the sheet shows (a
// column side next to 0 makes b/t infinite): such a run has no result.
bool is_result_finite(const AxialFootingResult& r) {
    return r.plan.finite() && all_finite({r.L_inside_pc, r.B_inside_pc, r.L1, r.B1, r.L, r.B, r.qu, r.x}) &&
           r.strip.finite() && r.shear.finite() && r.punching.finite() && r.bearing.finite() && r.volumes.finite();
}

}  // namespace

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in, const Rules& rules) {
    if (!check_table_inputs(axial_footing_inputs(), in)) return InputError{};

    const Actions column = form_actions(rules, in.Pw);
    AxialFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;
    if (!size_pc_blinding(rules, in, r)) return InputError{};
    size_rc_footing(in, r);
    if (!footing_carries_column(in, r)) return InputError{};

    if (const std::optional<StripStop> stop = design_strip(rules, in, column, r))
        return strip_stop_outcome<AxialFootingOutcome>(*stop);
    return complete_isolated_run<AxialFootingOutcome>(
        r,
        check_isolated_footing(rules, isolated_input(in), column, {r.L1, r.B1, r.L, r.B}, r.strip, r.x, r.qu, r.qu,
                               PunchingLoadOrder::AreaFirst),
        is_result_finite);
}

std::optional<MeshBars> axial_bar_choice(const AxialFootingResult& r, int position) {
    return mesh_bars(r.strip.section.As, position, r.L, r.B, r.cover, r.tRC);
}

}  // namespace footing
