#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strap_steps.h"
#include "strap_defaults.h"

namespace footing {
namespace {

struct StripCase {
    std::string name;
    double thickness, cantilever, qu, cover;
    BendingCheck check;
    double d, Mu, C1, As_calculated, As, qsu;
    bool shear_section_on_footing, shear_safe;
};

TEST(StrapFootingStrip, MomentDepthSteelAndShear) {
    const double qu1 = 1.5 * 84 / (2.7 * 1.5);
    const auto adequate = BendingCheck::Adequate;
    const auto shallow = BendingCheck::TooShallow;
    const std::vector<StripCase> cases = {
        // As 3.42 raised to the minimum 0.15*55.
        {"footing 1 defaults", 60, 0.6, qu1, 5, adequate, 55, 5.6, 11.62, 3.42, 8.25, 0.18, true, true},
        // 0.7 m tells qu*(0.7*0.7) from (qu*0.7)*0.7 in the last bit.
        {"cantilever 0.7", 60, 0.7, qu1, 5, adequate, 55, 7.622, 9.96, 4.66, 8.25, 0.24, true, true},
        // Without cover the minimum is 0.15 of the whole thickness.
        {"cover 0", 60, 0.6, qu1, 0, adequate, 60, 5.6, 12.68, 3.14, 9.0, 0.16, true, true},
        // The cantilever ends before d/2: no one-way shear.
        {"cantilever within d/2", 60, 0.25, qu1, 5, adequate, 55, 0.972, 27.89, 0.59, 8.25, 0.0, false, true},
        {"thin footing", 15, 0.6, qu1, 5, shallow, 10, 5.6, 2.11, 0, 0, 0, false, false},
        {"thickness equal to the cover", 5, 0.6, qu1, 5, shallow, 0, 5.6, 0.0, 0, 0, 0, false, false},
        // No moment: the depth coefficient is undefined.
        {"no cantilever", 60, 0, qu1, 5, BendingCheck::OutOfDomain, 55, 0, 0, 0, 0, 0, false, false},
        // A depth at the end of the number range over a small moment overflows
        // C1 either way: no depth check can judge it.
        {"cover at the end of the number range", 60, 0.01, qu1, 1e308, BendingCheck::OutOfDomain, -1e308, 0.0016,
         0, 0, 0, 0, false, false},
        {"thickness at the end of the number range", 1e308, 0.01, qu1, 5, BendingCheck::OutOfDomain, 1e308, 0.0016,
         0, 0, 0, 0, false, false},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignedStrip designed = design_footing_strip(classic_rules(), c.thickness, c.cantilever, c.qu, c.cover, 250, 3600);
        const StrapFootingStrip& s = designed.strip;
        EXPECT_EQ(designed.check, c.check);
        EXPECT_EQ(s.thickness, c.thickness);
        EXPECT_EQ(s.cover, c.cover);
        EXPECT_DOUBLE_EQ(s.d, c.d);
        // qu times the squared cantilever, in that order.
        EXPECT_EQ(s.Mu, c.qu * (c.cantilever * c.cantilever) / 2);
        EXPECT_NEAR(s.Mu, c.Mu, 0.0005);
        EXPECT_NEAR(s.steel.section.depth_coefficient, c.C1, 0.005);
        EXPECT_NEAR(s.steel.section.As_flexure, c.As_calculated, 0.005);
        EXPECT_NEAR(s.steel.section.As, c.As, 1e-9);
        EXPECT_EQ(s.steel.minimum_steel_governs, c.check == adequate && c.As > c.As_calculated);
        EXPECT_NEAR(s.shear.qsu, c.qsu, 0.005);
        // The shear is looked at only once the strip's bending is adequate.
        EXPECT_EQ(designed.check == adequate && !s.shear.section_beyond_edge, c.shear_section_on_footing);
        EXPECT_EQ(s.shear.safe, c.shear_safe);
        if (c.check == adequate) {
            EXPECT_NEAR(s.shear.qcu, 0.98, 0.0005);
        }
    }
}

TEST(StrapFootingStrip, ShearStressEqualToItsStrengthIsUnsafe) {
    // fcu 240 gives qcu = 0.24*4; d = 100 cm with a cantilever reaching 1 m
    // past d/2 gives a stress of qu/100 = 0.96 as well.
    const StrapFootingStrip at_limit = design_footing_strip(classic_rules(), 100, 1.5, 96, 0, 240, 3600).strip;
    ASSERT_EQ(at_limit.shear.qsu, at_limit.shear.qcu);
    EXPECT_FALSE(at_limit.shear.safe);
    EXPECT_TRUE(design_footing_strip(classic_rules(), 100, 1.5, 95.99, 0, 240, 3600).strip.shear.safe);
}

TEST(StrapBending, DepthCoefficientOf22IsAdequate) {
    // d chosen so that C1 = d/sqrt(M*100000/(fcu*b)) is exactly 2.2: M = 250*100/100000*(d/2.2)^2.
    const SectionInBending at_limit = design_in_bending(classic_rules(), 0.25, 100, 2.2, 250, 3600, 0);
    ASSERT_EQ(at_limit.steel.section.depth_coefficient, 2.2);
    EXPECT_EQ(at_limit.check, BendingCheck::Adequate);
    EXPECT_EQ(design_in_bending(classic_rules(), 0.25, 100, 2.19, 250, 3600, 0).check, BendingCheck::TooShallow);
    // The minimum governs only when it is larger.
    const SectionInBending section = design_in_bending(classic_rules(), 11.483, 100, 55, 250, 3600, 8.25);
    EXPECT_NEAR(section.steel.section.As_flexure, 7.02, 0.005);
    EXPECT_TRUE(section.steel.minimum_steel_governs);
    EXPECT_EQ(section.steel.section.As, 8.25);
    EXPECT_FALSE(design_in_bending(classic_rules(), 11.483, 100, 55, 250, 3600, 7).steel.minimum_steel_governs);
}

}  // namespace
}  // namespace footing
