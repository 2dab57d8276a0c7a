#include "core/section.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace footing {
namespace {

// The rectangular stress block over 0.8 c (intensity: the bearing coefficient x fcu/gamma_c), solved for the
// neutral-axis ratio xi from the depth coefficient C1 (kg/cm2, gamma_c 1.5):
// xi = (2.5 - sqrt(6.25 - 28/C1^2))/2, lever arm d (1 - 0.4 xi).
constexpr double kStressBlockHalfSum = 2.5;
constexpr double kStressBlockSquare = 6.25;
constexpr double kStressBlockMomentTerm = 28;
constexpr double kLeverArmLoss = 0.4;

// ton.m over kg.cm, and per cent of a metre strip.
constexpr double kTonMetreInKgCm = 100000;
constexpr double kCmPerMetre = 100;

// Strength coefficients are written on sqrt(fcu/gamma_c) with fcu in N/mm2.
double strength_root(const Rules& rules, double fcu) { return std::sqrt(fcu / (kKgPerCm2InNPerMm2 * rules.gamma_c)); }

}  // namespace

SectionDesign design_section(const Rules& rules, double M, double b, double d, double fcu, double fy,
                             double As_min) {
    SectionDesign section;
    const double depth_term = M * kTonMetreInKgCm / (fcu * b);
    if (!(depth_term > 0) || !std::isfinite(depth_term)) return section;  // coefficient undefined
    section.depth_coefficient = d / std::sqrt(depth_term);
    if (!(section.depth_coefficient >= rules.min_depth_coefficient)) return section;  // the minimum itself is adequate
    section.adequate = true;
    const double c = section.depth_coefficient;
    section.neutral_axis_ratio =
        (kStressBlockHalfSum - std::sqrt(kStressBlockSquare - kStressBlockMomentTerm / (c * c))) / 2;
    if (section.neutral_axis_ratio < rules.min_neutral_axis_ratio)
        section.neutral_axis_ratio = rules.min_neutral_axis_ratio;
    section.lever_factor = (1 - kLeverArmLoss * section.neutral_axis_ratio) / rules.gamma_s;
    section.As_flexure = M * kTonMetreInKgCm / (section.lever_factor * fy * d);
    section.As = section.As_flexure;
    if (As_min > section.As) section.As = As_min;
    return section;
}

double slab_minimum_steel(const Rules& rules, double width_m, double d) {
    return rules.slab_minimum_steel_ratio * kCmPerMetre * width_m * d;
}

double beam_minimum_steel(const Rules& rules, double b, double d) { return rules.beam_minimum_steel_ratio * b * d; }

double slab_shear_strength(const Rules& rules, double fcu) {
    return rules.slab_shear_coefficient * std::sqrt((fcu / kKgPerCm2InNPerMm2) / rules.gamma_c);
}

PunchingShapeFactor punching_shape_factor(const Rules& rules, double t, double b, bool circular) {
    PunchingShapeFactor factor;
    factor.written = circular ? rules.circular_punching_shape_factor : 0.5 + b / t;
    factor.taken = std::min(factor.written, rules.punching_shape_factor_limit);
    factor.limited = factor.taken < factor.written;
    return factor;
}

double punching_strength(const Rules& rules, double t, double b, double fcu, bool circular) {
    return rules.punching_coefficient * punching_shape_factor(rules, t, b, circular).taken * strength_root(rules, fcu);
}

// 1.5 P ton = 15 P kN over A1 cm2 = 100 A1 mm2.
double bearing_stress(const Rules& rules, double P, double A1) {
    return (kCmPerMetre * rules.load_factor) * P / A1;
}

double bearing_area_root(double A2, double A1) { return std::sqrt(A2 / (A1 / 10000)); }

double bearing_area_factor(const Rules& rules, double A2, double A1) {
    const double factor = bearing_area_root(A2, A1);
    return factor > rules.bearing_root_limit ? rules.bearing_root_limit : factor;
}

double bearing_strength(const Rules& rules, double fcu, double factor) {
    return rules.bearing_coefficient * fcu / (kKgPerCm2InNPerMm2 * rules.gamma_c) * factor;
}

// (Pu in N - fbu A1 in N) over fy in N/mm2, in cm2.
double dowel_steel(const Rules& rules, double P, double fbu, double A1, double fy) {
    return RoundEven((10000 * rules.load_factor * P - 100 * fbu * A1) / (10 * fy), 2);
}

double dowel_minimum(const Rules& rules, double A1) { return rules.dowel_minimum_ratio * A1; }

}  // namespace footing
