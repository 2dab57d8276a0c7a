#include "core/strap_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bars.h"
#include "core/numbers.h"
#include "core/section.h"
#include "core/strap_sizing.h"
#include "strap_defaults.h"

namespace footing {
namespace {

struct StripCase {
    std::string name;
    double thickness, cantilever, qu, cover;
    double d, Mu, depth_coefficient, As, shear_stress;
    bool adequate, shear_safe;
};

TEST(StrapFootingStrip, MomentDepthSteelAndShear) {
    const StrapFootingSizes s = *size_strap_footings(test::default_strap_input());
    const double qu1 = s.qu1;  // 1.5*84/(2.7*1.5)
    const double qu2 = s.qu2;  // 1.5*76/(2.0*1.4)
    const std::vector<StripCase> cases = {
        // As 3.42 raised to the minimum 0.15*55.
        {"footing 1 defaults", 60, 0.6, qu1, 5, 55, 5.6, 11.62, 8.25, 0.18, true, true},
        {"footing 2 defaults", 60, 0.55, qu2, 5, 55, 6.158, 11.08, 8.25, 0.20, true, true},
        // 0.7 m tells qu*(0.7*0.7) from (qu*0.7)*0.7 in the last bit.
        {"footing 1, cantilever 0.7", 60, 0.7, qu1, 5, 55, 7.622, 9.96, 8.25, 0.24, true, true},
        // Without cover the minimum is 0.15 of the whole thickness.
        {"cover 0", 60, 0.6, qu1, 0, 60, 5.6, 12.68, 9.0, 0.16, true, true},
        // The cantilever ends before d/2: no one-way shear.
        {"cantilever within d/2", 60, 0.25, qu1, 5, 55, 0.972, 27.89, 8.25, 0.0, true, true},
        {"thin footing 1", 15, 0.6, qu1, 5, 10, 5.6, 2.11, 0, 0, false, false},
        {"thickness equal to cover", 5, 0.6, qu1, 5, 0, 5.6, 0.0, 0, 0, false, false},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FootingSteel f = design_footing_strip(c.thickness, c.cantilever, c.qu, c.cover, 250, 3600);
        EXPECT_DOUBLE_EQ(f.d, c.d);
        EXPECT_NEAR(f.Mu, c.Mu, 0.0005);
        // qu times the squared cantilever, in that order.
        EXPECT_EQ(f.Mu, c.qu * (c.cantilever * c.cantilever) / 2);
        EXPECT_NEAR(f.section.depth_coefficient, c.depth_coefficient, 0.005);
        EXPECT_EQ(f.section.adequate, c.adequate);
        if (!c.adequate) continue;
        EXPECT_NEAR(f.section.As, c.As, 1e-9);
        EXPECT_NEAR(f.shear_stress, c.shear_stress, 0.005);
        EXPECT_NEAR(f.qcu, 0.98, 0.0005);
        EXPECT_EQ(f.shear_safe, c.shear_safe);
    }
}

TEST(StrapFootingStrip, ShearStressEqualToItsStrengthIsUnsafe) {
    // fcu 240 gives qcu = 0.24*4; d = 100 cm with a cantilever reaching 1 m
    // past d/2 gives a stress of qu/100 = 0.96 as well.
    const FootingSteel at_limit = design_footing_strip(100, 1.5, 96, 0, 240, 3600);
    ASSERT_EQ(at_limit.shear_stress, at_limit.qcu);
    EXPECT_FALSE(at_limit.shear_safe);
    EXPECT_TRUE(design_footing_strip(100, 1.5, 95.99, 0, 240, 3600).shear_safe);
}

struct BarTextCase {
    std::string name;
    double As;
    int position;
    double L, B;
    std::string per_metre, over_L, over_B;
};

TEST(StrapFootingStrip, BarTexts) {
    const std::vector<BarTextCase> cases = {
        {"footing 1, 12 mm", 8.25, 0, 2.7, 1.5, "8 /m'", " 21 /L", " 12 /B"},
        {"footing 2, 12 mm", 8.25, 0, 2.0, 1.4, "8 /m'", " 16 /L", " 11 /B"},
        {"footing 1, 16 mm", 8.25, 1, 2.7, 1.5, "5 /m'", " 13 /L", " 7 /B"},
        // 8.25/6.16 = 1.34 bars, raised to the minimum 5.
        {"footing 1, 28 mm", 8.25, 5, 2.7, 1.5, "5 /m'", " 13 /L", " 7 /B"},
    };
    for (const BarTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FootingBarTexts t = footing_bar_texts(footing_bar_counts(c.As, c.position, c.L, c.B, 5));
        EXPECT_EQ(t.per_metre, c.per_metre);
        EXPECT_EQ(t.over_L, c.over_L);
        EXPECT_EQ(t.over_B, c.over_B);
    }
    EXPECT_EQ(footing_As_text(8.25), "8.25");
    EXPECT_EQ(footing_As_text(3.41666), "3.42");
    EXPECT_EQ(footing_As_text(9.0), "9");
    EXPECT_EQ(footing_shear_text(true), "shear stress is safe ");
    EXPECT_EQ(footing_shear_text(false), "shear stress is unsafe ");
}

}  // namespace
}  // namespace footing
