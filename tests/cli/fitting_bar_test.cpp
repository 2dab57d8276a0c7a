#include "cli/fitting_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "scaled_inputs.h"
#include "display/number_texts.h"

namespace footing::cli {
namespace {

using testing::scaled_inputs;

// Every design, both rule sets, a table of loads: "auto" leaves a bar
// placing failure only where no catalogue bar places its bars, takes the
// smallest bar that does, and says why it passed over the smaller ones.
TEST(FittingBar, TakesTheSmallestBarThatPlacesItsBarsInEveryDesign) {
    int passed_over_12 = 0;
    for (const DesignEntry& entry : design_catalogue()) {
        const DesignAdapter& design = design_adapter(entry.kind);
        for (RuleSet rules : {RuleSet::Classic, RuleSet::Ecp2007})
            for (double scale : {0.6, 1.0, 1.5, 2.5}) {
                const std::vector<std::string> inputs = scaled_inputs(design, scale);
                const std::string where = design.name + " x" + PlainNumber(scale);
                int first_fitting = -1;
                for (int bar = 5; bar >= 0; --bar)
                    if (!fails_bar_placing(run_row(design, inputs, bar, rules))) first_fitting = bar;
                const FittingBarRun fitted = run_row_fitting_bar(design, inputs, rules);
                if (first_fitting < 0) {
                    EXPECT_EQ(fitted.position, 0) << where;  // kept failing with the smallest bar
                    EXPECT_TRUE(fitted.reason.empty()) << where;
                    continue;
                }
                EXPECT_EQ(fitted.position, first_fitting) << where;
                EXPECT_FALSE(fails_bar_placing(fitted.run)) << where << ": " << fitted.run.verdict;
                EXPECT_EQ(fitted.run.cells, run_row(design, inputs, first_fitting, rules).cells) << where;
                if (first_fitting == 0) {
                    EXPECT_TRUE(fitted.reason.empty()) << where;
                } else {
                    ++passed_over_12;
                    EXPECT_NE(fitted.reason.find(" fails bar "), std::string::npos) << where << ": " << fitted.reason;
                }
            }
    }
    EXPECT_GT(passed_over_12, 0);  // the table holds rows Ø12 cannot place
}

TEST(FittingBar, ReasonNamesTheBarTakenAndTheCheckTheSmallerFailed) {
    const DesignAdapter& strap = design_adapter(DesignKind::Strap);
    const FittingBarRun fitted = run_row_fitting_bar(strap, scaled_inputs(strap, 1.0), RuleSet::Ecp2007);
    ASSERT_GT(fitted.position, 0) << fitted.run.verdict;
    EXPECT_EQ(fitted.reason.rfind("Ø", 0), 0u) << fitted.reason;
    EXPECT_NE(fitted.reason.find(": Ø"), std::string::npos) << fitted.reason;
}

}  // namespace
}  // namespace footing::cli
