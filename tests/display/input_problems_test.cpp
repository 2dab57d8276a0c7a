#include "display/input_problems.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/design_inputs.h"
#include "core/moment_footing.h"

namespace footing {
namespace {

// Only a comma between two digits is a decimal comma; every such comma is
// shown as the point it should be.
TEST(InputProblems, DecimalCommaBetweenDigits) {
    struct Case {
        const char* text;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"1,5", "qall: \"1,5\" has a decimal comma; write 1.5"},
        {" 1,25 ", "qall: \" 1,25 \" has a decimal comma; write  1.25 "},
        {"1,000,5", "qall: \"1,000,5\" has a decimal comma; write 1.000.5"},
        {"1.5", std::nullopt},
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"1, 5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decimal_comma_problem("qall", c.text), c.problem) << c.text;
}

// The boxes that break their rule, named as the batch names them; a NaN
// breaks either rule; "input data error" alone gains the line.
TEST(InputProblems, BrokenRulesNameTheBoxes) {
    const MomentFootingInput defaults{10, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
    EXPECT_EQ(broken_rules_text(moment_footing_inputs(), defaults), "");

    MomentFootingInput in = defaults;
    in.Mw = 0;
    in.cover = -1;
    EXPECT_EQ(broken_rules_text(moment_footing_inputs(), in), "Mw: must be greater than 0; cover: must be 0 or more");
    in = defaults;
    in.cover = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(broken_rules_text(moment_footing_inputs(), in), "cover: must be 0 or more");

    EXPECT_EQ(with_broken_rules("input data error", "Mw: must be greater than 0"),
              "input data error\nMw: must be greater than 0");
    EXPECT_EQ(with_broken_rules("input data error", ""), "input data error");
    EXPECT_EQ(with_broken_rules("depth not adequate", "Mw: must be greater than 0"), "depth not adequate");
}

}  // namespace
}  // namespace footing
