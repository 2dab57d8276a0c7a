#include "core/moment_footing.h"

#include <cmath>
#include <tuple>

#include "core/design_inputs.h"
#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

// The eccentricity of the load and the strip's effective depth, and the
// inputs the bar choice keeps.
MomentFootingResult begin_result(const MomentFootingInput& in, const Actions& column) {
    MomentFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;
    r.e = column.M / column.P;
    r.strip.d = in.tRC - in.cover;
    return r;
}

// The RC footing inside the grown PC plan, which projects t1 beyond it on
// every side. Minimum length: a footing shorter than the column gets the
// column plus the slab thickness.
void place_rc_footing(const MomentFootingInput& in, MomentFootingResult& r) {
    const double L_least = RoundUpTo5cm((in.t + in.tRC) / 100);
    const RcPlacement placed =
        place_rc_inside_pc(r.plan, in.t1, in.circular, {in.t, L_least, L_least - (in.t - in.b) / 100});
    std::tie(r.L_inside_pc, r.B_inside_pc, r.minimum_length_applied) =
        std::tie(placed.L_inside_pc, placed.B_inside_pc, placed.minimum_applied);
    std::tie(r.L1, r.B1, r.L, r.B) = std::tie(placed.sides.L1, placed.sides.B1, placed.sides.L, placed.sides.B);
}

// Extreme inputs (a PC thickness of the order of the footing, a cover far
// above the slab) can leave a side zero or negative: no pressure exists then.
bool plan_is_sound(const MomentFootingResult& r) {
    return all_finite({r.L1, r.B1, r.L, r.B}) && r.L > 0 && r.B > 0 && r.L1 > 0 && r.B1 > 0;
}

// Uniform stress, the PC plan on the allowable pressure as for an axial load.
bool size_uniform_plan(const Rules& rules, const MomentFootingInput& in, MomentFootingResult& r) {
    const std::optional<PcPlan> plan = pc_plan_on_allowable_pressure(rules, in.Pw, in.qall, in.t, in.b, in.circular);
    if (!plan) return false;
    r.plan = *plan;
    place_rc_footing(in, r);
    return true;
}

// Uniform stress: the short projection must reach d/2 and a margin beyond the
// column face; otherwise lengthen the footing, give the width back from the
// area, and keep it at least the column plus d and a margin wide.
bool lengthen_for_short_projection(const Rules& rules, const MomentFootingInput& in, MomentFootingResult& r) {
    r.x_short_first = (r.L - in.t / 100) / 2 - r.e;
    r.x_short = r.x_short_first;
    const double d = r.strip.d;
    r.lengthened = 100 * r.x_short_first < d / 2 + rules.projection_margin;
    if (!r.lengthened) return true;
    r.L = RoundUpTo5cm((in.t + 200 * r.e + d + 2 * rules.projection_margin) / 100);
    r.L1 = r.L + in.t1 / 50;
    r.B1_from_area = RoundUpTo5cm(r.plan.A / r.L1);
    r.B1 = r.B1_from_area;
    for (; r.L1 * r.B1 < r.plan.A; ++r.width_growth_steps) {
        if (r.width_growth_steps == kMaxPlanSteps) return false;
        r.B1 = r.B1 + rules.plan_step;
    }
    r.B = r.B1 - in.t1 / 50;
    const double w = in.circular ? in.t : in.b;
    r.B_least = (w + d + rules.moment_width_margin) / 100;
    r.widened = r.B < r.B_least;
    if (r.widened) {
        r.B = RoundUpTo5cm(r.B_least);
        r.B1 = r.B + in.t1 / 50;
    }
    r.x_short = (r.L - in.t / 100) / 2 - r.e;
    return true;
}

// Non-uniform stress: a plan whose higher edge pressure of the working load
// stays within the allowable pressure, brought near a square.
bool size_nonuniform_plan(const Rules& rules, const MomentFootingInput& in, MomentFootingResult& r) {
    const double e = r.e;
    const auto edge_pressure = [&](double L1, double B1) { return in.Pw / (L1 * B1) * (1 + 6 * e / L1); };
    const auto width = [&](double L1) { return in.Pw / (10 * in.qall * L1) * (1 + 6 * e / L1); };

    r.L1_start = 6 * e + 0.8;
    r.B1_start = width(r.L1_start);
    double L1 = r.L1_start;
    double B1 = r.B1_start;
    for (; L1 < B1; ++r.lengthening_steps) {
        if (r.lengthening_steps == kMaxPlanSteps) return false;
        L1 = L1 + 0.4;
        B1 = width(L1);
    }
    for (; L1 > B1 && L1 - B1 > 0.5; ++r.squaring_steps) {
        if (r.squaring_steps == kMaxPlanSteps) return false;
        L1 = L1 - 0.1;
        B1 = width(L1);
    }
    PcPlan& plan = r.plan;
    plan.L1_first = L1;
    plan.B1_first = B1;
    plan.B1_rounded = RoundUpTo5cm(B1);
    plan.L1_rounded = RoundUpTo5cm(L1);
    L1 = plan.L1_rounded;
    B1 = plan.B1_rounded;
    for (; edge_pressure(L1, B1) > 10 * in.qall; ++plan.growth_steps) {
        if (plan.growth_steps == kMaxPlanSteps) return false;
        L1 = L1 + rules.plan_step;
        B1 = B1 + rules.plan_step;
    }
    plan.L1 = L1;
    plan.B1 = B1;
    place_rc_footing(in, r);
    return true;
}

// The footing must carry its column: RoundUpTo5cm drops the fraction of a
// centimetre, so a slab under 1 cm thick can round the minimum length below
// the column side and leave a negative projection; a small load on a weak
// soil can likewise size B narrower than the column across it.
bool footing_carries_column(const MomentFootingInput& in, const MomentFootingResult& r) {
    const double column_width = in.circular ? in.t : in.b;
    return projection_reaches_past_column(r.x_short) && projection_reaches_past_column(r.x_long) &&
           projection_reaches_past_column((r.B - column_width / 100) / 2);
}

// Uniform stress: the pressure under the footing centred on the resultant,
// and the moment of the strip over the longer projection.
void load_uniform_strip(const Actions& column, MomentFootingResult& r) {
    r.qu = column.Pu / (r.L * r.B);
    r.strip.Mu = r.qu * (r.x_long * r.x_long) / 2;
}

// Non-uniform stress: the linear pressure along L (a negative low-edge
// pressure is used as it is), and the moment of a uniform part qf with a
// triangle rising to q1u at the edge.
void load_nonuniform_strip(const MomentFootingInput& in, const Actions& column, MomentFootingResult& r) {
    r.q1u = column.Pu / (r.L * r.B) * (1 + 6 * r.e / r.L);
    r.q2u = column.Pu / (r.L * r.B) * (1 - 6 * r.e / r.L);
    r.qu = (r.q1u + r.q2u) / 2;
    const double x = r.x_long;
    r.qf = r.q2u + (r.L - x) * (r.q1u - r.q2u) / (x + in.t / 100);
    r.qd = r.q2u + (r.q1u - r.q2u) * (r.L - x + r.strip.d / 100) / (x + in.t / 100);
    r.strip.Mu = r.qf * (x * x) / 2 + (r.q1u - r.qf) * (x * x) / 3;
}

// Non-uniform stress, the pressure as it really is: linear from q1u to q2u
// while e <= L/6; beyond, the soil takes no tension and a triangle of length
// 3 (L/2 - e) from the high edge carries the load. qf at the column face, qd
// at the shear section d/2 beyond it, qu at the column axis for punching.
// False when the contact is shorter than the rules allow.
bool load_nonuniform_strip_as_distributed(const Rules& rules, const Actions& column, MomentFootingResult& r) {
    const double Pu = column.Pu;
    const double half = r.L / 2 - r.e;
    r.partial_contact = 6 * r.e > r.L;
    if (r.partial_contact) {
        r.contact_length = 3 * half;
        if (!(r.contact_length >= rules.min_contact_fraction * r.L)) return false;
        r.q1u = 2 * Pu / (3 * r.B * half);
        r.q2u = 0;
    } else {
        r.contact_length = r.L;
        r.q1u = Pu / (r.L * r.B) * (1 + 6 * r.e / r.L);
        r.q2u = Pu / (r.L * r.B) * (1 - 6 * r.e / r.L);
    }
    // The pressure s metres from the high edge.
    const auto pressure_at = [&](double s) {
        if (r.partial_contact) return s < r.contact_length ? r.q1u * (1 - s / r.contact_length) : 0.0;
        return r.q1u - (r.q1u - r.q2u) * s / r.L;
    };
    const double x = r.x_long;
    r.qf = pressure_at(x);
    r.qd = pressure_at(x - r.strip.d / 200);
    r.qu = pressure_at(r.L / 2);
    r.strip.Mu = r.qf * (x * x) / 2 + (r.q1u - r.qf) * (x * x) / 3;
    return true;
}


// Inputs that pass the check can still overflow a value the sheet shows (a
// column side next to 0 makes b/t infinite): such a run has no result.
bool is_result_finite(const MomentFootingResult& r) {
    return r.plan.finite() &&
           all_finite({r.e, r.L1_start, r.B1_start, r.L_inside_pc, r.B_inside_pc, r.x_short_first, r.B1_from_area,
                       r.B_least, r.L1, r.B1, r.L, r.B, r.x_long, r.x_short, r.qu, r.q1u, r.q2u, r.qf, r.qd}) &&
           r.strip.finite() && r.shear.finite() && r.punching.finite() && r.bearing.finite() && r.volumes.finite();
}

// The steps both runs end with: shear under `shear_pressure`, punching
// under qu, bearing, quantities and the 12 mm mesh.
MomentFootingOutcome finish_run(const Rules& rules, const MomentFootingInput& in, const Actions& column,
                                MomentFootingResult& r, double shear_pressure) {
    return complete_isolated_run<MomentFootingOutcome>(
        r,
        check_isolated_footing(rules, isolated_input(in), column, {r.L1, r.B1, r.L, r.B}, r.strip, r.x_long, r.qu,
                               shear_pressure, PunchingLoadOrder::LeftToRight),
        is_result_finite);
}

}  // namespace

MomentFootingOutcome design_uniform_stress_footing(const MomentFootingInput& in, const Rules& rules) {
    if (!check_table_inputs(moment_footing_inputs(), in)) return InputError{};
    const Actions column = form_actions(rules, in.Pw, in.Mw);
    MomentFootingResult r = begin_result(in, column);

    // The plan, then the footing centre placed e from the column axis.
    if (!size_uniform_plan(rules, in, r)) return InputError{};
    if (!lengthen_for_short_projection(rules, in, r)) return InputError{};
    if (!plan_is_sound(r)) return InputError{};
    r.x_long = (r.L - in.t / 100) / 2 + r.e;
    if (!footing_carries_column(in, r)) return InputError{};

    load_uniform_strip(column, r);
    if (const std::optional<StripStop> stop = design_slab_strip(rules, r.strip, in.fcu, in.fy, in.tRC))
        return strip_stop_outcome<MomentFootingOutcome>(*stop);
    return finish_run(rules, in, column, r, r.qu);
}

MomentFootingOutcome design_nonuniform_stress_footing(const MomentFootingInput& in, const Rules& rules) {
    if (!check_table_inputs(moment_footing_inputs(), in)) return InputError{};
    const Actions column = form_actions(rules, in.Pw, in.Mw);
    MomentFootingResult r = begin_result(in, column);

    // The plan, with the footing centred under the column.
    if (!size_nonuniform_plan(rules, in, r)) return InputError{};
    if (!plan_is_sound(r)) return InputError{};
    r.x_long = (r.L - in.t / 100) / 2;
    r.x_short = r.x_long;
    if (!footing_carries_column(in, r)) return InputError{};

    if (rules.trapezoidal_pressure == TrapezoidalPressure::RealDistribution) {
        if (!load_nonuniform_strip_as_distributed(rules, column, r)) return InputError{InputErrorReason::FootingLiftsOff};
    } else {
        load_nonuniform_strip(in, column, r);
    }
    if (const std::optional<StripStop> stop = design_slab_strip(rules, r.strip, in.fcu, in.fy, in.tRC))
        return strip_stop_outcome<MomentFootingOutcome>(*stop);
    // Shear under the mean of the edge pressure and the pressure taken for shear.
    return finish_run(rules, in, column, r, (r.q1u + r.qd) / 2);
}

std::optional<MeshBars> moment_bar_choice(const MomentFootingResult& r, int position) {
    return mesh_bars(r.strip.section.As, position, r.L, r.B, r.cover, r.tRC);
}

}  // namespace footing
