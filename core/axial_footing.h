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
#include "core/isolated_footing.h"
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

// Every value of a completed run, in the order the run finds them: the
// shared steps as their records, the axial footing's own figures flat.
struct AxialFootingResult {
    // PC blinding on the allowable soil pressure: A = RoundEven(Pw/(10 qall), 2),
    // sides sqrt(A) -+ (t - b)/200 raised to whole 5 cm and grown until L1 B1 >= A.
    PcPlan plan;

    // RC footing inside the blinding, which projects t1 beyond it on every side.
    double L_inside_pc = 0, B_inside_pc = 0;  // m, L1 - t1/50, B1 - t1/50
    bool minimum_size_applied = false;        // 100 L < t + tRC: L = column + slab, B and the PC follow
    double L1 = 0, B1 = 0;                    // m, PC sides as built
    double L = 0, B = 0;                      // m, RC sides as built
    double t1 = 0, tRC = 0, cover = 0;        // cm, as typed

    // Bending of a 1 m strip at the column face, the same both ways.
    double qu = 0;    // ton/m2, ultimate pressure 1.5 Pw/(L B)
    double x = 0;     // m, cantilever beyond the column face, (L - t/100)/2
    SlabStrip strip;  // Mu = qu x^2/2, d = tRC - cover, As_min = 0.15 d, As required both ways

    // One-way shear at d/2 from the column face under qu.
    OneWayShear shear;

    // Punching on the perimeter at d/2 from the column faces:
    // Ap = (t + d)(b + d), or 22 r^2/7 with r = (t + d)/2; Vp = 1.5 Pw - qu Ap/10000.
    Punching punching;

    // Bearing of the column on the footing, and dowels when it fails.
    ColumnBearing bearing;

    // Quantities.
    FootingVolumes volumes;

    // The mesh in 12 mm bars (catalogue position 0).
    MeshBars bars;
};

using AxialFootingOutcome = std::variant<InputError, DepthNotAdequate, AxialFootingResult>;

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in, const Rules& rules = classic_rules());

// The mesh of a completed run in the bar at `position` (0..5), from its As,
// L, B, cover and tRC; nothing when that bar gives no showable mesh.
std::optional<MeshBars> axial_bar_choice(const AxialFootingResult& r, int position);

}  // namespace footing
