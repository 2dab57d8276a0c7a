/*
 * Gives the two rule sets their names, ids and sheet lines, and looks a set up from typed text by
 * comparing folded forms of the text with each set's id and name.
 */
#include "display/rule_set_texts.h"

#include <cctype>

#include "display/number_texts.h"

namespace footing {
namespace {

// Lower case, with blanks and hyphens dropped: "ECP 203-2007" reads as "ecp2032007".
std::string folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Blanks, tabs and hyphens are dropped anywhere in the text, not only around it: 'cla
        // ssic' folds to 'classic'.
        if (c == ' ' || c == '-' || c == '\t') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string rule_set_name(RuleSet set) { return set == RuleSet::Ecp2007 ? "ECP 203-2007" : "classic"; }

std::string rule_set_id(RuleSet set) { return set == RuleSet::Ecp2007 ? "ecp203-2007" : "classic"; }

std::string rule_set_basis(RuleSet set) {
    if (set == RuleSet::Ecp2007) return "Rules: ECP 203-2007 (shear, punching, minimum steel, ductility)";
    return "Rules: classic (simplified; see the rule list)";
}

std::string load_factor_note(const Rules& rules) {
    // Classic gets the empty string, meaning no note.
    if (rules.id != RuleSet::Ecp2007) return {};
    return "The ultimate load " + PlainNumber(rules.load_factor) +
           " x working load is the simplified factor, valid where the live load does not exceed the dead load.";
}

std::string load_factor_note(RuleSet set) { return load_factor_note(rules_of(set)); }

std::optional<RuleSet> rule_set_from_text(std::string_view text) {
    const std::string key = folded(text);
    // 'ECP 203-2007' and 'ecp203-2007' fold to the same key, so either spelling finds the set.
    for (RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007})
        if (key == folded(rule_set_id(set)) || key == folded(rule_set_name(set))) return set;
    return std::nullopt;
}

}  // namespace footing
