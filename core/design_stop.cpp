#include "core/design_stop.h"

#include <cmath>

#include "core/numbers.h"

namespace footing {
namespace {

// The significant digits a typed box and a written-back box keep.
constexpr int kBoxSignificantDigits = 15;

// x rounded to the significant digits a box keeps.
double to_box_digits(double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    const int order = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    return RoundEven(x, kBoxSignificantDigits - 1 - order);
}

}  // namespace

std::optional<double> raised_thickness(const Rules& rules, double thickness) {
    const double raised = thickness + rules.raise_step;
    if (raised == thickness || to_box_digits(raised) == to_box_digits(thickness)) return std::nullopt;
    return raised;
}

}  // namespace footing
