/*
 * Checks that rule-set texts read back to their set whatever the letter case, outer spaces or
 * space inside the name, that partial or extra text reads as no set, and that each set's id and
 * display name read back to that set.
 */
#include "display/rule_set_texts.h"

#include <gtest/gtest.h>

namespace footing {
namespace {

TEST(RuleSetTexts, NamesAndIdsReadBackWhateverTheCase) {
    struct Case { const char* text; std::optional<RuleSet> set; };
    const Case cases[] = {
        {"classic", RuleSet::Classic},         {"Classic", RuleSet::Classic},
        {"ecp203-2007", RuleSet::Ecp2007},     {"ECP 203-2007", RuleSet::Ecp2007},
        {" ecp 203-2007 ", RuleSet::Ecp2007},  {"ecp", std::nullopt},
        {"", std::nullopt},                    {"classic2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(rule_set_from_text(c.text), c.set) << c.text;
    // Both the id and the display name of every set must parse back, so a text written by either
    // function can be read again.
    for (RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007}) {
        EXPECT_EQ(rule_set_from_text(rule_set_id(set)), set);
        EXPECT_EQ(rule_set_from_text(rule_set_name(set)), set);
    }
    EXPECT_EQ(rule_set_basis(RuleSet::Classic), "Rules: classic (simplified; see the rule list)");
    EXPECT_EQ(rule_set_basis(RuleSet::Ecp2007), "Rules: ECP 203-2007 (shear, punching, minimum steel, ductility)");
}

}  // namespace
}  // namespace footing
