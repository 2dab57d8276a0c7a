#include "core/section.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace footing {

SectionDesign design_section(double M, double b, double d, double fcu, double fy, double As_min) {
    SectionDesign section;
    const double depth_term = M * 100000 / (fcu * b);
    if (!(depth_term > 0) || !std::isfinite(depth_term)) return section;  // coefficient undefined
    section.depth_coefficient = d / std::sqrt(depth_term);
    if (!(section.depth_coefficient >= 2.2)) return section;  // exactly 2.2 is adequate
    section.adequate = true;
    const double c = section.depth_coefficient;
    section.neutral_axis_ratio = (2.5 - std::sqrt(6.25 - 28 / (c * c))) / 2;
    if (section.neutral_axis_ratio < 0.125) section.neutral_axis_ratio = 0.125;
    section.lever_factor = (1 - 0.4 * section.neutral_axis_ratio) / 1.15;
    section.As_flexure = M * 100000 / (section.lever_factor * fy * d);
    section.As = section.As_flexure;
    if (As_min > section.As) section.As = As_min;
    return section;
}

double slab_shear_strength(double fcu) { return 0.24 * std::sqrt((fcu / 10) / 1.5); }

// The code takes the punching strength as the least of its expressions, one
// of which is 0.316*sqrt(fcu/gc) alone: the column-shape factor
// (0.5 + short side / long side) never raises the strength above it.
constexpr double kPunchingShapeFactorLimit = 1.0;
// The factor a circular column's strength is written with.
constexpr double kCircularPunchingShapeFactor = 1.5;

PunchingShapeFactor punching_shape_factor(double t, double b, bool circular) {
    PunchingShapeFactor factor;
    factor.written = circular ? kCircularPunchingShapeFactor : 0.5 + b / t;
    factor.taken = std::min(factor.written, kPunchingShapeFactorLimit);
    factor.limited = factor.taken < factor.written;
    return factor;
}

double punching_strength(double t, double b, double fcu, bool circular) {
    return 0.315 * punching_shape_factor(t, b, circular).taken * std::sqrt(fcu / 15);
}

double bearing_stress(double P, double A1) { return 150 * P / A1; }

double bearing_area_root(double A2, double A1) { return std::sqrt(A2 / (A1 / 10000)); }

double bearing_area_factor(double A2, double A1) {
    const double factor = bearing_area_root(A2, A1);
    return factor > 2 ? 2 : factor;
}

double bearing_strength(double fcu, double factor) { return 0.67 * fcu / 15 * factor; }

double dowel_steel(double P, double fbu, double A1, double fy) {
    return RoundEven((15000 * P - 100 * fbu * A1) / (10 * fy), 2);
}

double dowel_minimum(double A1) { return 0.005 * A1; }

}  // namespace footing
