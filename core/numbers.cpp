/*
 * Turns typed number texts into doubles and applies the rounding rules for plan sizes and results.
 * read_number reads short plain decimals directly with std::from_chars. For other texts it removes
 * blanks, reads "&H"/"&O" whole numbers, or rebuilds the leading mantissa and exponent as one
 * literal for std::from_chars. An out-of-range result becomes infinity or 0 by the order found in
 * decimal_order. The rounding functions and all_finite are independent and share no state.
 */
#include "core/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace footing {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Gives 10 to 15 for a to f in either case and -1 for any other non-digit, so callers must still
// check the value against their base.
int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// "&H1F" / "&O17": the longest run of digits of that base as a whole number.
double read_radix_number(std::string_view digits, int base) {
    double value = 0;
    for (char c : digits) {
        const int v = digit_value(c);
        // Reading stops at the first character outside the base, so "&O19" reads 1, and "&H" alone
        // reads 0.
        if (v < 0 || v >= base) break;
        value = value * base + v;
    }
    return value;
}

// Decimal order of magnitude of a mantissa with an exponent, used only to
// tell an overflow from an underflow when the double range is left.
long long decimal_order(std::string_view mantissa, long long exponent) {
    // The order counts the digits left of the point, or minus the zeros between the point and the
    // first nonzero digit. For "123" the point is at 3 and the first digit at 0, giving 3. For
    // "0.05" the point is at 1 and the 5 at 3, giving 1 - 3 + 1 = -1.
    long long point = static_cast<long long>(mantissa.find('.'));
    if (point < 0) point = static_cast<long long>(mantissa.size());
    for (long long i = 0; i < static_cast<long long>(mantissa.size()); ++i) {
        const char c = mantissa[static_cast<std::size_t>(i)];
        if (c >= '1' && c <= '9') {
            const long long order = i < point ? point - i : point - i + 1;
            return order + exponent;
        }
    }
    // A mantissa of zeros only gets the lowest order, so it always reads as an underflow to 0.
    return std::numeric_limits<long long>::min();
}

// "-12.5" as cells and corrections write numbers: a sign, digits, one point
// between digits; short enough that no range is left.
bool is_plain_decimal(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    const std::size_t first = text[0] == '-' ? 1 : 0;
    bool point = false;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (is_digit(text[i])) continue;
        // A second point, a point right after the sign, or any other character sends the text to
        // the general reading.
        if (text[i] != '.' || point || i == first) return false;
        point = true;
    }
    // A trailing digit is required, so "5." and "-" also take the general path.
    return text.size() > first && is_digit(text.back());
}

}  // namespace

double read_number(std::string_view text) {
    if (is_plain_decimal(text)) {
        // Read at once: the same correctly rounded value as the general reading below.
        const bool negative = text[0] == '-';
        double value = 0;
        std::from_chars(text.data() + (negative ? 1 : 0), text.data() + text.size(), value);
        return negative ? -value : value;
    }
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!is_blank(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H') return read_radix_number(std::string_view(s).substr(2), 16);
        if (kind == 'O') return read_radix_number(std::string_view(s).substr(2), 8);
    }

    std::size_t i = 0;
    bool negative = false;
    // Only one sign is taken, so a second sign leaves no digits and the text reads 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissa_start = i;
    bool seen_point = false;
    bool seen_digit = false;
    while (i < s.size() && (is_digit(s[i]) || (s[i] == '.' && !seen_point))) {
        if (s[i] == '.') seen_point = true; else seen_digit = true;
        ++i;
    }
    if (!seen_digit) return 0;
    const std::string mantissa = s.substr(mantissa_start, i - mantissa_start);

    long long exponent = 0;
    // "D" and "E" are exponent marks alike. A mark with no digits after it is ignored, so "1.5E"
    // reads 1.5.
    if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        bool exponent_negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_negative = s[j++] == '-';
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) {
                // The exponent stops growing at a million, which keeps it out of long long
                // overflow while staying far beyond the double range.
                if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (exponent_negative) exponent = -exponent;
        }
    }

    const std::string literal = mantissa + "e" + std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    (void)end;
    // "1e400" has order 1 + 400 > 0 and becomes infinity; "1e-400" has order 1 - 400 and becomes
    // 0.
    if (error == std::errc::result_out_of_range)
        value = decimal_order(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

double RoundEven(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (!(scale > 0)) return 0;  // 10^-324 and below underflow: every finite x rounds to 0
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return x;  // 2^52: no fraction left
    // With the default rounding mode ties go to even: RoundEven(0.125, 2) scales to 12.5, which
    // gives 12 and so 0.12.
    return std::nearbyint(scaled) / scale;
}

double RoundUp(double x) {
    const double whole = std::floor(x);
    // Negative values round toward zero: -2.3 has floor -3, and the difference 0.7 > 0 gives -2.
    return x - whole > 0 ? whole + 1 : whole;
}

double RoundUpTo5cm(double x) {
    const double metres = std::floor(x);
    const double centimetres = std::floor(100 * (x - metres));
    // Example: 2.125 gives 12 cm after the floor, k = 5 - 2 = 3, and the result is 2.15.
    double k = 5 - std::fmod(centimetres, 5);
    // A whole multiple of 5 cm gets k = 5 here and stays as it is.
    if (k == 5) k = 0;
    return metres + (centimetres + k) / 100;
}

// An empty list counts as all finite.
bool all_finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace footing
