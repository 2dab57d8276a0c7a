#pragma once
// Isolated footing under a concentric column load: a PC blinding sized on
// the allowable soil pressure, the RC slab inside it checked in bending,
// one-way shear, punching and bearing, with quantities and a 12 mm mesh.
//
// design_axial_footing(input) -> InputError | DepthNotAdequate | AxialFootingResult
// axial_bar_choice(result, catalogue position) -> the mesh in another bar
#include <optional>
#include <variant>

#include "core/bars.h"
#include "core/design_stop.h"
#include "core/rules.h"
#include "core/section.h"

namespace footing {

struct AxialFootingInput {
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

// Every value of a completed run, in the order the run finds them.
struct AxialFootingResult {
    // PC blinding on the allowable soil pressure.
    double A = 0;                           // m2, RoundEven(Pw/(10 qall), 2)
    double L1_first = 0, B1_first = 0;      // m, sqrt(A) -+ (t - b)/200: equal projections beyond the column
    double L1_rounded = 0, B1_rounded = 0;  // m, raised to whole 5 cm
    int plan_growth_steps = 0;              // both sides grew 5 cm this many times until L1 B1 >= A
    double L1_grown = 0, B1_grown = 0;      // m, the plan that carries A

    // RC footing inside the blinding, which projects t1 beyond it on every side.
    double L_inside_pc = 0, B_inside_pc = 0;  // m, L1 - t1/50, B1 - t1/50
    bool minimum_size_applied = false;        // 100 L < t + tRC: L = column + slab, B and the PC follow
    double L1 = 0, B1 = 0;                    // m, PC sides as built
    double L = 0, B = 0;                      // m, RC sides as built
    double t1 = 0, tRC = 0, cover = 0;        // cm, as typed

    // Bending of a 1 m strip at the column face, the same both ways.
    double qu = 0;                        // ton/m2, ultimate pressure 1.5 Pw/(L B)
    double x = 0;                         // m, cantilever beyond the column face, (L - t/100)/2
    double Mu = 0;                        // ton.m/m, qu x^2/2
    double d = 0;                         // cm, tRC - cover
    double C1 = 0;                        // depth coefficient d/sqrt(1000 Mu/fcu), at least 2.2
    double xi = 0;                        // neutral-axis ratio, not below 0.125
    double jf = 0;                        // lever factor (1 - 0.4 xi)/1.15
    double As_flexure = 0;                // cm2/m, 100000 Mu/(jf fy d)
    double As_min = 0;                    // cm2/m, 0.15 d
    bool minimum_steel_governs = false;   // As_min > As_flexure
    double As = 0;                        // cm2/m, required both ways

    // One-way shear at d/2 from the column face.
    bool shear_section_beyond_edge = false;  // x - d/200 <= 0: qsu taken as 0
    double Qu = 0;                           // ton/m, qu (x - d/200)
    double qsu = 0;                          // N/mm2
    double qcu = 0;                          // N/mm2, 0.24 sqrt(fcu/10/1.5)
    bool shear_safe = false;                 // qsu < qcu

    // Punching on the perimeter at d/2 from the column faces.
    bool punching_section_beyond_edge = false;  // x - d/200 <= 0: qpu taken as 0
    double Ap = 0;                              // cm2, (t + d)(b + d), or 22 r^2/7 with r = (t + d)/2
    double p = 0;                               // cm, 2((t + d) + (b + d)), or 44 r/7
    double Vp = 0;                              // ton, 1.5 Pw - qu Ap/10000
    double qpu = 0;                             // N/mm2, 10 Vp/(p d/10000)/1000
    double shape_factor = 0;                    // 0.5 + b/t, or 1.5 for a circular column, as written
    double shape_factor_taken = 0;              // limited to 1
    bool shape_factor_limited = false;          // the limit lowered the written factor
    double qpcu = 0;                            // N/mm2, punching coefficient x factor x sqrt(fcu/10/gamma_c)
    bool punching_safe = false;                 // qpu < qpcu
    PunchingStrength punching_strength;         // the terms of qpcu and the one that governs

    // Bearing of the column on the footing, and dowels when it fails.
    double A1 = 0;                       // cm2, t b, or t t for a circular column
    double A2 = 0;                       // m2, L B
    double fb = 0;                       // N/mm2, 150 Pw/A1
    double bearing_ratio_root = 0;       // sqrt(A2/(A1/10000))
    double bearing_ratio = 0;            // the root limited to 2
    double fbu = 0;                      // N/mm2, bearing coefficient x fcu/10/gamma_c x ratio
    bool bearing_safe = false;           // fb < fbu
    double As_dowel_computed = 0;        // cm2, RoundEven((15000 Pw - 100 fbu A1)/(10 fy), 2); 0 when safe
    double As_dowel_min = 0;             // cm2, dowel minimum ratio x A1; 0 when safe
    bool dowel_minimum_governs = false;  // As_dowel_computed < As_dowel_min
    double As_dowel = 0;                 // cm2, the dowels taken; 0 when safe

    // Quantities.
    double V_pc = 0;  // m3, RoundEven(t1 B1 L1/100, 3)
    double V_rc = 0;  // m3, RoundEven(tRC B L/100, 3)

    // The mesh in 12 mm bars (catalogue position 0).
    MeshBars bars;
};

using AxialFootingOutcome = std::variant<InputError, DepthNotAdequate, AxialFootingResult>;

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in, const Rules& rules = classic_rules());

// The mesh of a completed run in the bar at `position` (0..5), from its As,
// L, B, cover and tRC; nothing when that bar gives no showable mesh.
std::optional<MeshBars> axial_bar_choice(const AxialFootingResult& r, int position);

}  // namespace footing
