#pragma once
// What a screen says about boxes whose text the design cannot take as meant:
// a decimal comma (the number reading stops at it, so "1,5" would design
// with 1), and the boxes that break their rule behind "input data error".
#include <optional>
#include <string>
#include <string_view>

#include "core/input_table.h"

namespace footing {

// `qall: "1,5" has a decimal comma; write 1.5` when `text` holds a digit, a
// comma and a digit; nothing otherwise.
std::optional<std::string> decimal_comma_problem(std::string_view name, std::string_view text);

// "Mw: must be greater than 0", or "cover: must be 0 or more".
std::string broken_rule_text(std::string_view name, FieldRule rule);

// "input data error" with a second line naming the boxes that break their
// rule; any other prompt, or no broken box, as it stands.
std::string with_broken_rules(const std::string& prompt, const std::string& broken);

// The boxes of `in` that break their rule, "Mw: must be greater than 0; cover:
// must be 0 or more", as the batch names them; empty when none does (the
// inputs then drove a formula out of its domain).
template <class Input>
std::string broken_rules_text(InputTable<Input> table, const Input& in) {
    std::string broken;
    for (const InputField<Input>& row : table) {
        if (row.rule != FieldRule::Positive && row.rule != FieldRule::ZeroAllowed) continue;
        const double value = in.*row.number;
        // Written so that a NaN breaks either rule, as the design's check counts it.
        if (row.rule == FieldRule::Positive ? value > 0 : value >= 0) continue;
        if (!broken.empty()) broken += "; ";
        broken += broken_rule_text(row.column, row.rule);
    }
    return broken;
}

}  // namespace footing
