/*
 * Performs the shared steps of an isolated footing design. It sizes the PC plan from the allowable
 * pressure and places the RC footing inside it. It then designs a one-metre slab strip for flexure
 * and checks one-way shear, punching, and column bearing with dowels; it also gives the volumes.
 * Each result record's finite() lets a run whose numbers overflowed be detected.
 */
#include "core/isolated_footing.h"

#include <cmath>

#include "core/numbers.h"
#include "core/section.h"

namespace footing {

std::optional<PcPlan> pc_plan_on_allowable_pressure(const Rules& rules, double Pw, double qall, double t, double b, bool circular) {
    PcPlan plan;
    // Pw in t over qall × 10 in t/m² gives the area in m², rounded to 2 decimals: 100 t at 1.25
    // kg/cm2 gives 100 / 12.5 = 8 m².
    plan.A = RoundEven(Pw / (10 * qall), 2);  // 10*qall: the allowable pressure in ton/m2
    if (!std::isfinite(plan.A)) return std::nullopt;
    const double root = std::sqrt(plan.A);
    if (circular) {
        plan.B1_first = root;
        plan.L1_first = root;
    } else {
        // The difference (t − b) cm is split half to each side (/200 to m), so both projections
        // are equal. With A = 8 m² and a 60 × 30 cm column, the root 2.828 gives B1 2.678 and L1
        // 2.978 before rounding.
        plan.B1_first = root - (t - b) / 200;
        plan.L1_first = root + (t - b) / 200;
    }
    plan.B1_rounded = RoundUpTo5cm(plan.B1_first);
    plan.L1_rounded = RoundUpTo5cm(plan.L1_first);
    plan.L1 = plan.L1_rounded;
    plan.B1 = plan.B1_rounded;
    // Both sides grow by the plan step until they cover A; after kMaxPlanSteps steps without
    // enough area, the plan is refused.
    for (; plan.L1 * plan.B1 < plan.A; ++plan.growth_steps) {
        if (plan.growth_steps == kMaxPlanSteps) return std::nullopt;
        plan.L1 = plan.L1 + rules.plan_step;
        plan.B1 = plan.B1 + rules.plan_step;
    }
    return plan;
}

bool PcPlan::finite() const { return all_finite({A, L1_first, B1_first, L1_rounded, B1_rounded, L1, B1}); }

double rc_side_inside_pc(double pc_side, double t1) { return pc_side - t1 / 50; }

RcPlacement place_rc_inside_pc(const PcPlan& plan, double t1, bool circular, const MinimumFooting& minimum) {
    RcPlacement placed;
    placed.L_inside_pc = rc_side_inside_pc(plan.L1, t1);
    placed.B_inside_pc = rc_side_inside_pc(plan.B1, t1);
    placed.sides = {plan.L1, plan.B1, placed.L_inside_pc, placed.B_inside_pc};
    // below_cm is in cm and the side is in m, hence the × 100. When the RC falls short, the
    // minimum sizes replace both plans, with the PC t1/50 m larger; a circular column gets equal
    // sides taken from L.
    placed.minimum_applied = 100 * placed.L_inside_pc < minimum.below_cm;
    if (!placed.minimum_applied) return placed;
    FootingSides& s = placed.sides;
    s = {minimum.L + t1 / 50, minimum.B + t1 / 50, minimum.L, minimum.B};
    if (circular) {
        s.B = s.L;
        s.B1 = s.L1;
    }
    return placed;
}

bool projection_reaches_past_column(double projection) { return projection >= 0; }

bool SlabStrip::finite() const {
    return all_finite({Mu, d, As_min, section.depth_coefficient, section.neutral_axis_ratio, section.lever_factor,
                       section.As_flexure, section.As});
}

// The section is designed before Mu is tested, so As_min and section are written even when the
// strip is refused. minimum_steel_governs is set only on success.
std::optional<StripStop> design_slab_strip(const Rules& rules, SlabStrip& strip, double fcu, double fy, double tRC) {
    strip.As_min = slab_minimum_steel(rules, 1, strip.d, fy);
    strip.section = design_section(rules, strip.Mu, 100, strip.d, fcu, fy, strip.As_min);
    if (!(strip.Mu > 0) || !std::isfinite(strip.Mu)) return InputError{};
    const SectionDesign& section = strip.section;
    if (!section.adequate) {
        if (const std::optional<double> raised = raised_thickness(rules, tRC))
            return DepthNotAdequate{DepthSection::Footing, section.depth_coefficient, tRC, *raised,
                                    section.failed_limit, section.neutral_axis_ratio, section.xi_max};
        return InputError{};  // a raise lost in rounding would repeat the same run
    }
    strip.minimum_steel_governs = strip.As_min > section.As_flexure;
    return std::nullopt;
}

bool OneWayShear::finite() const { return all_finite({q, Qu, qsu, qcu}); }

OneWayShear one_way_shear(const Rules& rules, double q, double x, double d, double fcu) {
    OneWayShear shear;
    // The critical section lies d/2 from the column face; when it falls beyond the edge, q, Qu and
    // qsu keep their starting values. With q 20, x 1.0 m and d 50 cm: Qu = 20 × 0.75 = 15 and qsu
    // = 15 / 0.5 / 100 = 0.3.
    shear.section_beyond_edge = x - d / 200 <= 0;
    if (!shear.section_beyond_edge) {
        shear.q = q;
        shear.Qu = q * (x - d / 200);
        shear.qsu = shear.Qu / (d / 100) / 100;
    }
    shear.qcu = slab_shear_strength(rules, fcu);
    shear.safe = shear.qsu < shear.qcu;
    return shear;
}

bool Punching::finite() const {
    return all_finite({Ap, p, Vp, qpu, qpcu, strength.shape.taken}) && strength.finite();
}

Punching punching_check(const Rules& rules, const Actions& column, double q, double x, double t, double b, double d,
                        double fcu, bool circular, PunchingLoadOrder order) {
    Punching punching;
    punching.section_beyond_edge = x - d / 200 <= 0;
    if (!punching.section_beyond_edge) {
        double soil_load = 0;  // q over the area inside the perimeter, in ton * 10000
        if (circular) {
            const double radius = (t + d) / 2;
            punching.Ap = kPiNumerator * (radius * radius) / kPiDenominator;
            punching.p = 2 * kPiNumerator * radius / kPiDenominator;
            soil_load = q * punching.Ap;
        } else {
            punching.Ap = (t + d) * (b + d);
            punching.p = 2 * ((t + d) + (b + d));
            // AreaFirst multiplies q by the stored Ap. The other order multiplies left to right,
            // which can differ in the last digit, so each design keeps its own order.
            soil_load = order == PunchingLoadOrder::AreaFirst ? q * punching.Ap : q * (t + d) * (b + d);
        }
        punching.Vp = column.Pu - soil_load / 10000;
        punching.qpu = 10 * punching.Vp / (punching.p * d / 10000) / 1000;  // kN over mm2
    }
    punching.strength = punching_strength_of(rules, t, b, fcu, circular, d, punching.p, PunchingSides::Four);
    punching.qpcu = punching.strength.qpcu;
    punching.safe = punching.qpu < punching.qpcu;
    return punching;
}

bool ColumnBearing::finite() const {
    return all_finite({A1, A2, fb, ratio_root, ratio, fbu, As_dowel_computed, As_dowel_min, As_dowel, Pu});
}

ColumnBearing column_bearing(const Rules& rules, const Actions& column, double t, double b, bool circular, double L,
                             double B, double fcu, double fy) {
    ColumnBearing bearing;
    bearing.A1 = circular ? t * t : t * b;
    bearing.A2 = L * B;
    bearing.fb = bearing_stress(column, bearing.A1);
    bearing.ratio_root = bearing_area_root(bearing.A2, bearing.A1);
    bearing.ratio = bearing_area_factor(rules, bearing.A2, bearing.A1);
    bearing.fbu = bearing_strength(rules, fcu, bearing.ratio);
    bearing.safe = bearing.fb < bearing.fbu;
    bearing.perimeter = circular ? kPiNumerator * t / kPiDenominator : 2 * (t + b);
    bearing.circular = circular;
    bearing.Pu = column.Pu_kN;
    bearing.fy_dowel = dowel_steel_stress(rules, fy);
    // Dowels are worked out only when bearing fails; otherwise the dowel areas keep their starting
    // values.
    if (!bearing.safe) {
        bearing.As_dowel_computed = dowel_steel(rules, column, bearing.fbu, bearing.A1, fy);
        bearing.As_dowel_min = dowel_minimum(rules, bearing.A1);
        bearing.dowel_minimum_governs = bearing.As_dowel_computed < bearing.As_dowel_min;
        bearing.As_dowel = bearing.dowel_minimum_governs ? bearing.As_dowel_min : bearing.As_dowel_computed;
    }
    return bearing;
}

bool FootingVolumes::finite() const { return all_finite({V_pc, V_rc}); }

FootingVolumes footing_volumes(double L1, double B1, double t1, double L, double B, double tRC) {
    // A thickness in cm over a plan area in m² is divided by 100 to give m³: 40 cm over 3.0 × 2.7
    // m gives 3.24 m³.
    return {RoundEven(t1 * (B1 * L1) / 100, 3), RoundEven(tRC * (B * L) / 100, 3)};
}

std::optional<FootingChecks> check_isolated_footing(const Rules& rules, const IsolatedInput& in,
                                                    const Actions& column, const FootingSides& sides,
                                                    const SlabStrip& strip, double x, double qu, double shear_pressure,
                                                    PunchingLoadOrder order) {
    // The mesh is chosen first, and if it cannot be made, no checks are returned. Shear and
    // punching take separate pressures.
    const std::optional<MeshBars> bars = mesh_bars(strip.section.As, 0, sides.L, sides.B, in.cover, in.tRC);
    if (!bars) return std::nullopt;
    return FootingChecks{
        .shear = one_way_shear(rules, shear_pressure, x, strip.d, in.fcu),
        .punching = punching_check(rules, column, qu, x, in.t, in.b, strip.d, in.fcu, in.circular, order),
        .bearing = column_bearing(rules, column, in.t, in.b, in.circular, sides.L, sides.B, in.fcu, in.fy),
        .volumes = footing_volumes(sides.L1, sides.B1, in.t1, sides.L, sides.B, in.tRC),
        .bars = *bars};
}

}  // namespace footing
