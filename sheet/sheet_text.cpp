/*
 * Formats the number texts of a calculation sheet and compares numbers as they appear when
 * printed. FixedNumber and ShortNumber print any non-finite value as kNoValue. comparison_sign
 * parses those printed texts back, so a kNoValue text compares as '?'. fill builds the
 * worked-number lines from a pattern.
 */
#include "sheet/sheet_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace footing {
namespace {

// True when `text` ends with `end`; checking the size first keeps the compare offset from wrapping
// below zero.
bool ends_with(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The number a printed text shows; not finite when it shows none.
double printed_value(const std::string& text) {
    if (text.empty()) return NAN;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must parse: "0.980" gives 0.98, but "0.98x" or kNoValue gives NAN.
    if (end == text.c_str() || *end != '\0') return NAN;
    return value;
}

}  // namespace

char comparison_sign(const std::string& left, const std::string& right) {
    const double a = printed_value(left);
    const double b = printed_value(right);
    // An unparsable or infinite text makes the order meaningless, so the caller prints "vs"
    // instead of a sign.
    if (!std::isfinite(a) || !std::isfinite(b)) return '?';
    return a < b ? '<' : a > b ? '>' : '=';
}

std::string compared(const std::string& left, const std::string& right) {
    const char sign = comparison_sign(left, right);
    if (sign == '?') return left + " vs " + right;
    return left + " " + sign + " " + right;
}

std::string compared(double left, int left_decimals, double right, int right_decimals) {
    return compared(FixedNumber(left, left_decimals), FixedNumber(right, right_decimals));
}

std::string FixedNumber(double x, int decimals) {
    if (!std::isfinite(x)) return kNoValue;
    // Decimals outside 0 to 9 are clamped, so -1 prints as 0 decimals and 12 prints as 9.
    decimals = std::clamp(decimals, 0, 9);
    char buffer[400];  // DBL_MAX has 309 integer digits
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string text = buffer;
    // "-0.00": a value that rounds to zero carries no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string ShortNumber(double x) {
    if (!std::isfinite(x)) return kNoValue;
    // Returns "0" for negative zero too, since -0 == 0.
    if (x == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const std::string_view* next = values.begin();
    std::size_t from = 0;
    // Values beyond the last "{}" are never printed; each "{}" without a value prints "{?}".
    for (std::size_t at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", from)) {
        text += pattern.substr(from, at - from);
        std::string_view value = next != values.end() ? *next++ : std::string_view("{?}");
        // For example, "a + {}" with "-1.4" becomes "a − 1.4". A leading minus after any other
        // text stays as it is.
        if (!value.empty() && value.front() == '-') {
            if (ends_with(text, "+ ")) {
                text.replace(text.size() - 2, 2, "− ");
                value.remove_prefix(1);
            } else if (ends_with(text, "− ")) {
                text.replace(text.size() - std::string_view("− ").size(), std::string_view("− ").size(), "+ ");
                value.remove_prefix(1);
            }
        }
        text += value;
        from = at + 2;
    }
    text += pattern.substr(from);
    return text;
}

std::string TodayIsoDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX re-entrant form; it fills `local` rather than a shared static.
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

}  // namespace footing
