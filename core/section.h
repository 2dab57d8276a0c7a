#pragma once
// Flexural design of a rectangular section and the concrete strengths that
// every footing design compares its stresses with (N/mm2), under a rule set.
#include "core/actions.h"
#include "core/design_stop.h"
#include "core/rules.h"

namespace footing {

struct SectionDesign {
    double depth_coefficient = 0;  // d / sqrt(M*100000/(fcu*b))
    bool adequate = false;         // coefficient not below the rules' minimum, c/d within its limit
    DepthLimit failed_limit = DepthLimit::DepthCoefficient;  // when not adequate
    double neutral_axis_ratio = 0; // c/d, not below the rules' minimum
    double xi_max = 0;             // the rules' limit of c/d; 0 when the rules set none
    double lever_factor = 0;       // (1 - 0.4*ratio)/gamma_s
    double As_flexure = 0;         // cm2, M*100000/(lever_factor*fy*d), before the minimum
    double As = 0;                 // cm2, not below the caller's minimum
};

// M in ton.m, b and d in cm, fcu and fy in kg/cm2, As_min in cm2. A moment,
// width or depth that leaves the coefficient undefined gives a section that
// is not adequate; only `depth_coefficient` is meaningful then.
SectionDesign design_section(const Rules& rules, double M, double b, double d, double fcu, double fy, double As_min);

// The ductility limit of c/d for steel of yield stress fy (kg/cm2).
double neutral_axis_limit(const Rules& rules, double fy);

// Least steel of a footing slab or strip (cm2): width in m, d in cm, fy in kg/cm2.
double slab_minimum_steel(const Rules& rules, double width_m, double d, double fy);
// Least steel of a beam section (cm2): b and d in cm.
double beam_minimum_steel(const Rules& rules, double b, double d);
// The same for a beam strip width_m metres wide (cm2), d in cm.
double beam_strip_minimum_steel(const Rules& rules, double width_m, double d);

// One-way shear strength of a footing slab without stirrups (N/mm2), fcu in kg/cm2.
double slab_shear_strength(const Rules& rules, double fcu);

// The column-shape factor of the punching strength as written (0.5 + b/t,
// or the circular column's factor) and as taken, limited by the rules.
struct PunchingShapeFactor {
    double written = 0;
    double taken = 0;
    bool limited = false;  // the limit lowered the written factor
};
PunchingShapeFactor punching_shape_factor(const Rules& rules, double t, double b, bool circular);

// Punching strength (N/mm2): coefficient x (shape factor as taken) x sqrt(fcu/gamma_c).
double punching_strength(const Rules& rules, double t, double b, double fcu, bool circular);

// The sides of a critical punching perimeter: an interior column's four, or
// three where the footing's end cuts it.
enum class PunchingSides { Four, Three };

// The term of the punching strength that governs.
enum class PunchingTerm { Shape, Perimeter, Plain, Cap };

// The punching strength with every term the rules form it from (N/mm2).
// Under the shape-factor rule only `shape` and `shape_term` are used.
struct PunchingStrength {
    PunchingShapeFactor shape;  // 0.5 + b/t (classic) or 0.5 + short/long side, as written and taken
    double shape_term = 0;      // coefficient x shape factor x sqrt(fcu/gamma_c)
    double alpha = 0;           // 4 for a four-sided perimeter, 3 for three sides
    double perimeter_term = 0;  // 0.8 (0.2 + alpha d/bo) sqrt(fcu/gamma_c)
    double plain_term = 0;      // coefficient x sqrt(fcu/gamma_c)
    double cap = 0;             // the rules' cap
    PunchingTerm governing = PunchingTerm::Shape;
    double qpcu = 0;

    // Every term a sheet can show is a number (a capped strength can hide an infinite term).
    bool finite() const;
};

// t and b the column sides (cm), fcu kg/cm2, d and bo (the critical
// perimeter) in cm.
PunchingStrength punching_strength_of(const Rules& rules, double t, double b, double fcu, bool circular, double d,
                                      double bo, PunchingSides sides);

// Bearing stress of the column's ultimate load on A1 (cm2), N/mm2.
double bearing_stress(const Actions& column, double A1);
// sqrt(A2/(A1/10000)) before its limit, A2 in m2 and A1 in cm2.
double bearing_area_root(double A2, double A1);
// The root limited by the rules.
double bearing_area_factor(const Rules& rules, double A2, double A1);
// Bearing strength (N/mm2) with the area factor, fcu in kg/cm2.
double bearing_strength(const Rules& rules, double fcu, double factor);
// The stress (kg/cm2) the dowels' steel of yield stress fy (kg/cm2) carries: fy or fy/gamma_s.
double dowel_steel_stress(const Rules& rules, double fy);
// Dowel area (cm2) carrying the column's ultimate load beyond the bearing strength fbu over A1.
double dowel_steel(const Rules& rules, const Actions& column, double fbu, double A1, double fy);
// Least dowel area (cm2) of a column of area A1 (cm2).
double dowel_minimum(const Rules& rules, double A1);

}  // namespace footing
