#pragma once
// The rule book: every factor and limit a design applies, each named once
// with its unit. A design takes the rules it runs under as an argument
// (`design_X(input, rules)`); no design or step function writes an
// engineering number of its own.
//
// Keep formulas in their written order when substituting these: the last
// digit of a result can decide a RoundUpTo5cm step or a "less than" verdict.
// Stresses in the concrete-strength formulas are N/mm2, reached from the
// kg/cm2 inputs by the unit factor kKgPerCm2InNPerMm2 below.

#include <limits>

namespace footing {

// The rule sets a design can run under.
enum class RuleSet {
    Classic,  // simplified limit states in kg/cm2 coefficients (the default)
    Ecp2007,  // the Egyptian code's 2007 edition, as published calculation sheets apply it
};

// How the punching strength is formed.
enum class PunchingRule {
    ShapeFactor,        // coefficient x shape factor (limited) x sqrt(fcu/gamma_c)
    LeastOfThreeTerms,  // the least of the shape, perimeter and plain terms, and the cap
};

// Which soil pressure the trapezoidal-stress footing designs with.
enum class TrapezoidalPressure {
    EdgePressure,      // face pressure taken as the edge pressure; a tension edge used as computed
    RealDistribution,  // linear along L, or a partial-contact triangle when e > L/6
};

// Which steel stress the dowels carrying a failed bearing are sized with.
enum class DowelSteelStress {
    Yield,   // fy
    Design,  // fy/gamma_s
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct Rules {
    RuleSet id = RuleSet::Classic;

    // Loads and materials.
    double load_factor = 1.5;   // ultimate load = factor x working load (dead and live not separated)
    double gamma_c = 1.5;       // partial safety factor of concrete
    double gamma_s = 1.15;      // partial safety factor of steel

    // Bending of a section.
    double min_depth_coefficient = 2.2;     // C1 = d/sqrt(Mu/(fcu b)): a section below it is too shallow
    double min_neutral_axis_ratio = 0.125;  // c/d taken in the lever arm is never below this
    bool limit_neutral_axis = false;        // c/d must not exceed the ductility limit below
    double neutral_axis_limit_fraction = 2.0 / 3;  // c/d max = fraction x strain term/(strain term + fy/gamma_s)
    double neutral_axis_strain_term = 600;         // N/mm2, Es x the concrete's ultimate strain

    // One-way shear, N/mm2 (or kg/cm2 for the strap beam), as multiples of sqrt(fcu/gamma_c).
    double slab_shear_coefficient = 0.24;         // footing slab without stirrups: qcu (N/mm2)
    double beam_shear_coefficient = 0.75;         // strap beam, concrete share qcu (kg/cm2)
    double beam_shear_limit_coefficient = 2.2;    // strap beam, upper limit qumax (kg/cm2)
    double beam_shear_stress_cap = kNoLimit;      // strap beam, qumax never above this (kg/cm2)
    double web_steel_concrete_share = 0.5;        // strap beam with web steel: the part of qcu the concrete keeps

    // Punching at d/2 from the column faces, N/mm2.
    double punching_coefficient = 0.315;          // qpcu = coefficient x shape factor x sqrt(fcu/gamma_c)
    double punching_shape_factor_limit = 1.0;     // the shape factor 0.5 + b/t counts up to this only
    double circular_punching_shape_factor = 1.5;  // the shape factor written for a circular column
    PunchingRule punching_rule = PunchingRule::ShapeFactor;
    double punching_shape_base = 0.5;             // shape factor = base + a/b
    double punching_perimeter_coefficient = 0.8;  // perimeter term = coefficient (base + alpha d/bo) sqrt(fcu/gamma_c)
    double punching_perimeter_base = 0.2;
    double punching_alpha_four_sided = 4;         // alpha of an interior column's perimeter
    double punching_alpha_three_sided = 3;        // alpha of an edge column's perimeter
    double punching_stress_cap = kNoLimit;        // N/mm2, qpcu never above this

    // Bearing of the column on the footing, N/mm2.
    double bearing_coefficient = 0.67;  // fbu = coefficient x fcu/gamma_c x sqrt(A2/A1)
    double bearing_root_limit = 2;      // sqrt(A2/A1) counts up to this only
    double dowel_minimum_ratio = 0.005; // least dowel area, as a part of the column area
    DowelSteelStress dowel_steel_stress = DowelSteelStress::Yield;
    int dowel_least_count = 4;            // bars: one in each corner of the column at least
    double dowel_greatest_spacing = 25;   // cm, centre to centre round the column's perimeter
    double dowel_lap_diameters = 40;      // bar diameters the dowels reach above the footing (the lap)
    bool check_strap_columns = false;     // the strap's footings checked for punching and bearing at their columns

    // Least steel.
    double slab_minimum_steel_ratio = 0.0015;  // footing slabs and strips: of the section b d
    double slab_minimum_yield_term = 0;        // N/mm2: slabs also take this/fy of b d (0: no such term)
    double beam_minimum_steel_ratio = 0.0015;  // strap beam and the combined footing as a beam: of b d
    bool combined_longitudinal_as_slab = false; // the combined footing's steel along L takes the slab minimum

    // Sizing and corrections.
    double plan_step = 0.05;  // m: plans grow and shrink in whole steps of this
    double raise_step = 5;    // cm: a thickness failing its depth check is raised by this
    double projection_margin = 5;        // cm: a uniform-stress footing's short projection reaches d/2 + this
                                         // past the column, or the footing is lengthened by twice this
    double moment_width_margin = 10;     // cm: the lengthened footing is at least the column + d + this wide
    double combined_width_margin = 10;   // cm: the combined footing is at least each column's b + tRC + this wide

    // The trapezoidal-stress footing.
    TrapezoidalPressure trapezoidal_pressure = TrapezoidalPressure::EdgePressure;
    double min_contact_fraction = 0;  // a partial contact shorter than this part of L is refused
};

// The simplified limit-states rules in kg/cm2 coefficients: every screen's
// specified behaviour and worked example.
const Rules& classic_rules();

// The current code (Egyptian code, 2007 edition) for footings: slab shear
// 0.16 sqrt(fcu/gamma_c), punching as the least of three terms capped at
// 1.6 N/mm2, slab minimum steel max(0.6/fy, 0.15 %), the neutral axis
// within its ductility limit, the strap's qumax at most 4 N/mm2, and the
// trapezoidal pressure as it really is.
const Rules& ecp2007_rules();

// Numbers that are part of the algorithms rather than rules, named where they act:
// - sides rounded up to whole 5 cm (RoundUpTo5cm, core/numbers.h), the dowels' and
//   bars' counts up to whole bars;
// - the rectangular stress block behind the depth coefficient and the lever arm
//   (core/section.cpp), and 22/7 for pi (below);
// - bar detailing: clear spacing at least 25 mm and the bar, at most 200 mm in a
//   slab, a beam's bars in two layers at most, pitches in 5 mm (core/bar_fit.h);
//   the strap's bottom bars a fifth of its top bars, and its bent bars at 60 degrees
//   under 7 effective depths of span, 45 beyond, with the charted sines
//   (core/strap_beam.cpp);
// - the trapezoidal-stress plan's first length 6 e + 0.8 m, shortened in 0.1 m
//   steps until nearly square (core/moment_footing.cpp).

// The rules of a set.
const Rules& rules_of(RuleSet set);

// Unit factor: a strength in kg/cm2 over this is N/mm2.
inline constexpr double kKgPerCm2InNPerMm2 = 10;

// Pi as the designs take it in circular areas and perimeters: 22/7.
inline constexpr double kPiNumerator = 22;
inline constexpr double kPiDenominator = 7;

}  // namespace footing
