/*
 * Checks listed values against Positive or ZeroAllowed and refuses non-finite values before their
 * rule is tested.
 */
#include "core/inputs.h"

#include <cmath>

namespace footing {

bool check_inputs(std::initializer_list<std::pair<double, InputRule>> values) {
    for (const auto& [value, rule] : values) {
        if (!std::isfinite(value)) return false;
        if (rule == InputRule::Positive ? !(value > 0) : !(value >= 0)) return false;
    }
    return true;
}

}  // namespace footing
