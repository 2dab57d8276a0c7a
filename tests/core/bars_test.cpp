#include "core/bars.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers.h"

namespace footing {
namespace {

TEST(BarCatalogue, AreasUseTwentyTwoSevenths) {
    const double expected[] = {1.1314, 2.0114, 2.5457, 3.8029, 4.9107, 6.1600};
    for (std::size_t i = 0; i < BarCatalogue.size(); ++i)
        EXPECT_NEAR(bar_area(BarCatalogue[i].diameter_cm), expected[i], 0.00005) << i;
    EXPECT_STREQ(BarCatalogue[0].text, " 12 mm");
    EXPECT_STREQ(BarCatalogue[5].text, " 28 mm");
}

TEST(BarsPerMetre, AddsOneEvenToAWholeRatioAndKeepsFive) {
    EXPECT_EQ(bars_per_metre(8.25, bar_area(1.2)), 8);
    EXPECT_EQ(bars_per_metre(20, 2), 11);
    EXPECT_EQ(bars_per_metre(2, bar_area(2.8)), 5);
}

TEST(FootingBars, CountsLengthsAndWeight) {
    const FootingBars bars = footing_bar_counts(8.25, 0, 2.2, 1.9, 5);
    EXPECT_EQ(bars.per_metre, 8);
    EXPECT_EQ(bars.over_L, 17);
    EXPECT_EQ(bars.over_B, 15);
    EXPECT_DOUBLE_EQ(bar_length(2.2, 5, 60), 2.1 + 1.1);
    EXPECT_EQ(RoundEven(steel_weight(bar_area(1.2), bars, 2.2, 1.9, 5, 60), 2), 86.95);
}

TEST(IsolatedBarTexts, AsTheScreensWriteThem) {
    struct Case { int position; const char* per_metre; const char* over_L; const char* over_B; const char* weight; };
    const Case cases[] = {
        {0, "use 8 bars/m", " 17  bar/L", " 15  bar/B", " 86.95  Kg steel"},
        {1, "use 5 bars/m", " 11  bar/L", " 9  bar/B", " 96.79  Kg steel"},
        {3, "use 5 bars/m", " 11  bar/L", " 9  bar/B", " 183  Kg steel"},
    };
    for (const Case& c : cases) {
        const IsolatedBarTexts texts = isolated_bar_texts(8.25, c.position, 2.2, 1.9, 5, 60);
        EXPECT_EQ(texts.per_metre, c.per_metre) << c.position;
        EXPECT_EQ(texts.over_L, c.over_L) << c.position;
        EXPECT_EQ(texts.over_B, c.over_B) << c.position;
        EXPECT_EQ(texts.weight, c.weight) << c.position;
    }
}

}  // namespace
}  // namespace footing
