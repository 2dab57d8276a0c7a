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
    const double c = section.depth_coefficient;
    section.neutral_axis_ratio =
        (kStressBlockHalfSum - std::sqrt(kStressBlockSquare - kStressBlockMomentTerm / (c * c))) / 2;
    if (rules.limit_neutral_axis) {
        section.xi_max = neutral_axis_limit(rules, fy);
        if (!(section.neutral_axis_ratio <= section.xi_max)) {
            section.failed_limit = DepthLimit::NeutralAxis;
            return section;
        }
    }
    section.adequate = true;
    if (section.neutral_axis_ratio < rules.min_neutral_axis_ratio)
        section.neutral_axis_ratio = rules.min_neutral_axis_ratio;
    section.lever_factor = (1 - kLeverArmLoss * section.neutral_axis_ratio) / rules.gamma_s;
    section.As_flexure = M * kTonMetreInKgCm / (section.lever_factor * fy * d);
    section.As = section.As_flexure;
    if (As_min > section.As) section.As = As_min;
    return section;
}

double neutral_axis_limit(const Rules& rules, double fy) {
    return rules.neutral_axis_limit_fraction * rules.neutral_axis_strain_term /
           (rules.neutral_axis_strain_term + fy / kKgPerCm2InNPerMm2 / rules.gamma_s);
}

double slab_minimum_steel(const Rules& rules, double width_m, double d, double fy) {
    double ratio = rules.slab_minimum_steel_ratio;
    if (rules.slab_minimum_yield_term > 0) ratio = std::max(rules.slab_minimum_yield_term / (fy / kKgPerCm2InNPerMm2), ratio);
    return ratio * kCmPerMetre * width_m * d;
}

double beam_minimum_steel(const Rules& rules, double b, double d) { return rules.beam_minimum_steel_ratio * b * d; }

double beam_strip_minimum_steel(const Rules& rules, double width_m, double d) {
    return rules.beam_minimum_steel_ratio * kCmPerMetre * width_m * d;
}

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

PunchingStrength punching_strength_of(const Rules& rules, double t, double b, double fcu, bool circular, double d,
                                      double bo, PunchingSides sides) {
    PunchingStrength strength;
    if (rules.punching_rule == PunchingRule::ShapeFactor) {
        strength.shape = punching_shape_factor(rules, t, b, circular);
        strength.shape_term = punching_strength(rules, t, b, fcu, circular);
        strength.qpcu = strength.shape_term;
        return strength;
    }
    const double root = strength_root(rules, fcu);
    // The shorter over the longer column side, whichever way they were typed.
    const double side_ratio = circular ? 1 : std::min(t, b) / std::max(t, b);
    strength.shape.written = rules.punching_shape_base + side_ratio;
    strength.shape.taken = std::min(strength.shape.written, rules.punching_shape_factor_limit);
    strength.shape.limited = strength.shape.taken < strength.shape.written;
    strength.shape_term = rules.punching_coefficient * strength.shape.taken * root;
    strength.alpha = sides == PunchingSides::Four ? rules.punching_alpha_four_sided : rules.punching_alpha_three_sided;
    strength.perimeter_term =
        rules.punching_perimeter_coefficient * (rules.punching_perimeter_base + strength.alpha * d / bo) * root;
    strength.plain_term = rules.punching_coefficient * root;
    strength.cap = rules.punching_stress_cap;
    // The plain term first, so a shape term equal to it does not claim to govern.
    strength.qpcu = strength.plain_term;
    strength.governing = PunchingTerm::Plain;
    const auto take_if_lower = [&](double term, PunchingTerm name) {
        if (term < strength.qpcu) {
            strength.qpcu = term;
            strength.governing = name;
        }
    };
    take_if_lower(strength.shape_term, PunchingTerm::Shape);
    // A perimeter past the footing's edge has no perimeter term (the design takes no punching there).
    if (bo > 0) take_if_lower(strength.perimeter_term, PunchingTerm::Perimeter);
    else strength.perimeter_term = 0;
    take_if_lower(strength.cap, PunchingTerm::Cap);
    return strength;
}

bool PunchingStrength::finite() const {
    return std::isfinite(shape.written) && std::isfinite(shape_term) && std::isfinite(perimeter_term) &&
           std::isfinite(plain_term) && std::isfinite(qpcu);
}

// Pu in 100 N over A1 cm2 = 100 A1 mm2.
double bearing_stress(const Actions& column, double A1) { return column.Pu_hN / A1; }

double bearing_area_root(double A2, double A1) { return std::sqrt(A2 / (A1 / 10000)); }

double bearing_area_factor(const Rules& rules, double A2, double A1) {
    const double factor = bearing_area_root(A2, A1);
    return factor > rules.bearing_root_limit ? rules.bearing_root_limit : factor;
}

double bearing_strength(const Rules& rules, double fcu, double factor) {
    return rules.bearing_coefficient * fcu / (kKgPerCm2InNPerMm2 * rules.gamma_c) * factor;
}

double dowel_steel_stress(const Rules& rules, double fy) {
    return rules.dowel_steel_stress == DowelSteelStress::Design ? fy / rules.gamma_s : fy;
}

// (Pu in N - fbu A1 in N) over the dowels' steel stress in N/mm2, in cm2.
double dowel_steel(const Rules& rules, const Actions& column, double fbu, double A1, double fy) {
    return RoundEven((column.Pu_N - 100 * fbu * A1) / (10 * dowel_steel_stress(rules, fy)), 2);
}

double dowel_minimum(const Rules& rules, double A1) { return rules.dowel_minimum_ratio * A1; }

}  // namespace footing
