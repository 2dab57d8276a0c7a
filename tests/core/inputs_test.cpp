/*
 * Checks check_inputs, which takes pairs of a value and its rule and holds only when every pair
 * holds: Positive refuses zero, negatives and infinity, ZeroAllowed accepts zero but refuses
 * negatives, NaN and overflowing text.
 */
#include "core/inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numbers.h"

namespace footing {
namespace {

constexpr auto kPositive = InputRule::Positive;
constexpr auto kZero = InputRule::ZeroAllowed;

TEST(CheckInputs, EachValueKeepsItsRule) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(check_inputs({{100, kPositive}, {5, kZero}}));
    EXPECT_TRUE(check_inputs({{100, kPositive}, {read_number(""), kZero}}));   // empty cover means 0
    EXPECT_TRUE(check_inputs({{100, kPositive}, {read_number("0"), kZero}}));
    // A negative zero counts as zero, not as a negative, so it passes under ZeroAllowed.
    EXPECT_TRUE(check_inputs({{1, kPositive}, {read_number("-0"), kZero}}));
    EXPECT_FALSE(check_inputs({{read_number("0"), kPositive}}));
    EXPECT_FALSE(check_inputs({{read_number("abc"), kPositive}}));
    EXPECT_FALSE(check_inputs({{read_number("-3"), kPositive}}));
    EXPECT_FALSE(check_inputs({{-1, kZero}}));
    EXPECT_FALSE(check_inputs({{inf, kPositive}}));
    EXPECT_FALSE(check_inputs({{read_number("1e400"), kZero}}));
    EXPECT_FALSE(check_inputs({{std::nan(""), kZero}}));
    // One Positive value at zero fails the whole list even though the other two hold.
    EXPECT_FALSE(check_inputs({{100, kPositive}, {0, kPositive}, {5, kZero}}));
}

}  // namespace
}  // namespace footing
