/*
 * Tests the strap beam on the default strap footing. It checks how top, bottom and bent bars are
 * counted from a steel area and a bar position, that the maximum moment keeps a fixed grouping of
 * floating operations, that a shear stress landing exactly on qumax is unsafe, and that equal face
 * shears hand the governing side to footing 2. default_footings runs the whole design once and
 * gives its footings to the single steps under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bars.h"
#include "core/strap_steps.h"
#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_strap_input;

// std::get throws std::bad_variant_access if the default run stops instead of completing.
StrapFootings default_footings() {
    return std::get<StrapFootingResult>(design_strap_footing(default_strap_input())).footings;
}

struct StrapBarCase {
    std::string name;
    double As;
    int position;
    double top, bottom;
};

TEST(StrapBeamBars, TopBottomAndBentCounts) {
    // a12 is one bar's area, so 2*a12 and 9.5*a12 give whole quotients. The cases show a whole
    // number of bars still gains one top bar, and the bottom count is a fifth of the top count
    // raised the same way: 0.2*10 = 2 gives 3.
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
    // Bent bars follow the same rule of whole part plus one: 4.39 gives 4, 7.06 gives 7, and
    // exactly two bars give 3.
    EXPECT_EQ(bent_bar_count(4.39, 0), 4);
    EXPECT_EQ(bent_bar_count(7.06, 0), 7);
    EXPECT_EQ(bent_bar_count(2 * a12, 0), 3);
    EXPECT_EQ(bent_bar_count(4.39, 5), 2);  // 0.71 of a 28 mm bar, raised to 2
}

TEST(StrapBeam, MaximumMomentKeepsItsWrittenOrder) {
    const StrapFootingInput in = default_strap_input();
    const DesignedFlexure designed = design_strap_flexure(classic_rules(), in, default_footings());
    const StrapBeamFlexure& f = designed.flexure;
    ASSERT_EQ(designed.check, BendingCheck::Adequate);
    // w1 times x0 squared: the defaults tell it from (w1*x0)*x0.
    EXPECT_EQ(f.Mmax, f.Pu1 * (f.x0 - in.t1 / 200) - f.w1 * (f.x0 * f.x0) / 2);
    // This proves the two groupings differ for the defaults, so a reordering of the moment formula
    // would be noticed.
    EXPECT_NE(f.Mmax, f.Pu1 * (f.x0 - in.t1 / 200) - f.w1 * f.x0 * f.x0 / 2);
}

TEST(StrapBeam, ShearStressEqualToQumaxIsUnsafe) {
    StrapFootingInput in = default_strap_input();
    const StrapFootings footings = default_footings();
    const auto shear_at = [&](double width) {
        in.strap_width = width;
        return *check_strap_shear(classic_rules(), in, footings, design_strap_flexure(classic_rules(), in, footings).flexure);
    };
    // qu = 1000*Qc/(b*ds) with Qc independent of the width: find the width
    // at which qu lands exactly on qumax.
    const StrapBeamShear base = shear_at(30);
    // With ds 115, qu varies inversely with the width, so this width puts qu at qumax up to
    // rounding. The loops then step up to 63 ulps each way with nextafter until qu equals qumax
    // bit for bit.
    const double near_width = 1000 * base.Qc / (base.qumax * 115);
    bool found = false;
    for (int steps = 0; steps < 64 && !found; ++steps) {
        for (double toward : {0.0, 1e9}) {
            double width = near_width;
            for (int i = 0; i < steps; ++i) width = std::nextafter(width, toward);
            const StrapBeamShear sh = shear_at(width);
            if (sh.qu == sh.qumax) {
                found = true;
                EXPECT_EQ(sh.verdict, StrapShearVerdict::Unsafe);
                break;
            }
        }
    }
    ASSERT_TRUE(found);
}

TEST(StrapBeam, TiedFaceShearsGoToFooting2) {
    StrapFootingInput in = default_strap_input();
    const StrapFootings footings = default_footings();
    StrapBeamFlexure flexure = design_strap_flexure(classic_rules(), in, footings).flexure;
    const StrapBeamShear base = *check_strap_shear(classic_rules(), in, footings, flexure);
    // Choose Pu1 so that Q1 equals Q2: Q1 = Pu1 - w1*t1/100.
    flexure.Pu1 = base.Q2 + flexure.w1 * in.t1 / 100;
    const StrapBeamShear tie = *check_strap_shear(classic_rules(), in, footings, flexure);
    ASSERT_EQ(tie.Q1, tie.Q2);
    EXPECT_FALSE(tie.footing1_governs);
    // With the faces tied, Qc comes from Q2 less w2 times 0.005*ds, that is ds/200.
    EXPECT_EQ(tie.Qc, tie.Q2 - 0.005 * flexure.ds * tie.w2);
}

}  // namespace
}  // namespace footing
