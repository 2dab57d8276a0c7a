/*
 * Checks the section and concrete strength helpers under classic_rules() against the default
 * footing strip and column. It covers the depth coefficient and its 2.2 adequacy edge, inputs that
 * leave the coefficient undefined, the cap on the punching shape factor, and the shear, bearing
 * and dowel values of the default column.
 */
#include "core/section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers.h"

namespace footing {
namespace {

TEST(DesignSection, StripOfTheDefaultFootingTakesItsMinimumSteel) {
    // The last argument acts as a floor on As. With 8.25 the floor is kept, while 0 lets the
    // flexural 7.02 through; the coefficient and lever factor are the same in both runs.
    const SectionDesign s = design_section(classic_rules(), 11.483, 100, 55, 250, 3600, 8.25);
    ASSERT_TRUE(s.adequate);
    EXPECT_NEAR(s.depth_coefficient, 8.115, 0.0005);
    EXPECT_EQ(s.neutral_axis_ratio, 0.125);
    EXPECT_NEAR(s.lever_factor, 0.8261, 0.00005);
    EXPECT_EQ(s.As, 8.25);
    EXPECT_NEAR(design_section(classic_rules(), 11.483, 100, 55, 250, 3600, 0).As, 7.02, 0.005);
}

TEST(DesignSection, DepthCoefficientEdge) {
    // The coefficient scales with d, so 2.066 at depth 14 becomes 2.066 * 15/14 = 2.213 at depth
    // 15. One centimetre carries the strip across the 2.2 limit.
    const SectionDesign passes = design_section(classic_rules(), 11.483, 100, 15, 250, 3600, 0);
    EXPECT_TRUE(passes.adequate);
    EXPECT_NEAR(passes.depth_coefficient, 2.213, 0.0005);
    const SectionDesign fails = design_section(classic_rules(), 11.483, 100, 14, 250, 3600, 0);
    EXPECT_FALSE(fails.adequate);
    EXPECT_NEAR(fails.depth_coefficient, 2.066, 0.0005);
    // A coefficient of exactly 2.2 is adequate: d = 2.2 * sqrt(1000 M / fcu) with M = 250 / 1000.
    EXPECT_TRUE(design_section(classic_rules(), 0.25, 100, 2.2, 250, 3600, 0).adequate);
}

TEST(DesignSection, UndefinedCoefficientIsNotAdequateAndNeverNaN) {
    struct Case { double M, b, d, fcu; };
    // Zero or negative moment, zero width, zero or negative depth, and NaN or infinite moment must
    // each report not adequate. Whatever value the coefficient takes, it must not be NaN.
    const Case cases[] = {{0, 100, 55, 250}, {-5, 100, 55, 250}, {10, 0, 55, 250},
                          {10, 100, 0, 250}, {10, 100, -5, 250}, {NAN, 100, 55, 250}, {INFINITY, 100, 55, 250}};
    for (const Case& c : cases) {
        const SectionDesign s = design_section(classic_rules(), c.M, c.b, c.d, c.fcu, 3600, 1);
        EXPECT_FALSE(s.adequate) << c.M << ' ' << c.b << ' ' << c.d;
        EXPECT_FALSE(std::isnan(s.depth_coefficient));
    }
}

// The shape factor 0.5 + b/t counts up to 1 only: a square, circular or
// wider-than-long column gets 0.315*sqrt(fcu/15), never more.
TEST(ConcreteStrengths, PunchingShapeFactorIsLimitedToOne) {
    struct Case {
        double t, b;
        bool circular;
        double qpcu;
    };
    const Case cases[] = {
        {60, 24, false, 1.157},  // b/t 0.4: factor 0.9
        {60, 30, false, 1.286},  // b/t 0.5: factor 1.0 exactly
        {60, 36, false, 1.286},  // b/t 0.6: 1.1 limited to 1
        {60, 60, false, 1.286},  // square: 1.5 limited to 1
        {30, 60, false, 1.286},  // b/t 2: 2.5 limited to 1
        {60, 30, true, 1.286},   // circular: 1.5 limited to 1
    };
    // All cases use fcu 250, so 1.286 is the capped value and 1.157 is 0.9 of it.
    for (const Case& c : cases)
        EXPECT_NEAR(punching_strength(classic_rules(), c.t, c.b, 250, c.circular), c.qpcu, 0.0005) << c.t << " x " << c.b;
}

TEST(ConcreteStrengths, ValuesOfTheDefaultColumn) {
    EXPECT_NEAR(slab_shear_strength(classic_rules(), 250), 0.980, 0.0005);
    EXPECT_NEAR(punching_strength(classic_rules(), 60, 30, 250, false), 1.286, 0.0005);
    EXPECT_NEAR(bearing_strength(classic_rules(), 250, 2), 22.33, 0.005);
    EXPECT_NEAR(bearing_strength(classic_rules(), 250, 1), 11.17, 0.005);
    // Returns the factor 2 that the 22.33 strength above was computed with, about twice the 11.17
    // at factor 1.
    EXPECT_EQ(bearing_area_factor(classic_rules(), 4.18, 1800), 2);
    EXPECT_NEAR(bearing_stress(form_actions(classic_rules(), 100), 1800), 8.33, 0.005);
    // Checked exactly rather than within a tolerance, unlike the strengths above.
    EXPECT_EQ(dowel_steel(classic_rules(), form_actions(classic_rules(), 300), bearing_strength(classic_rules(), 250, 2), 1800, 3600), 13.33);
    EXPECT_EQ(dowel_minimum(classic_rules(), 1800), 9);
}

}  // namespace
}  // namespace footing
