#pragma once
// The names a user reads and types for the rule sets: "classic" and
// "ECP 203-2007" on the screens and sheets, ids "classic" and "ecp203-2007"
// on the command line and in the schedule.
#include <optional>
#include <string>
#include <string_view>

#include "core/rules.h"

namespace footing {

// "classic" or "ECP 203-2007".
std::string rule_set_name(RuleSet set);

// "classic" or "ecp203-2007".
std::string rule_set_id(RuleSet set);

// The sheet's basis line: "Rules: classic (simplified; see the rule list)",
// "Rules: ECP 203-2007 (shear, punching, minimum steel, ductility)".
std::string rule_set_basis(RuleSet set);

// What a sheet under the rules says of their load factor; empty when nothing.
std::string load_factor_note(const Rules& rules);
std::string load_factor_note(RuleSet set);

// The set an id or a name stands for, without regard to case or blanks
// around it; nothing for any other text.
std::optional<RuleSet> rule_set_from_text(std::string_view text);

}  // namespace footing
