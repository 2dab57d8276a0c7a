#pragma once
// The positivity check every design applies to its typed inputs.
#include <initializer_list>
#include <utility>

namespace footing {

enum class InputRule {
    Positive,     // must be greater than 0
    ZeroAllowed,  // may also be 0 (the concrete cover, the eccentricity ex)
};

// The prompt of the message a failed check shows.
inline constexpr const char* kInputDataError = "input data error";

// True when every value keeps its rule; evaluated in order, stopping at the
// first break. An infinite or NaN value never passes.
bool check_inputs(std::initializer_list<std::pair<double, InputRule>> values);

}  // namespace footing
