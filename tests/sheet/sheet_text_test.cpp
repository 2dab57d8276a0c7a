#include "sheet/sheet_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace {

using footing::FixedNumber;
using footing::ShortNumber;
using footing::fill;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SheetNumbers, FixedDecimalsAndNoSignOnZero) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {35.885167464, 3, "35.885"}, {8.25, 2, "8.25"},   {8.0, 2, "8.00"},        {100, 0, "100"},
        {-0.0001, 2, "0.00"},        {-0.0, 3, "0.000"},  {-1.25, 1, "-1.2"},      {-1.26, 1, "-1.3"},
        {1e17, 2, "100000000000000000.00"},               {0.1234567891234, 20, "0.123456789"},
        {2.4, -3, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedNumber(c.x, c.decimals), c.text) << c.x << " to " << c.decimals;
}

TEST(SheetNumbers, ShortFormAsTyped) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {{100, "100"}, {1.25, "1.25"}, {0.005, "0.005"}, {-0.0, "0"}, {-7.5, "-7.5"}, {0.1 + 0.2, "0.3"}};
    for (const Case& c : cases) EXPECT_EQ(ShortNumber(c.x), c.text) << c.x;
}

TEST(SheetNumbers, NonFiniteValuesPrintAsADash) {
    for (double x : {kNaN, kInf, -kInf}) {
        for (int decimals : {0, 3}) EXPECT_EQ(FixedNumber(x, decimals), footing::kNoValue);
        EXPECT_EQ(ShortNumber(x), footing::kNoValue);
    }
}

TEST(SheetNumbers, FillPutsValuesInOrder) {
    EXPECT_EQ(fill("1.5 × {} / ({} × {})", {"100", "2.20", "1.90"}), "1.5 × 100 / (2.20 × 1.90)");
    EXPECT_EQ(fill("{}{}", {"a", "b"}), "ab");
    EXPECT_EQ(fill("no values", {}), "no values");
    EXPECT_EQ(fill("{} and {}", {"one"}), "one and {?}");
    EXPECT_EQ(fill("{} only", {"one", "two"}), "one only");
}

TEST(SheetNumbers, TodayIsAnIsoDate) {
    EXPECT_TRUE(std::regex_match(footing::TodayIsoDate(), std::regex(R"(20\d\d-[01]\d-[0-3]\d)")));
}

}  // namespace
