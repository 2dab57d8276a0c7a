#include "core/strap_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bars.h"
#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_strap_input;
using test::default_stirrups;

struct StrapBarCase {
    std::string name;
    double As;
    int position;
    double top, bottom;
};

TEST(StrapBeamBars, TopBottomAndBentCounts) {
    const double a12 = bar_area(1.2);
    const std::vector<StrapBarCase> cases = {
        {"default strap", 25.181919, 0, 23, 5},   // 0.2*23 = 4.6
        {"strap width 15", 29.85, 0, 27, 6},      // 0.2*27 = 5.4
        {"a whole quotient still adds one", 2 * a12, 0, 3, 2},
        {"a whole fifth still adds one", 9.5 * a12, 0, 10, 3},
        {"at least two each", 1.0, 0, 2, 2},
        {"28 mm bars", 25.181919, 5, 5, 2},
    };
    for (const StrapBarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StrapBars bars = strap_bar_counts(c.As, c.position);
        EXPECT_EQ(bars.top, c.top);
        EXPECT_EQ(bars.bottom, c.bottom);
    }
    EXPECT_EQ(bent_bar_count(4.39, 0), 4);
    EXPECT_EQ(bent_bar_count(7.06, 0), 7);
    EXPECT_EQ(bent_bar_count(2 * a12, 0), 3);
    EXPECT_EQ(bent_bar_count(4.39, 5), 2);  // 0.71 of a 28 mm bar, raised to 2
}

TEST(StrapBeam, DefaultFlexureShearAndWebSteel) {
    const StrapFootingInput in = default_strap_input();
    const StrapFootingSizes sizes = *size_strap_footings(in);

    const StrapFlexure f = strap_flexure(in, sizes);
    EXPECT_NEAR(f.x0, 2.25, 1e-12);
    EXPECT_NEAR(f.Mmax, 81.375, 1e-9);
    // w1 times x0 squared, in that order: the defaults tell it from (w1*x0)*x0.
    EXPECT_EQ(f.Mmax, f.Pu1 * (f.x0 - in.t1 / 200) - f.w1 * (f.x0 * f.x0) / 2);
    EXPECT_EQ(f.ds, 115);
    ASSERT_TRUE(f.section.adequate);
    EXPECT_NEAR(f.section.depth_coefficient, 3.49, 0.005);
    EXPECT_NEAR(f.section.neutral_axis_ratio, 0.256, 0.0005);
    EXPECT_NEAR(f.section.As, 25.18, 0.005);

    const StrapShear sh = strap_shear(in, sizes, f);
    EXPECT_NEAR(sh.Q1, 72.33, 0.005);
    EXPECT_NEAR(sh.Q2, 52.35, 0.005);
    EXPECT_NEAR(sh.Qc, 45.5, 1e-9);  // footing 1 side governs
    EXPECT_NEAR(sh.qu, 13.19, 0.005);
    EXPECT_NEAR(sh.qcu, 9.68, 0.005);
    EXPECT_NEAR(sh.qumax, 28.40, 0.005);
    EXPECT_EQ(sh.verdict, StrapShearVerdict::WebSteel);

    const WebSteel w = design_web_steel(in, sh, f.ds, default_stirrups());
    EXPECT_NEAR(w.q_st, 4.90, 0.005);
    EXPECT_NEAR(w.q_su, 8.35, 0.005);
    EXPECT_NEAR(w.q_b, 3.45, 0.005);
    EXPECT_TRUE(w.bent_bars);
    EXPECT_EQ(w.bent_angle, 60);  // 600/115 < 7
    EXPECT_EQ(w.bent_As, 4.39);
}

TEST(StrapBeam, ShearStressEqualToQumaxIsUnsafe) {
    StrapFootingInput in = default_strap_input();
    const StrapFootingSizes sizes = *size_strap_footings(in);
    // qu = 1000*Qc/(b*ds) with Qc independent of the width: find the width
    // at which qu lands exactly on qumax.
    const StrapShear base = strap_shear(in, sizes, strap_flexure(in, sizes));
    const double near_width = 1000 * base.Qc / (base.qumax * 115);
    bool found = false;
    for (int steps = 0; steps < 64 && !found; ++steps) {
        for (double toward : {0.0, 1e9}) {
            double width = near_width;
            for (int i = 0; i < steps; ++i) width = std::nextafter(width, toward);
            in.strap_width = width;
            const StrapShear sh = strap_shear(in, sizes, strap_flexure(in, sizes));
            if (sh.qu == sh.qumax) {
                found = true;
                EXPECT_EQ(sh.verdict, StrapShearVerdict::Unsafe);
                break;
            }
        }
    }
    ASSERT_TRUE(found);
}

TEST(StrapBeam, StirrupDataMustAllBeGiven) {
    EXPECT_TRUE(stirrup_data_given({6, 8, 2}));
    EXPECT_FALSE(stirrup_data_given({0, 8, 2}));
    EXPECT_FALSE(stirrup_data_given({6, -8, 2}));
    EXPECT_FALSE(stirrup_data_given({6, 8, 0}));
}

TEST(StrapBeamTexts, ComposedExactly) {
    EXPECT_EQ(strap_top_text(23), "use  23  bars at top");
    EXPECT_EQ(strap_bottom_text(5), "use  5  bars at bottom");
    EXPECT_EQ(strap_verdict_text(StrapShearVerdict::Unsafe), "qu > qumax   un safe");
    EXPECT_EQ(strap_verdict_text(StrapShearVerdict::Safe), "qu < qcu   safe");
    EXPECT_EQ(strap_verdict_text(StrapShearVerdict::WebSteel), "qumax >qu > qcu  ok");
    EXPECT_EQ(bent_advice_text(4.39), "use bent bars  A=4.39 cm2");
    EXPECT_EQ(bent_bar_text(4, 60), "use  4  bars at angle = 60");
}

}  // namespace
}  // namespace footing
