/*
 * Checks the text helpers that turn numbers into sheet text: the fixed-decimal and short forms, a
 * dash for values that are not finite, placeholder filling with sign folding, comparison signs,
 * and today's date. Each table-driven loop streams its input into the failure message, so a
 * failing case names itself.
 */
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
    // These cases fix the rules. A result that rounds to zero drops its minus sign. -1.25 is exact
    // in binary, so its tie goes to the even digit and gives "-1.2". Asking for 20 decimals prints
    // only 9, and -3 decimals prints as 0.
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
    // 0.1 + 0.2 is 0.30000000000000004 as a double, but the short form must still read "0.3"; -0.0
    // prints without its sign.
    const Case cases[] = {{100, "100"}, {1.25, "1.25"}, {0.005, "0.005"}, {-0.0, "0"}, {-7.5, "-7.5"}, {0.1 + 0.2, "0.3"}};
    for (const Case& c : cases) EXPECT_EQ(ShortNumber(c.x), c.text) << c.x;
}

TEST(SheetNumbers, NonFiniteValuesPrintAsADash) {
    // NaN and both infinities print the same no-value dash, in both forms and at any number of
    // decimals.
    for (double x : {kNaN, kInf, -kInf}) {
        for (int decimals : {0, 3}) EXPECT_EQ(FixedNumber(x, decimals), footing::kNoValue);
        EXPECT_EQ(ShortNumber(x), footing::kNoValue);
    }
}

TEST(SheetNumbers, FillPutsValuesInOrder) {
    EXPECT_EQ(fill("1.5 × {} / ({} × {})", {"100", "2.20", "1.90"}), "1.5 × 100 / (2.20 × 1.90)");
    EXPECT_EQ(fill("{}{}", {"a", "b"}), "ab");
    EXPECT_EQ(fill("no values", {}), "no values");
    // A placeholder with no value left becomes "{?}"; a value with no placeholder left is dropped.
    EXPECT_EQ(fill("{} and {}", {"one"}), "one and {?}");
    EXPECT_EQ(fill("{} only", {"one", "two"}), "one only");
}

// A negative value joins its sign to the operator before it.
TEST(SheetNumbers, FillWritesNoPlusMinus) {
    // "− {}" with -0.9 becomes "+ 0.9". The first value has no operator before it, so it keeps its
    // own sign.
    EXPECT_EQ(fill("{} + ({} − {})", {"-1.425", "2.2", "-0.9"}), "-1.425 + (2.2 + 0.9)");
    EXPECT_EQ(fill("q2u + {}", {"-1.425"}), "q2u − 1.425");
    EXPECT_EQ(fill("a − {}", {"-3"}), "a + 3");
    // Only + and − take in the sign; after × the value stays negative.
    EXPECT_EQ(fill("a × {}", {"-3"}), "a × -3");
}

// The sign of every check is chosen from the numbers as printed: a value
// equal to its limit only after rounding prints "=", never "<".
TEST(SheetNumbers, ComparisonsFollowThePrintedNumbers) {
    struct Case {
        double left;
        int left_decimals;
        double right;
        int right_decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.343, 3, 0.98, 3, "0.343 < 0.980"},
        {1.35, 3, 0.98, 3, "1.350 > 0.980"},  // a failed check no longer reads "<"
        {25, 3, 22.333333, 3, "25.000 > 22.333"},
        {0.98, 3, 0.98, 3, "0.980 = 0.980"},
        {0.98049, 3, 0.97951, 3, "0.980 = 0.980"},  // equal only after rounding
        {8.1, 3, 8.0, 2, "8.100 > 8.00"},
        {2.2, 2, 2.2, 1, "2.20 = 2.2"},
        {2.1999, 2, 2.2, 1, "2.20 = 2.2"},
        {2.19, 2, 2.2, 1, "2.19 < 2.2"},
        {-0.0001, 2, 0, 2, "0.00 = 0.00"},
        {kNaN, 3, 0.98, 3, "— vs 0.980"},
        {1, 0, kInf, 0, "1 vs —"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(footing::compared(c.left, c.left_decimals, c.right, c.right_decimals), c.text) << c.text;
    // The string overloads compare the texts as numbers: "1.0" and "1" are equal, and a text that
    // is not a number gives '?'.
    EXPECT_EQ(footing::compared("8.12", "2.2"), "8.12 > 2.2");
    EXPECT_EQ(footing::comparison_sign("1.0", "1"), '=');
    EXPECT_EQ(footing::comparison_sign("x", "1"), '?');
}

TEST(SheetNumbers, TodayIsAnIsoDate) {
    // The pattern wants a four-digit year beginning with 20, then a two-digit month and day, with
    // no time part.
    EXPECT_TRUE(std::regex_match(footing::TodayIsoDate(), std::regex(R"(20\d\d-[01]\d-[0-3]\d)")));
}

}  // namespace
