/*
 * Provides the two rule sets as function-local statics, each built once on first use and returned
 * by reference for the life of the program. The classic set is the Rules defaults unchanged. The
 * Ecp2007 set starts from those defaults and overrides only the factors that differ.
 */
#include "core/rules.h"

namespace footing {

const Rules& classic_rules() {
    static const Rules rules{};
    return rules;
}

const Rules& ecp2007_rules() {
    static const Rules rules = [] {
        Rules r;
        r.id = RuleSet::Ecp2007;
        r.limit_neutral_axis = true;
        r.slab_shear_coefficient = 0.16;
        r.beam_shear_stress_cap = 40;  // 4 N/mm2
        r.punching_rule = PunchingRule::LeastOfThreeTerms;
        r.punching_coefficient = 0.316;
        r.punching_shape_factor_limit = kNoLimit;  // a/b is the short over the long side (1 when circular)
        r.punching_stress_cap = 1.6;
        r.slab_minimum_yield_term = 0.6;
        r.combined_longitudinal_as_slab = true;
        r.check_strap_columns = true;
        r.trapezoidal_pressure = TrapezoidalPressure::RealDistribution;
        r.min_contact_fraction = 0.75;
        r.dowel_steel_stress = DowelSteelStress::Design;
        return r;
    }();
    return rules;
}

// Every RuleSet other than Ecp2007 gets the classic rules.
const Rules& rules_of(RuleSet set) { return set == RuleSet::Ecp2007 ? ecp2007_rules() : classic_rules(); }

}  // namespace footing
