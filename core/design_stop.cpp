#include "core/design_stop.h"

#include "core/engineering_constants.h"
#include "core/numbers.h"

namespace footing {

std::optional<double> raised_thickness(double thickness) {
    const double raised = thickness + kThicknessRaise;
    if (raised == thickness || PlainNumber(raised) == PlainNumber(thickness)) return std::nullopt;
    return raised;
}

}  // namespace footing
