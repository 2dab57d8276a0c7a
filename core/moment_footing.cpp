#include "core/moment_footing.h"

#include <cmath>
#include <optional>

#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

MomentFootingResult input_error() { return MomentFootingResult{}; }

// Steps 1-2 of both runs: the check, then the flag down and the values the
// bar choice needs kept.
bool start_run(const MomentFootingInput& in, MomentFootingState& state) {
    state.DesignValid = false;
    if (!check_moment_inputs(in)) return false;
    state.tRC = in.tRC;
    state.cover = in.cover;
    return true;
}

// The RC footing inside the PC blinding, which projects t1 beyond it on every side.
void rc_inside_pc(const MomentFootingInput& in, MomentFootingResult& r) {
    r.L = r.L1 - in.t1 / 50;
    r.B = r.B1 - in.t1 / 50;
}

// A footing shorter than the column gets the column plus the slab thickness.
void apply_minimum_length(const MomentFootingInput& in, MomentFootingResult& r) {
    if (!(100 * r.L < in.t)) return;
    r.L = RoundUpTo5cm((in.t + in.tRC) / 100);
    r.B = r.L - (in.t - in.b) / 100;
    r.L1 = r.L + in.t1 / 50;
    r.B1 = r.B + in.t1 / 50;
    if (in.circular) {
        r.B = r.L;
        r.B1 = r.L1;
    }
}

// Extreme inputs (a PC thickness of the order of the footing, a cover far
// above the slab) can leave a side zero or negative: no pressure exists then.
bool plan_is_sound(const MomentFootingResult& r) {
    return all_finite({r.L1, r.B1, r.L, r.B}) && r.L > 0 && r.B > 0 && r.L1 > 0 && r.B1 > 0;
}

// Depth check and steel of the 1 m strip at the column face. False when the
// run stops here, with the outcome set.
bool design_strip(const MomentFootingInput& in, MomentFootingResult& r, MomentFootingState& state) {
    const SectionDesign section = design_section(r.Mu, 100, r.d, in.Fcu, in.Fy, 0.15 * r.d);
    r.C1 = section.depth_coefficient;
    // No cantilever beyond the column face: nothing to design, and a
    // thicker slab would not change that.
    if (!(r.Mu > 0) || !std::isfinite(r.Mu)) {
        r = input_error();
        return false;
    }
    if (!section.adequate) {
        r.outcome = MomentFootingOutcome::DepthFailure;
        r.raised_tRC = in.tRC + 5;
        return false;
    }
    r.xi = section.neutral_axis_ratio;
    r.As = section.As;
    state.As = r.As;
    return true;
}

bool is_result_finite(const MomentFootingResult& r) {
    return all_finite({r.A, r.L1, r.B1, r.L, r.B, r.e, r.x_long, r.x_short, r.qu, r.q1u, r.q2u, r.qf, r.qd,
                       r.Mu, r.d, r.C1, r.xi, r.As, r.qsu, r.qcu, r.qpu, r.qpcu, r.fb, r.fbu, r.As_dowel,
                       r.bars.per_metre, r.bars.over_L, r.bars.over_B, r.W, r.V_pc, r.V_rc, r.shown_x_long,
                       r.shown_x_short});
}

// The steps both runs end with: shear strength, bearing, punching under the
// pressure q on the cantilever x, 12 mm bars, quantities and the projections
// the sketch shows.
MomentFootingResult finish_run(const MomentFootingInput& in, MomentFootingResult r, MomentFootingState& state,
                               double punching_pressure, double punching_cantilever) {
    r.qcu = slab_shear_strength(in.Fcu);

    const ColumnBearing bearing = column_bearing(in.Pw, in.t, in.b, in.circular, r.L, r.B, in.Fcu, in.Fy);
    r.fb = bearing.fb;
    r.fbu = bearing.fbu;
    r.bearing_safe = bearing.safe;
    r.As_dowel = bearing.As_dowel;

    r.qpu = punching_stress(in.Pw, punching_pressure, punching_cantilever, in.t, in.b, r.d, in.circular,
                           PunchingLoadOrder::LeftToRight);
    r.qpcu = punching_strength(in.t, in.b, in.Fcu, in.circular);

    r.bars = footing_bar_counts(r.As, 0, r.L, r.B, in.cover);
    r.W = steel_weight(bar_area(BarCatalogue[0].diameter_cm), r.bars, r.L, r.B, in.cover, in.tRC);

    r.V_pc = RoundEven(r.L1 * r.B1 * in.t1 / 100, 3);
    r.V_rc = RoundEven(r.L * r.B * in.tRC / 100, 3);

    r.shown_x_long = RoundEven(r.x_long, 2);
    r.shown_x_short = RoundEven(r.L - in.t / 100 - r.shown_x_long, 2);

    if (!is_result_finite(r)) return input_error();
    // The 12 mm bar gives the largest counts, so every later bar choice fits too.
    if (!bar_count_in_range(r.bars.per_metre) || !bar_count_in_range(r.bars.over_L) ||
        !bar_count_in_range(r.bars.over_B))
        return input_error();
    r.outcome = MomentFootingOutcome::Completed;
    state.DesignValid = true;
    return r;
}

MomentFootingResult begin_result(const MomentFootingInput& in) {
    MomentFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;
    r.e = in.Mw / in.Pw;
    r.d = in.tRC - in.cover;
    return r;
}

// 3.-7. of the uniform design: the PC plan on the allowable pressure.
bool size_uniform_plan(const MomentFootingInput& in, MomentFootingResult& r) {
    const std::optional<PcPlan> plan = pc_plan_on_allowable_pressure(in.Pw, in.qall, in.t, in.b, in.circular);
    if (!plan) return false;
    r.A = plan->A;
    r.L1 = plan->L1;
    r.B1 = plan->B1;
    rc_inside_pc(in, r);
    apply_minimum_length(in, r);
    return true;
}

// 10. The short projection must reach d/2 + 5 cm beyond the column face:
// lengthen the footing and give the width back from the area.
bool lengthen_for_short_projection(const MomentFootingInput& in, MomentFootingResult& r) {
    r.L = RoundUpTo5cm((in.t + 200 * r.e + r.d + 10) / 100);
    r.L1 = r.L + in.t1 / 50;
    r.B1 = RoundUpTo5cm(r.A / r.L1);
    for (int step = 0; r.L1 * r.B1 < r.A; ++step) {
        if (step == kMaxPlanSteps) return false;
        r.B1 = r.B1 + 0.05;
    }
    r.B = r.B1 - in.t1 / 50;
    const double w = in.circular ? in.t : in.b;
    if (r.B < (w + r.d + 10) / 100) {
        r.B = RoundUpTo5cm((w + r.d + 10) / 100);
        r.B1 = r.B + in.t1 / 50;
    }
    return true;
}

// 2.-7. of the non-uniform design: a plan whose higher edge pressure of the
// working load stays within the allowable pressure, brought near a square.
bool size_nonuniform_plan(const MomentFootingInput& in, MomentFootingResult& r) {
    const double e = r.e;
    const auto edge_pressure = [&](double L1, double B1) { return in.Pw / (L1 * B1) * (1 + 6 * e / L1); };
    const auto width = [&](double L1) { return in.Pw / (10 * in.qall * L1) * (1 + 6 * e / L1); };

    double L1 = 6 * e + 0.8;
    double B1 = width(L1);
    for (int step = 0; L1 < B1; ++step) {
        if (step == kMaxPlanSteps) return false;
        L1 = L1 + 0.4;
        B1 = width(L1);
    }
    for (int step = 0; L1 > B1 && L1 - B1 > 0.5; ++step) {
        if (step == kMaxPlanSteps) return false;
        L1 = L1 - 0.1;
        B1 = width(L1);
    }
    B1 = RoundUpTo5cm(B1);
    L1 = RoundUpTo5cm(L1);
    for (int step = 0; edge_pressure(L1, B1) > 10 * in.qall; ++step) {
        if (step == kMaxPlanSteps) return false;
        L1 = L1 + 0.05;
        B1 = B1 + 0.05;
    }
    r.L1 = L1;
    r.B1 = B1;
    rc_inside_pc(in, r);
    apply_minimum_length(in, r);
    return true;
}

}  // namespace

bool check_moment_inputs(const MomentFootingInput& in) {
    return check_inputs({{in.Mw, InputRule::Positive}, {in.Pw, InputRule::Positive},
                         {in.t, InputRule::Positive}, {in.b, InputRule::Positive},
                         {in.Fcu, InputRule::Positive}, {in.Fy, InputRule::Positive},
                         {in.qall, InputRule::Positive}, {in.t1, InputRule::Positive},
                         {in.tRC, InputRule::Positive}, {in.cover, InputRule::ZeroAllowed}});
}

MomentFootingResult design_uniform_stress_footing(const MomentFootingInput& in, MomentFootingState& state) {
    if (!start_run(in, state)) return input_error();
    MomentFootingResult r = begin_result(in);

    // Plan, then the footing centre placed e from the column axis.
    if (!size_uniform_plan(in, r)) return input_error();
    r.x_short = (r.L - in.t / 100) / 2 - r.e;
    if (100 * r.x_short < r.d / 2 + 5) {
        if (!lengthen_for_short_projection(in, r)) return input_error();
        r.x_short = (r.L - in.t / 100) / 2 - r.e;
    }
    if (!plan_is_sound(r)) return input_error();
    state.L = r.L;
    state.B = r.B;

    // Uniform pressure; the strip cantilevers over the longer projection.
    r.qu = 1.5 * in.Pw / (r.L * r.B);
    r.x_long = (r.L - in.t / 100) / 2 + r.e;
    r.Mu = r.qu * (r.x_long * r.x_long) / 2;
    if (!design_strip(in, r, state)) return r;

    r.qsu = uniform_shear_stress(r.qu, r.x_long, r.d);
    return finish_run(in, r, state, r.qu, r.x_long);
}

MomentFootingResult design_nonuniform_stress_footing(const MomentFootingInput& in, MomentFootingState& state) {
    if (!start_run(in, state)) return input_error();
    MomentFootingResult r = begin_result(in);

    if (!size_nonuniform_plan(in, r)) return input_error();
    if (!plan_is_sound(r)) return input_error();
    state.L = r.L;
    state.B = r.B;

    // Linear pressure along L; a negative low-edge pressure is used as it is.
    r.q1u = 1.5 * in.Pw / (r.L * r.B) * (1 + 6 * r.e / r.L);
    r.q2u = 1.5 * in.Pw / (r.L * r.B) * (1 - 6 * r.e / r.L);
    r.qu = (r.q1u + r.q2u) / 2;
    const double x = (r.L - in.t / 100) / 2;
    r.x_long = x;
    r.x_short = x;
    r.qf = r.q2u + (r.L - x) * (r.q1u - r.q2u) / (x + in.t / 100);
    r.qd = r.q2u + (r.q1u - r.q2u) * (r.L - x + r.d / 100) / (x + in.t / 100);
    // A uniform part qf and a triangle rising to q1u at the edge.
    r.Mu = r.qf * (x * x) / 2 + (r.q1u - r.qf) * (x * x) / 3;
    if (!design_strip(in, r, state)) return r;

    // Shear on the strip beyond d/2 from the face, under the mean of the
    // edge pressure and the pressure taken for shear.
    if (x - r.d / 200 <= 0) {
        r.qsu = 0;
    } else {
        const double Qu = (r.q1u + r.qd) / 2 * (x - r.d / 200);
        r.qsu = Qu / (r.d / 100) / 100;
    }
    return finish_run(in, r, state, r.qu, x);
}

const char* shear_verdict(const MomentFootingResult& r) { return shear_verdict(r.qsu, r.qcu); }

const char* punching_verdict(const MomentFootingResult& r) { return punching_verdict(r.qpu, r.qpcu); }

std::string bearing_verdict(const MomentFootingResult& r) {
    return bearing_verdict(ColumnBearing{0, r.fb, r.fbu, r.bearing_safe, r.As_dowel});
}

}  // namespace footing
