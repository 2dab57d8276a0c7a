#pragma once
// Flexural design of a rectangular section and the concrete strengths that
// every footing design compares its stresses with (N/mm2).

namespace footing {

struct SectionDesign {
    double depth_coefficient = 0;  // d / sqrt(M*100000/(fcu*b))
    bool adequate = false;         // coefficient not below 2.2
    double neutral_axis_ratio = 0; // at least 0.125
    double lever_factor = 0;       // (1 - 0.4*ratio)/1.15
    double As_flexure = 0;         // cm2, M*100000/(lever_factor*fy*d), before the minimum
    double As = 0;                 // cm2, not below the caller's minimum
};

// M in ton.m, b and d in cm, fcu and fy in kg/cm2, As_min in cm2. A moment,
// width or depth that leaves the coefficient undefined gives a section that
// is not adequate; only `depth_coefficient` is meaningful then.
SectionDesign design_section(double M, double b, double d, double fcu, double fy, double As_min);

double slab_shear_strength(double fcu);

// The column-shape factor of the punching strength as written (0.5 + b/t,
// 1.5 for a circular column) and as taken, limited to 1.
struct PunchingShapeFactor {
    double written = 0;
    double taken = 0;
    bool limited = false;  // the limit lowered the written factor
};
PunchingShapeFactor punching_shape_factor(double t, double b, bool circular);

// 0.315 * (shape factor as taken) * sqrt(fcu/15).
double punching_strength(double t, double b, double fcu, bool circular);
double bearing_stress(double P, double A1);
// sqrt(A2/(A1/10000)) before its limit, A2 in m2 and A1 in cm2.
double bearing_area_root(double A2, double A1);
// The root limited to 2.
double bearing_area_factor(double A2, double A1);
double bearing_strength(double fcu, double factor);
double dowel_steel(double P, double fbu, double A1, double fy);
double dowel_minimum(double A1);

}  // namespace footing
