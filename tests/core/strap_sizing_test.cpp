#include "core/strap_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_strap_input;

TEST(StrapInputs, DefaultsPassAndEachFieldKeepsItsRule) {
    EXPECT_TRUE(check_strap_inputs(default_strap_input()));

    StrapFootingInput zero_cover = default_strap_input();
    zero_cover.cover = 0;
    EXPECT_TRUE(check_strap_inputs(zero_cover));

    // Every field but the cover must be greater than 0.
    std::vector<double StrapFootingInput::*> positive = {
        &StrapFootingInput::P1, &StrapFootingInput::t1, &StrapFootingInput::b1,
        &StrapFootingInput::P2, &StrapFootingInput::t2, &StrapFootingInput::b2,
        &StrapFootingInput::fy, &StrapFootingInput::fy_stirrups, &StrapFootingInput::q_all,
        &StrapFootingInput::fcu, &StrapFootingInput::spacing, &StrapFootingInput::strap_thickness,
        &StrapFootingInput::strap_width, &StrapFootingInput::footing1_thickness,
        &StrapFootingInput::footing2_thickness, &StrapFootingInput::pc_extension,
        &StrapFootingInput::eccentricity};
    for (std::size_t i = 0; i < positive.size(); ++i) {
        StrapFootingInput in = default_strap_input();
        in.*positive[i] = 0;
        EXPECT_FALSE(check_strap_inputs(in)) << "field " << i << " at 0";
        in.*positive[i] = std::numeric_limits<double>::infinity();
        EXPECT_FALSE(check_strap_inputs(in)) << "field " << i << " infinite";
    }
    StrapFootingInput negative_cover = default_strap_input();
    negative_cover.cover = -1;
    EXPECT_FALSE(check_strap_inputs(negative_cover));
}

struct SizingCase {
    std::string name;
    std::function<void(StrapFootingInput&)> change;
    double R1, R2;
    double pc1_L, pc1_B, rc1_L, rc1_B, cant1;
    double area2, pc2_L, pc2_B, rc2_L, rc2_B, cant2;
};

TEST(StrapSizing, PlansOfBothFootings) {
    const std::vector<SizingCase> cases = {
        // The area loop grows 2.55 x 1.95 once to 2.6 x 2.0.
        {"defaults", [](StrapFootingInput&) {},
         84, 76, 2.7, 2.1, 2.7, 1.5, 0.6, 5.07, 2.6, 2.0, 2.0, 1.4, 0.55},
        // Footing 1 held to b1 + thickness across the strap; lengths unchanged.
        {"footing 1 thickness 200", [](StrapFootingInput& in) { in.footing1_thickness = 200; },
         84, 76, 2.7, 2.9, 2.7, 2.3, 1.0, 5.07, 2.6, 2.0, 2.0, 1.4, 0.55},
        // Footing 2 held to t2 + thickness along the strap; B follows unrounded.
        {"footing 2 thickness 200", [](StrapFootingInput& in) { in.footing2_thickness = 200; },
         84, 76, 2.7, 2.1, 2.7, 1.5, 0.6, 5.07, 3.5, 2.9, 2.9, 2.3, 1.0},
        // A 6 m column rounds the width to -0.6 m; the area loop grows
        // -0.6 x 5.1 to 0.8 x 6.5, then the minimum length rules.
        {"column 2 six metres long", [](StrapFootingInput& in) { in.t2 = 600; },
         84, 76, 2.7, 2.1, 2.7, 1.5, 0.6, 5.07, 7.2, 1.5, 6.6, 0.9, 0.3},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StrapFootingInput in = default_strap_input();
        c.change(in);
        const std::optional<StrapFootingSizes> s = size_strap_footings(in);
        ASSERT_TRUE(s.has_value());
        EXPECT_DOUBLE_EQ(s->R1, c.R1);
        EXPECT_DOUBLE_EQ(s->R2, c.R2);
        EXPECT_NEAR(s->pc1_L, c.pc1_L, 1e-9);
        EXPECT_NEAR(s->pc1_B, c.pc1_B, 1e-9);
        EXPECT_NEAR(s->rc1_L, c.rc1_L, 1e-9);
        EXPECT_NEAR(s->rc1_B, c.rc1_B, 1e-9);
        EXPECT_NEAR(s->cant1, c.cant1, 1e-9);
        EXPECT_DOUBLE_EQ(s->area2, c.area2);
        EXPECT_NEAR(s->pc2_L, c.pc2_L, 1e-9);
        EXPECT_NEAR(s->pc2_B, c.pc2_B, 1e-9);
        EXPECT_NEAR(s->rc2_L, c.rc2_L, 1e-9);
        EXPECT_NEAR(s->rc2_B, c.rc2_B, 1e-9);
        EXPECT_NEAR(s->cant2, c.cant2, 1e-9);
        EXPECT_DOUBLE_EQ(s->qu1, 1.5 * s->R1 / (s->rc1_L * s->rc1_B));
        EXPECT_DOUBLE_EQ(s->qu2, 1.5 * s->R2 / (s->rc2_L * s->rc2_B));
        // Invariants of the plans.
        EXPECT_EQ(s->rc1_L, s->pc1_L);
        EXPECT_NEAR(s->pc1_B, s->rc1_B + 2 * in.pc_extension / 100, 1e-9);
        EXPECT_NEAR(s->pc2_L, s->rc2_L + 2 * in.pc_extension / 100, 1e-9);
        EXPECT_NEAR(s->pc2_B, s->rc2_B + 2 * in.pc_extension / 100, 1e-9);
        EXPECT_GE(s->pc2_L * s->pc2_B, s->area2);
    }
}

TEST(StrapSizing, ReactionUsesTheRoundedR1) {
    StrapFootingInput in = default_strap_input();
    in.spacing = 7;  // 70*7/6 = 81.666... -> 81.67
    const std::optional<StrapFootingSizes> s = size_strap_footings(in);
    ASSERT_TRUE(s.has_value());
    EXPECT_DOUBLE_EQ(s->R1, 81.67);
    EXPECT_DOUBLE_EQ(s->R2, 160 - 81.67);
}

TEST(StrapSizing, InputsOutsideTheDomainGiveNoSizes) {
    const std::vector<std::pair<std::string, std::function<void(StrapFootingInput&)>>> cases = {
        {"eccentricity equal to the spacing", [](StrapFootingInput& in) { in.eccentricity = 600; }},
        {"eccentricity beyond the spacing", [](StrapFootingInput& in) { in.eccentricity = 700; }},
        // R1 = 70*6/1 = 420 leaves R2 = 160 - 420 < 0.
        {"R2 negative", [](StrapFootingInput& in) { in.eccentricity = 500; }},
        // R1 = 70*6/5 = 84 exactly balances P1 + P2 = 84.
        {"R2 zero", [](StrapFootingInput& in) { in.P2 = 14; }},
        // A required area below 0.005 m2 rounds to 0.
        {"area2 rounds to 0", [](StrapFootingInput& in) { in.q_all = 1e6; }},
        // Held to its minimum length, footing 2 comes out narrower than column 2.
        {"footing 2 column wider than its footing",
         [](StrapFootingInput& in) { in.t2 = 195.3; in.footing2_thickness = 0.01; in.pc_extension = 80; }},
        {"reaction overflows", [](StrapFootingInput& in) { in.P1 = 1e308; in.spacing = 1e10; }},
        {"footing 1 column wider than its footing",
         [](StrapFootingInput& in) { in.b1 = 195.3; in.footing1_thickness = 0.01; }},
        // Sides of 1e16 m: adding 5 cm no longer closes the area.
        {"area loop cannot close", [](StrapFootingInput& in) { in.P2 = 1e33; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        StrapFootingInput in = default_strap_input();
        change(in);
        ASSERT_TRUE(check_strap_inputs(in));
        EXPECT_FALSE(size_strap_footings(in).has_value());
    }
}

}  // namespace
}  // namespace footing
