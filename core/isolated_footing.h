#pragma once
// The steps the three isolated footings share: the PC blinding sized on the
// allowable pressure, the one-way shear and punching stresses, and the
// column bearing with its dowels. Each design copies what a step found into
// its own result record (core/axial_footing.h, core/moment_footing.h).
#include <cmath>
#include <optional>

#include "core/design_stop.h"
#include "core/rules.h"
#include "core/section.h"

namespace footing {

// A plan grows or shrinks in fixed steps; past this many the footing is
// absurd (a huge load on a tiny allowable pressure) and the run must stop
// as an input error rather than loop on.
inline constexpr int kMaxPlanSteps = 1000000;

struct PcPlan {
    double A = 0;                           // m2, required plan area
    double L1_first = 0, B1_first = 0;      // m, projecting equally beyond both column faces
    double L1_rounded = 0, B1_rounded = 0;  // m, raised to whole 5 cm
    int growth_steps = 0;                   // both sides grew 5 cm this many times
    double L1 = 0, B1 = 0;                  // m, the plan that carries A
};

// A = RoundEven(Pw/(10*qall), 2); sides projecting equally beyond both
// column faces, raised to 5 cm steps, then both grown until they carry A.
// Empty when the area is not a number or the growth does not end.
std::optional<PcPlan> pc_plan_on_allowable_pressure(const Rules& rules, double Pw, double qall, double t, double b, bool circular);

// The footing must reach past the column face on the side of a projection
// (m): a negative one means a footing side shorter than the column side it
// carries, with the checks' sections off the footing.
bool projection_reaches_past_column(double projection);

struct OneWayShear {
    bool section_beyond_edge = false;  // the section at d/2 from the face lies off the cantilever
    double q = 0;                      // ton/m2, pressure taken on the strip beyond that section
    double Qu = 0;                     // ton/m, shear force per metre width at that section
    double qsu = 0;                    // N/mm2, 0 when the section lies off the cantilever
};

// One-way shear at d/2 from the column face of a cantilever x (m) under the
// pressure q (ton/m2) on the strip beyond that section: Qu = q*(x - d/200),
// qsu = Qu/(d/100)/100.
OneWayShear one_way_shear(double q, double x, double d);

// How a rectangular column's soil load inside the punching perimeter is
// multiplied out: the axial footing takes q times the finished area
// (t + d)(b + d); the load-and-moment footings write q*(t + d)*(b + d) left
// to right. The last digit can decide the verdict against the strength.
enum class PunchingLoadOrder { AreaFirst, LeftToRight };

struct Punching {
    bool section_beyond_edge = false;  // the perimeter at d/2 reaches past the edge: qpu taken as 0
    double Ap = 0;                     // cm2, area inside the critical perimeter
    double p = 0;                      // cm, critical perimeter
    double Vp = 0;                     // ton, factored load less the soil pressure on Ap
    double qpu = 0;                    // N/mm2
    double shape_factor = 0;           // 0.5 + b/t, or 1.5 for a circular column, as written
    double shape_factor_taken = 0;     // limited to 1
    bool shape_factor_limited = false;
    double qpcu = 0;                   // N/mm2
    bool safe = false;                 // qpu < qpcu
    PunchingStrength strength;         // every term the strength is formed from
};

// Punching on the perimeter at d/2 from the column faces under the pressure
// q (ton/m2) of a cantilever x (m), against the concrete's strength.
Punching punching_check(const Rules& rules, double Pw, double q, double x, double t, double b, double d, double fcu, bool circular,
                        PunchingLoadOrder order);

struct ColumnBearing {
    double A1 = 0;                      // cm2, t*b, or t*t for a circular column
    double A2 = 0;                      // m2, L*B
    double fb = 0;                      // N/mm2
    double ratio_root = 0;              // sqrt(A2/(A1/10000))
    double ratio = 0;                   // the root limited to 2
    double fbu = 0;                     // N/mm2
    bool safe = false;                  // fb < fbu
    double As_dowel_computed = 0;       // cm2, only when not safe
    double As_dowel_min = 0;            // cm2, only when not safe: dowel minimum ratio x A1
    bool dowel_minimum_governs = false;
    double As_dowel = 0;                // cm2, only when not safe; not below the minimum
};

ColumnBearing column_bearing(const Rules& rules, double Pw, double t, double b, bool circular, double L, double B, double fcu,
                             double fy);

// Both isolated results carry the punching and bearing figures under the
// same field names; these write them from the shared checks.
template <class Result>
void record_punching(const Punching& punching, Result& r) {
    r.punching_section_beyond_edge = punching.section_beyond_edge;
    r.Ap = punching.Ap;
    r.p = punching.p;
    r.Vp = punching.Vp;
    r.qpu = punching.qpu;
    r.shape_factor = punching.shape_factor;
    r.shape_factor_taken = punching.shape_factor_taken;
    r.shape_factor_limited = punching.shape_factor_limited;
    r.qpcu = punching.qpcu;
    r.punching_safe = punching.safe;
    r.punching_strength = punching.strength;
}

template <class Result>
void record_bearing(const ColumnBearing& bearing, Result& r) {
    r.A1 = bearing.A1;
    r.A2 = bearing.A2;
    r.fb = bearing.fb;
    r.bearing_ratio_root = bearing.ratio_root;
    r.bearing_ratio = bearing.ratio;
    r.fbu = bearing.fbu;
    r.bearing_safe = bearing.safe;
    r.As_dowel_computed = bearing.As_dowel_computed;
    r.As_dowel_min = bearing.As_dowel_min;
    r.dowel_minimum_governs = bearing.dowel_minimum_governs;
    r.As_dowel = bearing.As_dowel;
}

// The RC footing inside the grown PC plan, which projects t1 beyond it on
// every side; each design then applies its own minimum length.
template <class Input, class Result>
void place_rc_inside_pc(const Input& in, Result& r) {
    r.L1 = r.L1_grown;
    r.B1 = r.B1_grown;
    r.L_inside_pc = r.L1 - in.t1 / 50;
    r.B_inside_pc = r.B1 - in.t1 / 50;
    r.L = r.L_inside_pc;
    r.B = r.B_inside_pc;
}

// Depth check and steel of the 1 m strip at the column face, shared by the
// isolated footings: the stop when the run ends here. A slab with no
// cantilever beyond the column face has nothing to design, and a thicker slab
// would not change that.
template <class Outcome, class Input, class Result>
std::optional<Outcome> design_footing_strip(const Rules& rules, const Input& in, Result& r) {
    r.As_min = slab_minimum_steel(rules, 1, r.d, in.fy);
    const SectionDesign section = design_section(rules, r.Mu, 100, r.d, in.fcu, in.fy, r.As_min);
    r.C1 = section.depth_coefficient;
    if (!(r.Mu > 0) || !std::isfinite(r.Mu)) return InputError{};
    if (!section.adequate) {
        if (const std::optional<double> raised = raised_thickness(rules, in.tRC))
            return DepthNotAdequate{DepthSection::Footing, r.C1, in.tRC, *raised, section.failed_limit,
                                    section.neutral_axis_ratio, section.xi_max};
        return InputError{};  // a raise lost in rounding would repeat the same run
    }
    r.xi = section.neutral_axis_ratio;
    r.jf = section.lever_factor;
    r.As_flexure = section.As_flexure;
    r.minimum_steel_governs = r.As_min > r.As_flexure;
    r.As = section.As;
    return std::nullopt;
}

}  // namespace footing
