/*
 * Builds the sheet texts and rows whose wording depends on the rule set, taking every coefficient
 * from the `Rules` record. Small helpers turn coefficients into formula strings and matching
 * substituted-number strings. Two adders write rows straight into a `SheetSection`. The ductility
 * adder makes a check with a verdict or a reference-only step, depending on `limit_neutral_axis`.
 * The punching adder writes four rows in a fixed order: shape, perimeter and plain terms, then the
 * governing strength, each named with the caller's prefix.
 */
#include "sheet/rule_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sheet/sheet_text.h"

namespace footing::rule_rows {
namespace {

std::string S(double x) { return ShortNumber(x); }
std::string F(double x, int decimals = 3) { return FixedNumber(x, decimals); }

// A yield term of zero or less selects the classic form, where the least steel is a plain multiple
// of d.
bool has_yield_term(const Rules& rules) { return rules.slab_minimum_yield_term > 0; }

// The steel ratio written per metre of strip: 0.0015 of b d with b 100 cm is 0.15·d.
constexpr double kCmPerMetre = 100;

// A factor as written: a simple fraction in brackets, "(2/3)", else its number.
std::string fraction_text(double value) {
    // Whole numbers print bare. Otherwise denominators 2 to 12 are tried in turn, and the first
    // that makes value·denominator whole within 1e-9 wins, so 0.75 gives (3/4) at denominator 4
    // rather than (6/8). A value none of them fits, like 0.1234, falls back to its short number.
    if (value == std::round(value)) return S(value);
    for (int denominator = 2; denominator <= 12; ++denominator) {
        const double numerator = std::round(value * denominator);
        if (std::abs(value * denominator - numerator) < 1e-9)
            return "(" + S(numerator) + "/" + std::to_string(denominator) + ")";
    }
    return S(value);
}

}  // namespace

// The divisor is the unit factor times γc, so the root reads fcu in kg/cm² as fcu/γc in N/mm².
std::string strength_divisor(const Rules& rules) { return S(kKgPerCm2InNPerMm2 * rules.gamma_c); }

std::string slab_shear_formula(const Rules& rules) {
    return S(rules.slab_shear_coefficient) + "·√(fcu/" + strength_divisor(rules) + ")";
}

std::string slab_shear_numbers(const Rules& rules, double fcu) {
    return fill("{} × √({} / {})", {S(rules.slab_shear_coefficient), S(fcu), strength_divisor(rules)});
}

std::string slab_minimum_formula(const Rules& rules, const std::string& symbol) {
    // The classic form folds the ratio and the 100 cm strip into one coefficient, so 0.0015 × 100
    // is written as 0.15·d.
    if (!has_yield_term(rules)) return symbol + " = " + S(rules.slab_minimum_steel_ratio * kCmPerMetre) + "·d";
    return symbol + " = max(" + S(rules.slab_minimum_yield_term) + "/fy, " + S(rules.slab_minimum_steel_ratio) + ")·" +
           S(kCmPerMetre) + "·d, fy in N/mm²";
}

std::string slab_minimum_numbers(const Rules& rules, double d, double fy) {
    if (!has_yield_term(rules)) return fill("{} × {}", {S(rules.slab_minimum_steel_ratio * kCmPerMetre), S(d)});
    // fy arrives in kg/cm² and is divided by the unit factor, so the yield term reads it in N/mm²
    // as the formula text states.
    return fill("max({} / {}, {}) × {} × {}", {S(rules.slab_minimum_yield_term), S(fy / kKgPerCm2InNPerMm2),
                                                S(rules.slab_minimum_steel_ratio), S(kCmPerMetre), S(d)});
}

std::string depth_limit(const Rules& rules) { return S(rules.min_depth_coefficient); }

std::string neutral_axis_minimum(const Rules& rules) { return S(rules.min_neutral_axis_ratio); }

void add_ductility(SheetSection& s, const Rules& rules, double xi, double fy) {
    // The limit comes from neutral_axis_limit, while the formula text is rebuilt from the fraction
    // and strain term, so the printed numbers follow the active rule set.
    const double limit = neutral_axis_limit(rules, fy);
    const std::string fraction = fraction_text(rules.neutral_axis_limit_fraction);
    const std::string formula = "ξ = c/d ≤ " + fraction + "·" + S(rules.neutral_axis_strain_term) + "/(" +
                                S(rules.neutral_axis_strain_term) + " + fy/γs)";
    const std::string numbers = fill(fraction + " × {} / ({} + {} / {})",
                                     {S(rules.neutral_axis_strain_term), S(rules.neutral_axis_strain_term),
                                      S(fy / kKgPerCm2InNPerMm2), S(rules.gamma_s)});
    const std::string comparison = "ξ = " + compared(F(xi), F(limit));
    // Only rules that limit the neutral axis make this a pass/fail check. Otherwise the same texts
    // become a plain step noted as reference, so a ξ above the limit never fails the sheet.
    if (rules.limit_neutral_axis) {
        s.check("ductility", formula, numbers, comparison, "", xi <= limit, kAdequacy);
        return;
    }
    s.step("ductility", formula, numbers, comparison)
        .noted("for reference: the classic rules check the depth by C1 alone");
}

std::string depth_stop_limit(const Rules& rules, const DepthNotAdequate& stop) {
    // A neutral-axis stop prints ξ against its maximum to three decimals; any other limit is
    // reported as C1 to two decimals against the depth coefficient.
    if (stop.limit == DepthLimit::NeutralAxis) return "ξ = " + compared(F(stop.xi), F(stop.xi_max));
    return "C1 = " + compared(F(stop.C1, 2), depth_limit(rules));
}

std::string governing_text(PunchingTerm term) {
    switch (term) {
        case PunchingTerm::Shape: return "the column-shape term governs";
        case PunchingTerm::Perimeter: return "the perimeter term governs";
        case PunchingTerm::Plain: return "the plain term governs";
        case PunchingTerm::Cap: return "the cap governs";
    }
    // Reached only for a value outside the four enumerators, and then returns an empty text.
    return {};
}

void add_punching_terms(SheetSection& s, const Rules& rules, const PunchingStrength& p, double t, double b,
                        bool circular, double fcu, double d, double bo, const std::string& prefix) {
    const std::string root = "√(fcu/" + strength_divisor(rules) + ")";
    const std::string root_numbers = fill("√({} / {})", {S(fcu), strength_divisor(rules)});
    // A circular column takes a/b as 1; otherwise the ratio is shorter over longer side, e.g. t 30
    // and b 60 write "30 / 60".
    const std::string ratio = circular ? std::string("1") : fill("{} / {}", {S(std::min(t, b)), S(std::max(t, b))});
    SheetRow& shape = s.step(
        prefix + "column-shape term",
        "qp1 = " + S(rules.punching_coefficient) + "·(" + S(rules.punching_shape_base) + " + a/b)·" + root +
            (circular ? ", a/b = 1 for a circular column" : ", a/b the shorter over the longer column side"),
        fill("{} × ({} + {}) × {}", {S(rules.punching_coefficient), S(rules.punching_shape_base), ratio, root_numbers}),
        p.shape_term, "N/mm²", 3);
    // The note appears only when the strength record says the shape factor was clipped.
    if (p.shape.limited) shape.noted("the factor limited to " + S(rules.punching_shape_factor_limit));
    // α is compared exactly with the rules' four-sided value; any other α is labelled three-sided.
    const bool four = p.alpha == rules.punching_alpha_four_sided;
    SheetRow& perimeter = s.step(
        prefix + "perimeter term",
        "qp2 = " + S(rules.punching_perimeter_coefficient) + "·(" + S(rules.punching_perimeter_base) + " + α·d/bo)·" +
            root + ", α = " + S(p.alpha) + (four ? " (four-sided perimeter)" : " (three-sided perimeter)"),
        fill("{} × ({} + {} × {} / {}) × {}", {S(rules.punching_perimeter_coefficient), S(rules.punching_perimeter_base),
                                              S(p.alpha), S(d), F(bo, 1), root_numbers}),
        p.perimeter_term, "N/mm²", 3);
    // Written as !(bo > 0), so a NaN perimeter takes the note as well as zero or a negative value.
    if (!(bo > 0)) perimeter.noted("the perimeter lies off the footing: no perimeter term");
    s.step(prefix + "plain term", "qp3 = " + S(rules.punching_coefficient) + "·" + root,
           fill("{} × {}", {S(rules.punching_coefficient), root_numbers}), p.plain_term, "N/mm²", 3);
    // When bo is not positive, the perimeter term shows as the no-value mark in the min() list.
    // The result printed is p.qpcu as received, not recomputed from the listed terms.
    s.step(prefix + "punching strength", "qpcu = least of qp1, qp2, qp3, not above " + S(p.cap) + " N/mm²",
           fill("min({}, {}, {}, {})", {F(p.shape_term), bo > 0 ? F(p.perimeter_term) : std::string(kNoValue),
                                       F(p.plain_term), S(p.cap)}),
           p.qpcu, "N/mm²", 3)
        .noted(governing_text(p.governing));
}

}  // namespace footing::rule_rows
