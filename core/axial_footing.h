#pragma once
// Isolated footing under a concentric column load: PC blinding sized on the
// allowable soil pressure, RC slab checked in bending, one-way shear,
// punching and bearing, with quantities and 12 mm bars.
#include <string>
#include <variant>

#include "core/bars.h"

namespace footing {

struct AxialFootingInput {
    double Pw = 0;     // ton, working load at foundation level
    double t = 0;      // cm, column side along L (diameter of a circular column)
    double b = 0;      // cm, column side along B (checked but unused when circular)
    double fcu = 0;    // kg/cm2
    double fy = 0;     // kg/cm2
    double qall = 0;   // kg/cm2
    double t1 = 0;     // cm, PC thickness
    double tRC = 0;    // cm, RC thickness
    double cover = 0;  // cm, may be 0
    bool circular = false;
};

struct AxialFootingResult {
    double A = 0;             // m2, required PC area
    double L1 = 0, B1 = 0;    // m, PC sides
    double L = 0, B = 0;      // m, RC sides
    double t1 = 0, tRC = 0;   // cm, thicknesses as typed
    double x = 0;             // m, cantilever beyond the column face
    double qu = 0;            // ton/m2
    double Mu = 0;            // ton.m/m
    double d = 0;             // cm
    double C1 = 0;            // depth coefficient
    double w = 0;             // neutral-axis ratio
    double jf = 0;            // lever factor
    double As_req = 0;        // cm2/m, both directions
    double V_pc = 0, V_rc = 0;  // m3
    double qsu = 0, qcu = 0;    // N/mm2
    double qpu = 0, qpcu = 0;   // N/mm2
    double fb = 0, fbu = 0;     // N/mm2
    bool bearing_safe = false;
    double As_dowel = 0;        // cm2, only when bearing is not safe
    double cover = 0;           // cm
    FootingBars bars;           // 12 mm bars
    double weight = 0;          // kg
};

struct AxialInputError {};

// The assumed RC thickness is too small; the next run should use `raised_tRC`.
struct AxialDepthUnsafe {
    double raised_tRC = 0;
};

using AxialFootingOutcome = std::variant<AxialInputError, AxialDepthUnsafe, AxialFootingResult>;

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in);

// The verdict texts of the checks as the screen shows them.
const char* shear_verdict(const AxialFootingResult& r);
const char* punching_verdict(const AxialFootingResult& r);
std::string bearing_verdict(const AxialFootingResult& r);

}  // namespace footing
