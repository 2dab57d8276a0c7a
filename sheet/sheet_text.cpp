#include "sheet/sheet_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace footing {

std::string FixedNumber(double x, int decimals) {
    if (!std::isfinite(x)) return kNoValue;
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
    if (x == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const std::string_view* next = values.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", from)) {
        text += pattern.substr(from, at - from);
        text += next != values.end() ? *next++ : std::string_view("{?}");
        from = at + 2;
    }
    text += pattern.substr(from);
    return text;
}

std::string TodayIsoDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

}  // namespace footing
