#pragma once
// Isolated footing under a column load and a moment about the axis across B.
// Two designs share the records: the footing placed off the column on the
// line of the resultant so that the soil stress is uniform, and the footing
// centred under the column with a linearly varying soil stress.
//
// design_uniform_stress_footing(input)    -> InputError | DepthNotAdequate | MomentFootingResult
// design_nonuniform_stress_footing(input) -> InputError | DepthNotAdequate | MomentFootingResult
// moment_bar_choice(result, catalogue position) -> the mesh in another bar
//
// L runs along the moment with the column side t, B across it with b.
#include <optional>
#include <variant>

#include "core/bars.h"
#include "core/design_stop.h"
#include "core/isolated_footing.h"
#include "core/rules.h"
#include "core/section.h"

namespace footing {

struct MomentFootingInput {
    double Mw = 0;     // ton.m, working moment at foundation level
    double Pw = 0;     // ton, working load at foundation level
    double t = 0;      // cm, column side along L (diameter of a circular column)
    double b = 0;      // cm, column side along B (checked but unused when circular)
    double fcu = 0;    // kg/cm2
    double fy = 0;     // kg/cm2
    double qall = 0;   // kg/cm2, allowable soil pressure
    double t1 = 0;     // cm, PC thickness
    double tRC = 0;    // cm, RC thickness
    double cover = 0;  // cm, may be 0
    bool circular = false;
};

// Every value of a completed run, in the order the run finds them. Fields
// marked (uniform) or (non-uniform) stay 0 in the other design.
struct MomentFootingResult {
    double e = 0;  // m, eccentricity Mw/Pw

    // PC blinding, non-uniform stress: the higher working edge pressure
    // Pw/(L1 B1)(1 + 6e/L1) within 10 qall, with the plan near a square.
    double L1_start = 0, B1_start = 0;  // m, 6e + 0.8 and the width that loads it to 10 qall (non-uniform)
    int lengthening_steps = 0;          // L1 grew 0.4 m while shorter than B1 (non-uniform)
    int squaring_steps = 0;             // L1 shrank 0.1 m while over 0.5 m longer than B1 (non-uniform)

    // The PC plan before rounding, raised to whole 5 cm, and grown 5 cm a
    // side at a time: until L1 B1 >= A = RoundEven(Pw/(10 qall), 2) (uniform,
    // as the axial footing), until the edge pressure is within 10 qall
    // (non-uniform, A stays 0).
    PcPlan plan;

    // RC footing inside the blinding, which projects t1 beyond it on every side.
    double L_inside_pc = 0, B_inside_pc = 0;  // m, L1 - t1/50, B1 - t1/50
    bool minimum_length_applied = false;      // 100 L < t: L = RoundUpTo5cm((t + tRC)/100), B and the PC follow

    // Placement for uniform stress: the short projection must reach d/2 + 5 cm (uniform).
    double x_short_first = 0;    // m, (L - t/100)/2 - e of the plan so far
    bool lengthened = false;     // 100 x_short_first < d/2 + 5: L = RoundUpTo5cm((t + 200e + d + 10)/100)
    double B1_from_area = 0;     // m, RoundUpTo5cm(A/L1) of the lengthened plan
    int width_growth_steps = 0;  // B1 grew 5 cm this many times until L1 B1 >= A
    double B_least = 0;          // m, (w + d + 10)/100 with w = b, or t for a circular column
    bool widened = false;        // B < B_least: B = RoundUpTo5cm(B_least)

    double L1 = 0, B1 = 0;              // m, PC sides as built
    double L = 0, B = 0;                // m, RC sides as built
    double t1 = 0, tRC = 0, cover = 0;  // cm, as typed
    double x_long = 0;                  // m, the longer projection beyond the column face: the strip's cantilever
    double x_short = 0;                 // m, the shorter one (non-uniform: both are (L - t/100)/2)

    // Pressures at the column face.
    double qu = 0;   // ton/m2, 1.5 Pw/(L B) (uniform); the mean of q1u and q2u (non-uniform)
    double q1u = 0;  // ton/m2, 1.5 Pw/(L B)(1 + 6e/L) at the high edge (non-uniform)
    double q2u = 0;  // ton/m2, 1.5 Pw/(L B)(1 - 6e/L) at the low edge, negative in tension (non-uniform)
    double qf = 0;   // ton/m2, at the column face (non-uniform)
    double qd = 0;   // ton/m2, taken for one-way shear, d beyond the face (non-uniform)
    // The real distribution (rules with TrapezoidalPressure::RealDistribution):
    // qf, qd and qu (at the column axis) read off it, q2u 0 under partial contact.
    bool partial_contact = false;  // e > L/6: only a triangle of the footing presses on the soil
    double contact_length = 0;     // m, L, or 3 (L/2 - e) under partial contact

    // The 1 m strip at the column face over x_long: d = tRC - cover (known
    // from the start), Mu = qu x_long^2/2 (uniform) or qf x^2/2 + (q1u - qf) x^2/3
    // (non-uniform), its depth and steel As required both ways.
    SlabStrip strip;

    // One-way shear at d/2 from the column face on the long side, under
    // q = qu (uniform) or (q1u + qd)/2 (non-uniform).
    OneWayShear shear;

    // Punching on the perimeter at d/2 from the column faces, under qu.
    Punching punching;

    // Bearing of the column on the footing, and dowels when it fails.
    ColumnBearing bearing;

    // Quantities.
    FootingVolumes volumes;

    // The mesh in 12 mm bars (catalogue position 0).
    MeshBars bars;
};

using MomentFootingOutcome = std::variant<InputError, DepthNotAdequate, MomentFootingResult>;

// The checks of both runs come first: the moment, then every value greater
// than 0, the cover 0 or greater.
MomentFootingOutcome design_uniform_stress_footing(const MomentFootingInput& in, const Rules& rules = classic_rules());
MomentFootingOutcome design_nonuniform_stress_footing(const MomentFootingInput& in, const Rules& rules = classic_rules());

// The mesh of a completed run in the bar at `position` (0..5), from its As,
// L, B, cover and tRC; nothing when that bar gives no showable mesh.
std::optional<MeshBars> moment_bar_choice(const MomentFootingResult& r, int position);

}  // namespace footing
