#include "core/axial_footing.h"

#include <cmath>

#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

// Every input greater than 0, the cover 0 or greater, none infinite.
bool check_axial_inputs(const AxialFootingInput& in) {
    return check_inputs({{in.Pw, InputRule::Positive}, {in.t, InputRule::Positive},
                         {in.b, InputRule::Positive}, {in.fcu, InputRule::Positive},
                         {in.fy, InputRule::Positive}, {in.qall, InputRule::Positive},
                         {in.t1, InputRule::Positive}, {in.tRC, InputRule::Positive},
                         {in.cover, InputRule::ZeroAllowed}});
}

// PC plan on the allowable pressure, projecting equally beyond both column sides.
bool size_pc_blinding(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    const std::optional<PcPlan> plan = pc_plan_on_allowable_pressure(rules, in.Pw, in.qall, in.t, in.b, in.circular);
    if (!plan) return false;
    r.A = plan->A;
    r.L1_first = plan->L1_first;
    r.B1_first = plan->B1_first;
    r.L1_rounded = plan->L1_rounded;
    r.B1_rounded = plan->B1_rounded;
    r.plan_growth_steps = plan->growth_steps;
    r.L1_grown = plan->L1;
    r.B1_grown = plan->B1;
    return true;
}

// RC plan inside the PC projection, at least the column plus the slab thickness.
void size_rc_footing(const AxialFootingInput& in, AxialFootingResult& r) {
    place_rc_inside_pc(in, r);
    r.minimum_size_applied = 100 * r.L < in.t + in.tRC;
    if (r.minimum_size_applied) {
        r.L = RoundUpTo5cm(in.t / 100 + in.tRC / 100);
        r.B = in.b / 100 + (r.L - in.t / 100);
        r.L1 = r.L + in.t1 / 50;
        r.B1 = r.B + in.t1 / 50;
        if (in.circular) {
            r.B = r.L;
            r.B1 = r.L1;
        }
    }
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
std::optional<AxialFootingOutcome> design_strip(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    r.qu = rules.load_factor * in.Pw / (r.L * r.B);
    r.Mu = r.qu * (r.x * r.x) / 2;
    r.d = in.tRC - in.cover;
    return design_footing_strip<AxialFootingOutcome>(rules, in, r);
}

// One-way shear at d/2 from the column face under the uniform pressure.
void check_shear(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    const OneWayShear shear = one_way_shear(r.qu, r.x, r.d);
    r.shear_section_beyond_edge = shear.section_beyond_edge;
    r.Qu = shear.Qu;
    r.qsu = shear.qsu;
    r.qcu = slab_shear_strength(rules, in.fcu);
    r.shear_safe = r.qsu < r.qcu;
}

// Punching on the perimeter at d/2 from the column faces.
void check_punching(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    const Punching punching =
        punching_check(rules, in.Pw, r.qu, r.x, in.t, in.b, r.d, in.fcu, in.circular, PunchingLoadOrder::AreaFirst);
    record_punching(punching, r);
}

// Bearing of the column on the footing, with dowels when it fails.
void check_bearing(const Rules& rules, const AxialFootingInput& in, AxialFootingResult& r) {
    const ColumnBearing bearing = column_bearing(rules, in.Pw, in.t, in.b, in.circular, r.L, r.B, in.fcu, in.fy);
    record_bearing(bearing, r);
}

// Concrete volumes of the blinding and the footing.
void measure_quantities(const AxialFootingInput& in, AxialFootingResult& r) {
    r.V_pc = RoundEven(in.t1 * (r.B1 * r.L1) / 100, 3);
    r.V_rc = RoundEven(in.tRC * (r.B * r.L) / 100, 3);
}

// Inputs that pass the check can still overflow a value the sheet shows (a
// column side next to 0 makes b/t infinite): such a run has no result.
bool is_result_finite(const AxialFootingResult& r) {
    return all_finite({r.A, r.L1_first, r.B1_first, r.L1_rounded, r.B1_rounded, r.L1_grown, r.B1_grown,
                       r.L_inside_pc, r.B_inside_pc, r.L1, r.B1, r.L, r.B, r.qu, r.x, r.Mu, r.d, r.C1, r.xi,
                       r.jf, r.As_flexure, r.As_min, r.As, r.Qu, r.qsu, r.qcu, r.Ap, r.p, r.Vp, r.qpu,
                       r.shape_factor, r.shape_factor_taken, r.qpcu, r.A1, r.A2, r.fb, r.bearing_ratio_root,
                       r.bearing_ratio, r.fbu, r.As_dowel_computed, r.As_dowel_min, r.As_dowel, r.V_pc,
                       r.V_rc});
}

}  // namespace

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in, const Rules& rules) {
    if (!check_axial_inputs(in)) return InputError{};

    AxialFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;
    if (!size_pc_blinding(rules, in, r)) return InputError{};
    size_rc_footing(in, r);
    if (!footing_carries_column(in, r)) return InputError{};

    if (std::optional<AxialFootingOutcome> stop = design_strip(rules, in, r)) return *stop;
    check_shear(rules, in, r);
    check_punching(rules, in, r);
    check_bearing(rules, in, r);
    measure_quantities(in, r);

    // The 12 mm bar gives the largest counts, so every later bar choice's counts fit too.
    const std::optional<MeshBars> bars = axial_bar_choice(r, 0);
    if (!bars || !is_result_finite(r) || !r.punching_strength.finite()) return InputError{};
    r.bars = *bars;
    return r;
}

std::optional<MeshBars> axial_bar_choice(const AxialFootingResult& r, int position) {
    return mesh_bars(r.As, position, r.L, r.B, r.cover, r.tRC);
}

}  // namespace footing
