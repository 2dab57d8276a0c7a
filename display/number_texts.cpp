#include "display/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/bars.h"

namespace footing {
namespace {

// printf's "%.15g" from the exact binary value: the reference, and the path
// for the few values the shortest digits cannot settle.
std::string exact_fifteen_digits(double x) {
    char buffer[40];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15).ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// Digits d1..dn of a number d1.d2...dn x 10^exponent, written as "%.15g" lays them out:
// an exponent below -4 or of 15 and more in exponent form, otherwise plain, no trailing zeros.
std::string laid_out(bool negative, const char* digits, int count, int exponent) {
    while (count > 1 && digits[count - 1] == '0') --count;
    std::string text;
    text.reserve(24);
    if (negative) text.push_back('-');
    if (exponent < -4 || exponent >= 15) {
        text.push_back(digits[0]);
        if (count > 1) {
            text.push_back('.');
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) text.push_back('0');
        char power[8];
        text.append(power, std::to_chars(power, power + sizeof power, magnitude).ptr);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits, static_cast<std::size_t>(count));
    } else if (count <= exponent + 1) {
        text.append(digits, static_cast<std::size_t>(count));
        text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        text.append(digits, static_cast<std::size_t>(exponent + 1));
        text.push_back('.');
        text.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    }
    return text;
}

// A number of at most 8 decimals, as results are rounded: when x times 10^d
// comes out whole (N, below 10^15), N / 10^d is within 2^-53 of x, far inside
// half a unit of the 15th digit, so its digits are the 15-digit ones. Only the
// plain layout (10^-4 up to 10^15) is written here, into `text` (32 bytes);
// the length written, or 0 when x is not such a number.
std::size_t write_short_decimal(double x, char* text) {
    const double magnitude = std::fabs(x);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return 0;
    constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    for (int decimals = 0; decimals <= 8; ++decimals) {
        const double scaled = magnitude * kPowers[decimals];
        if (scaled >= 1e15) return 0;
        auto whole = static_cast<std::uint64_t>(scaled);
        if (static_cast<double>(whole) != scaled) continue;
        while (decimals > 0 && whole % 10 == 0) {
            whole /= 10;
            --decimals;
        }
        char digits[24];
        const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
        char* out = text;
        if (x < 0) *out++ = '-';
        if (count <= decimals) {
            *out++ = '0';
            *out++ = '.';
            for (int zero = count; zero < decimals; ++zero) *out++ = '0';
            out = std::copy(digits, digits + count, out);
        } else {
            out = std::copy(digits, digits + count - decimals, out);
            if (decimals > 0) {
                *out++ = '.';
                out = std::copy(digits + count - decimals, digits + count, out);
            }
        }
        return static_cast<std::size_t>(out - text);
    }
    return 0;
}

}  // namespace

std::string PlainNumber(double x) {
    if (x == 0) return "0";  // no "-0"
    char text[32];
    if (const std::size_t length = write_short_decimal(x, text)) return std::string(text, length);
    // The exact conversion to 15 digits is slow. The shortest digits that read
    // back as x give the same 15 digits: when they are 15 or fewer they are
    // within half a unit of the 15th digit of x; when longer they are the
    // nearest to x of their length, so they lie on the same side of any
    // halfway point of that length as x, unless they are that point itself.
    // Only then, and for subnormals (fewer bits), the exact conversion runs.
    if (!std::isfinite(x) || std::fabs(x) < std::numeric_limits<double>::min()) return exact_fifteen_digits(x);
    char shortest[40];
    const char* const end = std::to_chars(shortest, shortest + sizeof shortest, x, std::chars_format::scientific).ptr;
    const char* p = shortest;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[20];
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    ++p;  // 'e'
    const bool exponent_negative = *p == '-';
    int exponent = 0;
    std::from_chars(p + 1, end, exponent);
    if (exponent_negative) exponent = -exponent;
    if (count > 15) {
        const int past = (digits[15] - '0') * 10 + (count > 16 ? digits[16] - '0' : 0);
        if (past == 50) return exact_fifteen_digits(x);
        count = 15;
        if (past > 50) {
            int k = 14;
            while (k >= 0 && digits[k] == '9') digits[k--] = '0';
            if (k < 0) {
                digits[0] = '1';
                ++exponent;
            } else {
                ++digits[k];
            }
        }
    }
    return laid_out(negative, digits, count, exponent);
}

std::string PaddedNumber(double x) {
    std::string digits = PlainNumber(x);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

std::string BarCaption(int position) {
    const double mm = std::round(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm * 10);
    return " " + PlainNumber(mm) + " mm";
}

}  // namespace footing
