#include "display/number_texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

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

// printf's "%.15g" with a capital exponent mark: the form every number text is defined by.
std::string printf_fifteen_digits(double x) {
    if (x == 0) x = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    std::string text(buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// The fast conversion must agree with printf for every double: near a
// rounding tie of the 15th digit, across the exponent-form thresholds, at
// carries (9.99... to 10), for subnormals, and for values of every scale.
TEST(NumberTexts, PlainNumberMatchesPrintfFifteenDigits) {
    const double edges[] = {
        0.30000000000000004, 2.675, 1.0000000000000005, 1.0000000000000015, 9.9999999999999995,
        9.999999999999995, 99999999999999.95, 999999999999999.5, 1e15, 9.99999999999999e14,
        123456789012345.67, 0.0001, 0.00009999999999999995, 1e-4, 1e-5, 1.2345678901234567e-5,
        1e100, 1.7976931348623157e308, std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        4.9406564584124654e-320, 2.2250738585072009e-308, 0.1 + 0.2, 1.1 * 1.1, 3.0 * 0.1, 86.95, 0.725,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    for (double x : edges) {
        EXPECT_EQ(PlainNumber(x), printf_fifteen_digits(x)) << x;
        EXPECT_EQ(PlainNumber(-x), printf_fifteen_digits(-x)) << -x;
    }
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> cents(0, 10000000);
    std::uniform_int_distribution<int> scale(-8, 8);
    std::uniform_int_distribution<long long> whole(0, 999999999999999);
    std::uniform_int_distribution<int> decimals(0, 12);
    for (int i = 0; i < 200000; ++i) {
        // Arbitrary bit patterns, rounded results (a whole number over a power
        // of ten), and values through a little arithmetic.
        const double any = std::bit_cast<double>(random());
        const double rounded = static_cast<double>(whole(random) >> (4 * (i % 12))) / std::pow(10.0, decimals(random));
        const double made = cents(random) / 100.0 * std::pow(10.0, scale(random)) * 1.15 / 3.0;
        for (double x : {any, rounded, made, std::nextafter(made, 0.0), std::nextafter(made, 1e300),
                         std::nextafter(rounded, 0.0), std::nextafter(rounded, 1e300)})
            ASSERT_EQ(PlainNumber(x), printf_fifteen_digits(x)) << std::hexfloat << x;
    }
    // Doubles around the halfway point between two 15-digit numbers: where the
    // shortest digits alone would round the wrong way.
    std::uniform_int_distribution<long long> fifteen(100000000000000, 999999999999999);
    for (int i = 0; i < 50000; ++i) {
        const std::string halfway = std::to_string(fifteen(random)) + "5e" + std::to_string(scale(random) - 15);
        double x = std::strtod(halfway.c_str(), nullptr);
        for (int step = 0; step < 4; ++step) x = std::nextafter(x, 0.0);
        for (int step = 0; step < 9; ++step, x = std::nextafter(x, 1e300))
            ASSERT_EQ(PlainNumber(x), printf_fifteen_digits(x)) << std::hexfloat << x;
    }
}

TEST(NumberTexts, BarCaptionsOfTheCatalogue) {
    const char* expected[] = {" 12 mm", " 16 mm", " 18 mm", " 22 mm", " 25 mm", " 28 mm"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(BarCaption(i), expected[i]);
}

}  // namespace
}  // namespace footing
