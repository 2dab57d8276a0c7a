// Dowels as bars round their column, and a column's bearing checked with them.
#include "core/dowel_bars.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "core/axial_footing.h"
#include "core/design_checks.h"
#include "core/moment_footing.h"

namespace footing {
namespace {

TEST(DowelBars, LeastCountOfTheBarRoundTheColumn) {
    struct Case {
        const char* name;
        double As;
        int position;
        double perimeter;
        bool circular;
        double count, As_given, above;
    };
    const Case cases[] = {
        // 13.33/2.011 = 6.6 bars, but 180 cm of perimeter asks one bar per 25 cm: 8.
        {"60 x 30, 16 mm: the perimeter governs", 13.33, 1, 180, false, 8, 16.09, 64},
        {"60 x 30, 12 mm: the area governs, even", 13.33, 0, 180, false, 12, 13.58, 48},
        {"20 x 20, 16 mm: at least four", 2, 1, 80, false, 4, 8.05, 64},
        {"circular 40, 12 mm: seven stand round it", 7.5, 0, 125.71, true, 7, 7.92, 48},
        {"60 x 30, 28 mm", 30, 5, 180, false, 8, 49.28, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DowelBars> bars = dowel_bars(classic_rules(), c.As, c.position, c.perimeter, c.circular, 55);
        ASSERT_TRUE(bars);
        EXPECT_EQ(bars->count, c.count);
        EXPECT_NEAR(bars->As, c.As_given, 0.005);
        EXPECT_GE(bars->As, c.As);
        EXPECT_EQ(bars->into_footing, 55);
        EXPECT_NEAR(bars->above_footing, c.above, 1e-9);
    }
    EXPECT_FALSE(dowel_bars(classic_rules(), 0, 1, 180, false, 55));   // the column bears: no dowels
    EXPECT_FALSE(dowel_bars(classic_rules(), 13.33, 6, 180, false, 55));
}

// A failed bearing is checked with the dowels as given: Pu against fbu A1 +
// As fy (classic) or As fy/gamma_s (ECP 203-2007), so the ratio shown stays
// below 1 and counts for the governing check.
TEST(DowelBars, BearingCheckedWithTheDowels) {
    struct Case {
        const char* name;
        const Rules& rules;
        int position;
        double capacity;  // kN
    };
    // A rule book asking for ten dowels at least: the check counts the bars the run's rules give.
    const Rules ten_dowels = [] {
        Rules r = classic_rules();
        r.dowel_least_count = 10;
        return r;
    }();
    // Axial footing, Pw 300 on 60 x 30, tRC 100: fb 25 > fbu 22.33 N/mm2, Pu 4500 kN.
    const Case cases[] = {
        {"classic, 8 16 mm", classic_rules(), 1, 22.333333 * 1800 / 10 + 8 * 2.011429 * 3600 / 100},
        {"ECP 203-2007, 8 16 mm", ecp2007_rules(), 1, 22.333333 * 1800 / 10 + 8 * 2.011429 * 3600 / 1.15 / 100},
        {"classic, 12 12 mm", classic_rules(), 0, 22.333333 * 1800 / 10 + 12 * 1.131429 * 3600 / 100},
        {"ten dowels at least, 10 16 mm", ten_dowels, 1, 22.333333 * 1800 / 10 + 10 * 2.011429 * 3600 / 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxialFootingInput in{100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
        in.Pw = 300;
        in.tRC = 100;
        const auto r = std::get<AxialFootingResult>(design_axial_footing(in, c.rules));
        ASSERT_FALSE(r.bearing.safe);
        const DesignChecks checks = axial_footing_checks(c.rules, r, c.position);
        const DesignCheck& bearing = checks[3];
        ASSERT_EQ(bearing.kind, CheckKind::Bearing);
        EXPECT_EQ(bearing.unit, CheckUnit::KN);
        EXPECT_DOUBLE_EQ(bearing.demand, 4500);
        EXPECT_NEAR(bearing.capacity, c.capacity, 0.01);
        EXPECT_LE(bearing.ratio(), 1);
        EXPECT_TRUE(bearing.pass);
        EXPECT_TRUE(bearing.remedied);
        // The governing check is the highest ratio shown, the bearing's among them.
        const CheckVerdict verdict = check_verdict(checks);
        ASSERT_TRUE(verdict.governing);
        for (const DesignCheck& k : checks) EXPECT_LE(k.ratio(), checks[*verdict.governing].ratio());
    }
}

}  // namespace
}  // namespace footing
