/*
 * Pins the number helpers with exact doubles: reading the leading number of a typed text, rounding
 * half to even at a chosen digit, raising to a whole number, and raising to whole 5 cm steps.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace footing {
namespace {

// Spaces are skipped even between digits ("1 5" reads 15), a comma ends the number, &H and &O read
// hexadecimal and octal, D serves as an exponent like E, a dangling sign or exponent is dropped,
// and text with no leading digits reads 0.
TEST(ReadNumber, ReadsTheLeadingNumberOfATypedText) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {" 100 ", 100}, {"1 5", 15}, {"2,5", 2}, {"1.25", 1.25},
        {"-3", -3}, {"&H10", 16}, {"&h10", 16}, {"&O17", 15}, {"&HFFFF", 65535}, {"&H", 0},
        {"1e2", 100}, {"1D2", 100}, {"2.5e-1", 0.25}, {"12cm", 12}, {"1.2.3", 1.2},
        {".5", 0.5}, {"5.", 5}, {"-", 0}, {".", 0}, {"1e", 1}, {"1e+", 1}, {"\t7\n", 7},
        {"+4", 4}, {"0x10", 0}, {"1e-400", 0}, {"-0.125", -0.125}, {"0.1", 0.1}, {"1.", 1}, {"-.5", -0.5},
        {"123456789.123456789", 123456789.123456789}, {"00012.50", 12.5}, {"1..2", 1}, {"--1", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(read_number(c.text), c.expected) << '"' << c.text << '"';
}

// EXPECT_EQ treats -0 as equal to 0, so only the value is pinned; an overflow keeps its sign as
// infinity, and a digit after 400 zeros underflows to 0.
TEST(ReadNumber, NegativeZeroAndOverflowAreReadButRecognisable) {
    EXPECT_EQ(read_number("-0"), 0);
    EXPECT_TRUE(std::isinf(read_number("1e400")));
    EXPECT_TRUE(std::isinf(read_number(std::string(400, '9'))));
    EXPECT_LT(read_number("-1e400"), 0);
    EXPECT_EQ(read_number("0." + std::string(400, '0') + "1"), 0);
}

// 0.125 is an exact half and goes to the even 0.12, while 2.5 and 3.5 go to 2 and 4. -1.005 is
// stored just short of the half and gives -1.0. A negative n rounds left of the point: 12345 at -2
// gives 12300.
TEST(RoundEven, HalfGoesToTheEvenDigit) {
    struct Case { double x; int n; double expected; };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {86.9471, 2, 86.95}, {2.5, 0, 2}, {3.5, 0, 4},
        {8.0, 2, 8.0}, {-1.005, 2, -1.0}, {1e300, 2, 1e300},
        {12345, -2, 12300}, {5e300, -324, 0}, {-7, -400, 0},  // 10^-324 underflows: never NaN
    };
    for (const Case& c : cases) EXPECT_EQ(RoundEven(c.x, c.n), c.expected) << c.x;
}

TEST(RoundUp, IsTheWholeNumberNotBelow) {
    EXPECT_EQ(RoundUp(16.8), 17);
    EXPECT_EQ(RoundUp(15.0), 15);
    EXPECT_EQ(RoundUp(14.4), 15);
}

// Steps are 5 cm: 2.678 gives 2.7, 1.953 gives 1.95, 0.01 gives 0.05, and values already on a step
// stay. EXPECT_DOUBLE_EQ allows the last few bits of the computed double.
TEST(RoundUpTo5cm, RaisesToWholeStepsAsTheDoublesComeOut) {
    struct Case { double x; double expected; };
    const Case cases[] = {
        {2.678, 2.7}, {2.978, 3.0}, {3.0, 3.0}, {1.953, 1.95}, {2.35, 2.35}, {2.3, 2.3},
        {0.01, 0.05}, {0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundUpTo5cm(c.x), c.expected) << c.x;
    // 100 * (2.3 - 2) is 29.999999999999982, so 29 cm is rounded up to 30 again.
    EXPECT_EQ(RoundUpTo5cm(2.3), 2 + 30.0 / 100);
}

}  // namespace
}  // namespace footing
