#include "core/bars.h"

#include <cmath>

#include "core/numbers.h"

namespace footing {

double bar_area(double d_cm) { return d_cm * d_cm * 22 / 28; }

double bars_per_metre(double As, double a) {
    const double r = As / a;
    double n = std::floor(r) + 1;  // one more also when r is whole
    if (n < 5) n = 5;
    return n;
}

bool bar_count_in_range(double n) { return n >= 1 && n <= 2147483647.0; }

FootingBars footing_bar_counts(double As, int position, double L, double B, double cover) {
    const double a = bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm);
    FootingBars bars;
    bars.per_metre = bars_per_metre(As, a);
    bars.over_L = RoundUp(bars.per_metre * (L - 2 * cover / 100));
    bars.over_B = RoundUp(bars.per_metre * (B - 2 * cover / 100));
    return bars;
}

double bar_length(double side, double cover, double t) {
    return (side - 2 * cover / 100) + 0.02 * (t - cover);
}

double steel_weight(double a, const FootingBars& bars, double L, double B, double cover, double t) {
    return 7850 * (a / 10000) *
           (bars.over_B * bar_length(B, cover, t) + bars.over_L * bar_length(L, cover, t));
}

IsolatedBarTexts isolated_bar_texts(double As, int position, double L, double B, double cover, double t) {
    const FootingBars bars = footing_bar_counts(As, position, L, B, cover);
    const double a = bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm);
    const double weight = steel_weight(a, bars, L, B, cover, t);
    return {
        "use " + PlainNumber(bars.per_metre) + " bars/m",
        PaddedNumber(bars.over_L) + "  bar/L",
        PaddedNumber(bars.over_B) + "  bar/B",
        PaddedNumber(RoundEven(weight, 2)) + "  Kg steel",
    };
}

}  // namespace footing
