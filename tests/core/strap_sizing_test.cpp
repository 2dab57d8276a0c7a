#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/strap_steps.h"
#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_strap_input;
using InputChange = std::function<void(StrapFootingInput&)>;

TEST(StrapInputs, DefaultsPassAndEachFieldKeepsItsRule) {
    EXPECT_TRUE(check_strap_inputs(default_strap_input()));

    StrapFootingInput zero_cover = default_strap_input();
    zero_cover.cover = 0;
    EXPECT_TRUE(check_strap_inputs(zero_cover));

    // Every field but the cover must be greater than 0.
    std::vector<double StrapFootingInput::*> positive = {
        &StrapFootingInput::P1, &StrapFootingInput::t1, &StrapFootingInput::b1,
        &StrapFootingInput::P2, &StrapFootingInput::t2, &StrapFootingInput::b2,
        &StrapFootingInput::fy, &StrapFootingInput::fy_stirrups, &StrapFootingInput::qall,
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

    // The stirrup data are left to the strap's shear design.
    StrapFootingInput no_stirrups = default_strap_input();
    no_stirrups.stirrups_per_metre = 0;
    EXPECT_TRUE(check_strap_inputs(no_stirrups));
    EXPECT_FALSE(stirrup_data_given(no_stirrups));
    for (auto field : {&StrapFootingInput::stirrup_diameter, &StrapFootingInput::stirrup_branches}) {
        StrapFootingInput in = default_strap_input();
        in.*field = -1;
        EXPECT_FALSE(stirrup_data_given(in));
    }
    EXPECT_TRUE(stirrup_data_given(default_strap_input()));
}

struct SizingCase {
    std::string name;
    InputChange change;
    double pc2_L_rounded, pc2_B_rounded;
    int area_steps;
    double pc2_L, pc2_B, rc2_L, rc2_B, cant2;
};

TEST(StrapSizing, InteriorFootingGrowsToItsAreaAndItsLeastLength) {
    const std::vector<SizingCase> cases = {
        // 2.55 x 1.95 = 4.97 < 5.07: grown once to 2.6 x 2.0.
        {"defaults", [](StrapFootingInput&) {}, 2.55, 1.95, 1, 2.6, 2.0, 2.0, 1.4, 0.55},
        // Held to t2 + thickness along the strap; B follows unrounded.
        {"footing 2 thickness 200", [](StrapFootingInput& in) { in.footing2_thickness = 200; },
         2.55, 1.95, 1, 3.5, 2.9, 2.9, 2.3, 1.0},
        // A 6 m column rounds the width to -0.6 m; the area loop grows
        // -0.6 x 5.1 to 0.8 x 6.5, then the least length rules.
        {"column 2 six metres long", [](StrapFootingInput& in) { in.t2 = 600; },
         5.1, -0.6, 28, 7.2, 1.5, 6.6, 0.9, 0.3},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StrapFootingInput in = default_strap_input();
        c.change(in);
        const std::optional<StrapReactions> r = strap_reactions(classic_rules(), in);
        ASSERT_TRUE(r);
        const std::optional<InteriorFootingSizes> s = size_interior_footing(classic_rules(), in, *r);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->pc_L_rounded, c.pc2_L_rounded, 1e-9);
        EXPECT_NEAR(s->pc_B_rounded, c.pc2_B_rounded, 1e-9);
        EXPECT_EQ(s->area_steps, c.area_steps);
        EXPECT_NEAR(s->pc_L, c.pc2_L, 1e-9);
        EXPECT_NEAR(s->pc_B, c.pc2_B, 1e-9);
        EXPECT_NEAR(s->rc_L, c.rc2_L, 1e-9);
        EXPECT_NEAR(s->rc_B, c.rc2_B, 1e-9);
        EXPECT_NEAR(s->cantilever, c.cant2, 1e-9);
        // The grown plan carries the area; one step less would not.
        EXPECT_GE(s->pc_L_grown * s->pc_B_grown, s->area);
        if (s->area_steps > 0) {
            EXPECT_LT((s->pc_L_grown - 0.05) * (s->pc_B_grown - 0.05), s->area);
        }
    }
}

TEST(StrapSizing, ColumnSideGuard) {
    // Sides in m, column sides in cm.
    EXPECT_FALSE(footing_shorter_than_column(0.6, 0.3, 60, 30));
    EXPECT_TRUE(footing_shorter_than_column(0.6, 0.3, 60.5, 30));
    EXPECT_TRUE(footing_shorter_than_column(0.6, 0.3, 60, 30.5));
}

TEST(StrapSizing, InputsOutsideTheDomainGiveNoSizes) {
    struct Case {
        std::string name;
        InputChange change;
    };
    const std::vector<Case> cases = {
        {"eccentricity equal to the spacing", [](StrapFootingInput& in) { in.eccentricity = 600; }},
        {"eccentricity beyond the spacing", [](StrapFootingInput& in) { in.eccentricity = 700; }},
        // R1 = 70*6/1 = 420 leaves R2 = 160 - 420 < 0.
        {"R2 negative", [](StrapFootingInput& in) { in.eccentricity = 500; }},
        // R1 = 70*6/5 = 84 exactly balances P1 + P2 = 84.
        {"R2 zero", [](StrapFootingInput& in) { in.P2 = 14; }},
        {"reaction overflows", [](StrapFootingInput& in) { in.P1 = 1e308; in.spacing = 1e10; }},
        // A required area below 0.005 m2 rounds to 0.
        {"area2 rounds to 0", [](StrapFootingInput& in) { in.qall = 1e6; }},
        // Sides of 1e16 m: adding 5 cm no longer closes the area.
        {"area loop cannot close", [](StrapFootingInput& in) { in.P2 = 1e33; }},
        // Footings shorter or narrower than their columns: the least sizes
        // round down below the column when the thickness is under 1 cm.
        {"footing 1 column wider than its footing",
         [](StrapFootingInput& in) { in.b1 = 195.3; in.footing1_thickness = 0.01; }},
        {"footing 1 least width rounds below b1",
         [](StrapFootingInput& in) { in.b1 = 150.5; in.footing1_thickness = 0.4; }},
        {"footing 1 length rounds below t1", [](StrapFootingInput& in) { in.t1 = 60.5; in.eccentricity = 0.1; }},
        {"footing 2 column wider than its footing",
         [](StrapFootingInput& in) { in.t2 = 195.3; in.footing2_thickness = 0.01; in.pc_extension = 80; }},
        {"footing 2 least length rounds below t2",
         [](StrapFootingInput& in) { in.t2 = 120.5; in.footing2_thickness = 0.4; in.pc_extension = 80; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrapFootingInput in = default_strap_input();
        c.change(in);
        ASSERT_TRUE(check_strap_inputs(in));
        const std::optional<StrapReactions> r = strap_reactions(classic_rules(), in);
        EXPECT_FALSE(r && size_exterior_footing(in, *r) && size_interior_footing(classic_rules(), in, *r));
    }
}

}  // namespace
}  // namespace footing
