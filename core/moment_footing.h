#pragma once
// Isolated footing under a column load and a moment about the axis across B.
// Two designs share the records: the footing placed off the column on the
// line of the resultant so the soil stress is uniform, and the footing
// centred under the column with a linearly varying soil stress.
#include <string>

#include "core/bars.h"

namespace footing {

struct MomentFootingInput {
    double Mw = 0;     // ton.m, working moment at foundation level
    double Pw = 0;     // ton, working load at foundation level
    double t = 0;      // cm, column side along L (diameter of a circular column)
    double b = 0;      // cm, column side along B (checked but unused when circular)
    double Fcu = 0;    // kg/cm2
    double Fy = 0;     // kg/cm2
    double qall = 0;   // kg/cm2
    double t1 = 0;     // cm, PC thickness
    double tRC = 0;    // cm, RC thickness
    double cover = 0;  // cm, may be 0
    bool circular = false;
};

enum class MomentFootingOutcome {
    Completed,
    InputError,    // the input check failed, or the inputs drive the footing out of shape
    DepthFailure,  // C1 < 2.2: the next run should use raised_tRC
};

struct MomentFootingResult {
    MomentFootingOutcome outcome = MomentFootingOutcome::InputError;
    double raised_tRC = 0;           // cm, on a depth failure only
    double A = 0;                    // m2, required plan area
    double L1 = 0, B1 = 0;           // m, PC blinding
    double L = 0, B = 0;             // m, RC footing
    double t1 = 0, tRC = 0;          // cm, thicknesses as typed
    double cover = 0;                // cm
    double e = 0;                    // m, Mw/Pw
    double x_long = 0, x_short = 0;  // m, projections beyond the column faces along L
    double qu = 0;                   // ton/m2 (the mean of the edge pressures when non-uniform)
    double q1u = 0, q2u = 0;         // ton/m2, edge pressures (non-uniform only)
    double qf = 0, qd = 0;           // ton/m2, at the column face and for shear (non-uniform only)
    double Mu = 0;                   // ton.m/m at the column face
    double d = 0;                    // cm, effective depth
    double C1 = 0;                   // depth coefficient
    double xi = 0;                   // neutral-axis ratio, at least 0.125
    double As = 0;                   // cm2/m, both directions
    double qsu = 0, qcu = 0;         // N/mm2
    double qpu = 0, qpcu = 0;        // N/mm2
    double fb = 0, fbu = 0;          // N/mm2
    bool bearing_safe = false;
    double As_dowel = 0;             // cm2, only when bearing is not safe
    FootingBars bars;                // 12 mm bars
    double W = 0;                    // kg
    double V_pc = 0, V_rc = 0;       // m3
    // The two projections as the sketch shows them: the long one to 2
    // decimals, the short one as the rest of the cantilever length.
    double shown_x_long = 0, shown_x_short = 0;
};

// Kept by a screen between events for its bar choice.
struct MomentFootingState {
    double As = 0;     // cm2/m, unrounded
    double B = 0;      // m
    double L = 0;      // m
    double cover = 0;  // cm
    double tRC = 0;    // cm
    bool DesignValid = false;
};

// The moment first, every value greater than 0, the cover 0 or greater.
bool check_moment_inputs(const MomentFootingInput& in);

// Both runs set state.DesignValid false at once and true only when they
// complete; cover and tRC are kept once the inputs pass the check.
MomentFootingResult design_uniform_stress_footing(const MomentFootingInput& in, MomentFootingState& state);
MomentFootingResult design_nonuniform_stress_footing(const MomentFootingInput& in, MomentFootingState& state);

// The verdict texts of the checks as the screens show them.
const char* shear_verdict(const MomentFootingResult& r);
const char* punching_verdict(const MomentFootingResult& r);
std::string bearing_verdict(const MomentFootingResult& r);

}  // namespace footing
