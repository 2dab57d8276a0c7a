#include "display/number_texts.h"

#include <gtest/gtest.h>

namespace footing {
namespace {

TEST(NumberTexts, PlainAndPadded) {
    struct Case { double x; const char* plain; const char* padded; };
    const Case cases[] = {
        {3.0, "3", " 3"},
        {1.9000000000000001, "1.9", " 1.9"},
        {0.7249999999999999, "0.725", " .725"},
        {8.25, "8.25", " 8.25"},
        {17, "17", " 17"},
        {86.95, "86.95", " 86.95"},
        {0.5, "0.5", " .5"},
        {-0.5, "-0.5", "-.5"},
        {-2, "-2", "-2"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {1.5e15, "1.5E+15", " 1.5E+15"},
        {999999999999999, "999999999999999", " 999999999999999"},
        {1e-5, "1E-05", " 1E-05"},
        {0.0001, "0.0001", " .0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainNumber(c.x), c.plain) << c.x;
        EXPECT_EQ(PaddedNumber(c.x), c.padded) << c.x;
    }
}

TEST(NumberTexts, BarCaptionsOfTheCatalogue) {
    const char* expected[] = {" 12 mm", " 16 mm", " 18 mm", " 22 mm", " 25 mm", " 28 mm"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(BarCaption(i), expected[i]);
}

}  // namespace
}  // namespace footing
