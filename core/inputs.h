#pragma once
// The positivity check every design applies to its typed inputs.
#include <initializer_list>
#include <utility>

#include "core/input_table.h"

namespace footing {

enum class InputRule {
    Positive,     // must be greater than 0
    ZeroAllowed,  // may also be 0 (the concrete cover, the eccentricity ex)
};

// True when every value keeps its rule; evaluated in order, stopping at the
// first break. An infinite or NaN value never passes.
bool check_inputs(std::initializer_list<std::pair<double, InputRule>> values);

// True when every number of `in` keeps the rule its row of `table` gives it;
// tick boxes and values used as typed are not checked.
template <class Input>
bool check_table_inputs(InputTable<Input> table, const Input& in) {
    for (const InputField<Input>& row : table) {
        if (row.rule != FieldRule::Positive && row.rule != FieldRule::ZeroAllowed) continue;
        const InputRule rule = row.rule == FieldRule::Positive ? InputRule::Positive : InputRule::ZeroAllowed;
        if (!check_inputs({{in.*row.number, rule}})) return false;
    }
    return true;
}

}  // namespace footing
