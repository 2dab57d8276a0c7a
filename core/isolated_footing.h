#pragma once
// The steps the isolated footings share: the PC blinding sized on the
// allowable pressure, the 1 m strip designed in bending, the one-way shear
// and punching stresses, the column bearing with its dowels and the concrete
// volumes. Each is a record its results hold as it was found
// (core/axial_footing.h, core/moment_footing.h); the strap's footings hold
// the one-way shear too.
#include <optional>
#include <variant>

#include "core/actions.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "core/rules.h"
#include "core/section.h"

namespace footing {

// The inputs the axial and moment footings share, as a user types them.
struct IsolatedInput {
    double Pw, t, b, fcu, fy, qall, t1, tRC, cover;
    bool circular;
};

// The shared inputs of an axial or a moment footing's input record.
template <class Input>
IsolatedInput isolated_input(const Input& in) {
    return {in.Pw, in.t, in.b, in.fcu, in.fy, in.qall, in.t1, in.tRC, in.cover, in.circular};
}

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

    // Every size a sheet shows is a number.
    bool finite() const;
};

// A = RoundEven(Pw/(10*qall), 2); sides projecting equally beyond both
// column faces, raised to 5 cm steps, then both grown until they carry A.
// Empty when the area is not a number or the growth does not end.
std::optional<PcPlan> pc_plan_on_allowable_pressure(const Rules& rules, double Pw, double qall, double t, double b, bool circular);

// A side of the RC footing inside a PC side (m) that projects t1 (cm) beyond
// it at both ends: pc_side - t1/50.
double rc_side_inside_pc(double pc_side, double t1);

// A footing's sides (m): the PC blinding L1 x B1 and the RC footing L x B on it.
struct FootingSides {
    double L1 = 0, B1 = 0, L = 0, B = 0;
};

// The least RC footing a design puts under its column: when 100 times the
// length inside the PC falls below `below_cm`, the RC footing is L x B (m).
struct MinimumFooting {
    double below_cm = 0;
    double L = 0, B = 0;
};

// The RC footing placed inside the PC plan, t1 (cm) in from it on every side.
struct RcPlacement {
    double L_inside_pc = 0, B_inside_pc = 0;  // m, L1 - t1/50, B1 - t1/50
    bool minimum_applied = false;             // the inside length was short of the minimum
    FootingSides sides;                       // as built: the plan, or the minimum with its PC t1 beyond it
};

// The RC footing inside `plan`; a footing short of the minimum takes the
// minimum's sides, its PC grows to t1 beyond them on every side, and under a
// circular column it is square on its length.
RcPlacement place_rc_inside_pc(const PcPlan& plan, double t1, bool circular, const MinimumFooting& minimum);

// The footing must reach past the column face on the side of a projection
// (m): a negative one means a footing side shorter than the column side it
// carries, with the checks' sections off the footing.
bool projection_reaches_past_column(double projection);

// A 1 m strip of slab at the column face, designed in bending.
struct SlabStrip {
    double Mu = 0;                       // ton.m/m, moment at the column face
    double d = 0;                        // cm, effective depth tRC - cover
    double As_min = 0;                   // cm2/m, the slab minimum
    SectionDesign section;               // C1, neutral-axis ratio, lever factor, As_flexure and As (not below As_min)
    bool minimum_steel_governs = false;  // As_min > As_flexure

    // Every figure a sheet shows is a number.
    bool finite() const;
};

// Why a strip's design ends the run: no moment to design for, or a slab too
// shallow, with the raised thickness for the next run.
using StripStop = std::variant<InputError, DepthNotAdequate>;

// Depth check and steel of a strip whose Mu and d are set, in a slab tRC
// thick: the stop when the run ends here. A slab with no cantilever beyond
// the column face has nothing to design, and a thicker slab would not
// change that.
std::optional<StripStop> design_slab_strip(const Rules& rules, SlabStrip& strip, double fcu, double fy, double tRC);

// A design's outcome from the stop of its strip.
template <class Outcome>
Outcome strip_stop_outcome(const StripStop& stop) {
    return std::visit([](const auto& reason) -> Outcome { return reason; }, stop);
}

struct OneWayShear {
    bool section_beyond_edge = false;  // the section at d/2 from the face lies off the cantilever
    double q = 0;                      // ton/m2, pressure taken on the strip beyond that section
    double Qu = 0;                     // ton/m, shear force per metre width at that section
    double qsu = 0;                    // N/mm2, 0 when the section lies off the cantilever
    double qcu = 0;                    // N/mm2, the slab's shear strength without stirrups
    bool safe = false;                 // qsu < qcu

    // Every figure a sheet shows is a number.
    bool finite() const;
};

// One-way shear at d/2 from the column face of a cantilever x (m) under the
// pressure q (ton/m2) on the strip beyond that section: Qu = q*(x - d/200),
// qsu = Qu/(d/100)/100, against the slab's strength for fcu (kg/cm2).
OneWayShear one_way_shear(const Rules& rules, double q, double x, double d, double fcu);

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
    double qpcu = 0;                   // N/mm2
    bool safe = false;                 // qpu < qpcu
    PunchingStrength strength;         // every term the strength is formed from, the shape factor too

    // Every figure a sheet shows is a number (a capped strength can hide an infinite term).
    bool finite() const;
};

// Punching on the perimeter at d/2 from the column faces under the column's
// ultimate load less the pressure q (ton/m2) inside the perimeter, on a
// cantilever x (m), against the concrete's strength.
Punching punching_check(const Rules& rules, const Actions& column, double q, double x, double t, double b, double d,
                        double fcu, bool circular, PunchingLoadOrder order);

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
    // What the dowels as bars and the bearing with them are worked from.
    double perimeter = 0;               // cm, the column's, round which the dowels stand
    bool circular = false;
    double Pu = 0;                      // kN, the column's ultimate load
    double fy_dowel = 0;                // kg/cm2, the stress the dowels are sized with

    // Every figure a sheet shows is a number.
    bool finite() const;
};

// Bearing of a column t x b (cm; t across a circular one) on a footing L x B
// (m), and its dowels when the concrete alone fails.
ColumnBearing column_bearing(const Rules& rules, const Actions& column, double t, double b, bool circular, double L,
                             double B, double fcu, double fy);

// Concrete volumes of a footing on its blinding.
struct FootingVolumes {
    double V_pc = 0;  // m3, RoundEven(t1 L1 B1/100, 3)
    double V_rc = 0;  // m3, RoundEven(tRC L B/100, 3)

    bool finite() const;
};

// Sides in m, thicknesses in cm.
FootingVolumes footing_volumes(double L1, double B1, double t1, double L, double B, double tRC);

// What an isolated run finds once its strip is designed.
struct FootingChecks {
    OneWayShear shear;
    Punching punching;
    ColumnBearing bearing;
    FootingVolumes volumes;
    MeshBars bars;  // the mesh in 12 mm bars (catalogue position 0)
};

// The steps every isolated run ends with, on the footing as built and the
// strip's cantilever x (m): one-way shear under `shear_pressure` and
// punching under qu (ton/m2), the column's bearing, the volumes, and the mesh
// in 12 mm bars, which gives the largest counts, so every later bar choice's
// counts fit too. Nothing when that mesh cannot be shown.
std::optional<FootingChecks> check_isolated_footing(const Rules& rules, const IsolatedInput& in,
                                                    const Actions& column, const FootingSides& sides,
                                                    const SlabStrip& strip, double x, double qu, double shear_pressure,
                                                    PunchingLoadOrder order);

// An axial or moment run completed with its checks: the input error when
// there are none, or when a figure the sheet shows is not a number (inputs
// that pass the check can still overflow one).
template <class Outcome, class Result>
Outcome complete_isolated_run(Result& r, const std::optional<FootingChecks>& checks,
                              bool (*is_finite)(const Result&)) {
    if (!checks) return InputError{};
    r.shear = checks->shear;
    r.punching = checks->punching;
    r.bearing = checks->bearing;
    r.volumes = checks->volumes;
    r.bars = checks->bars;
    if (!is_finite(r)) return InputError{};
    return r;
}

}  // namespace footing
