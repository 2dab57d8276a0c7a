#include "display/number_texts.h"

#include <cmath>
#include <charconv>

#include "core/bars.h"

namespace footing {

std::string PlainNumber(double x) {
    if (x == 0) x = 0;  // no "-0"
    // The shortest form of 15 significant digits, as printf's "%.15g" writes it.
    char buffer[40];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15).ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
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
