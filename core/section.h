#pragma once
// Flexural design of a rectangular section and the concrete strengths that
// every footing design compares its stresses with (N/mm2).

namespace footing {

struct SectionDesign {
    double depth_coefficient = 0;  // d / sqrt(M*100000/(fcu*b))
    bool adequate = false;         // coefficient not below 2.2
    double neutral_axis_ratio = 0; // at least 0.125
    double lever_factor = 0;       // (1 - 0.4*ratio)/1.15
    double As = 0;                 // cm2, not below the caller's minimum
};

// M in ton.m, b and d in cm, fcu and fy in kg/cm2, As_min in cm2. A moment,
// width or depth that leaves the coefficient undefined gives a section that
// is not adequate; only `depth_coefficient` is meaningful then.
SectionDesign design_section(double M, double b, double d, double fcu, double fy, double As_min);

double slab_shear_strength(double fcu);
double punching_strength(double t, double b, double fcu, bool circular);
double bearing_stress(double P, double A1);
double bearing_area_factor(double A2, double A1);
double bearing_strength(double fcu, double factor);
double dowel_steel(double P, double fbu, double A1, double fy);
double dowel_minimum(double A1);

}  // namespace footing
