/*
 * Checks run_row, which presses a design, writes each correction of a stop back into the inputs
 * and presses again. It ends on completion, on a correction that changes nothing, on a thrown
 * exception or at a press limit. Parameterised cases drive the fake pad design through raises,
 * input errors and an unreadable tick box. Scripted designs with inputs a and b and one result x
 * cover the limit, the order corrections are listed in, exceptions, and how an input error names
 * its broken boxes.
 */
#include "cli/correction_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_design.h"

namespace footing::cli {
namespace {

using testing::fake_pad_design;
using Texts = std::vector<std::string>;

struct LoopCase {
    const char* name;
    Texts inputs;
    int bar_position;
    Texts final_inputs;
    bool completed;
    std::string outcome;
    std::string corrections;
    Texts cells;
    int presses;
};

// Lets gtest print the case's name instead of its raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class CorrectionLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(CorrectionLoop, PressesAgainAfterEveryCorrectionTheScreenWritesBack) {
    const LoopCase& c = GetParam();
    const RowRun run = run_row(fake_pad_design(), c.inputs, c.bar_position);
    EXPECT_EQ(run.inputs, c.final_inputs);
    EXPECT_EQ(run.completed, c.completed);
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(run.corrections, c.corrections);
    EXPECT_EQ(run.cells, c.cells);
    EXPECT_EQ(run.presses, c.presses);
}

// The fake pad's four result cells, all empty when no design completes.
const Texts kNoCells{"", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    FakePad, CorrectionLoop,
    ::testing::Values(
        // side 2.85 m needs 33.5 cm: 25 -> 30 -> 35.
        LoopCase{"two_raises", {"100", "1.25", "25", "5", "no"}, 0, {"100", "1.25", "35", "5", "no"}, true,
                 "completed", "t 25 -> 35", {"2.85", "35", "11 bars, 12 mm", "rectangular"}, 3},
        LoopCase{"no_raise_other_bar", {"100", "1.25", "40cm", "5", "Yes"}, 1, {"100", "1.25", "40cm", "5", "Yes"},
                 true, "completed", "", {"2.85", "40", "6 bars, 16 mm", "circular"}, 1},
        LoopCase{"input_error_stops_without_correction", {"0", "1.25", "25", "5", "no"}, 0,
                 {"0", "1.25", "25", "5", "no"}, false, "input data error", "", kNoCells, 1},
        // The raise of 1E+17 is lost in rounding: the design refuses it, the loop stops.
        LoopCase{"raise_lost_in_rounding", {"1e36", "1", "1e17", "0", "no"}, 0, {"1e36", "1", "1e17", "0", "no"},
                 false, "input data error", "", kNoCells, 1},
        LoopCase{"unreadable_tick_box_is_not_pressed", {"100", "1.25", "25", "5", "maybe"}, 0,
                 {"100", "1.25", "25", "5", "maybe"}, false, "round: \"maybe\" is not yes/no, true/false or 1/0", "",
                 kNoCells, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Adapter named "scripted" with inputs a (default 1) and b (default 2), one result x, the given
// press and an empty last member.
DesignAdapter scripted(std::function<PressOutcome(const Texts&, int)> press) {
    return {"scripted", {{"a", "1"}, {"b", "2"}}, {"x"}, std::move(press), {}};
}

TEST(CorrectionLoopLimits, AsksForCorrectionsForeverEndsAtThePressLimit) {
    // Each press asks for a to go up by one; with a limit of 7, presses see a = 1..7 and the last
    // correction still applies, so a ends at 8.
    const DesignAdapter design = scripted([](const Texts& in, int) {
        return PressOutcome{false, "raise a", {{0, std::to_string(std::stoi(in[0]) + 1)}}, {}};
    });
    const RowRun run = run_row(design, {"1", "2"}, 0, 7);
    EXPECT_EQ(run.presses, 7);
    EXPECT_FALSE(run.completed);
    // The limit outcome prefixes the last stop's message with the number of designs tried.
    EXPECT_EQ(run.outcome, "no result after 7 designs: raise a");
    EXPECT_EQ(run.corrections, "a 1 -> 8");
    EXPECT_EQ(run.cells, Texts{""});
}

TEST(CorrectionLoopLimits, ACorrectionThatChangesNothingEndsTheRun) {
    // The correction sets b to the value it already holds, so the loop stops after one press and
    // lists nothing.
    const DesignAdapter design = scripted([](const Texts&, int) { return PressOutcome{false, "same", {{1, "2"}}, {}}; });
    const RowRun run = run_row(design, {"1", "2"}, 0);
    EXPECT_EQ(run.presses, 1);
    EXPECT_EQ(run.outcome, "same");
    EXPECT_EQ(run.corrections, "");
}

TEST(CorrectionLoopLimits, CorrectionsOfSeveralBoxesAreListedInTheOrderFirstMade) {
    // Press 1 sees b=2 and sets b to 3; press 2 sees a=1 and sets a to 5 and b to 4; press 3
    // completes.
    const DesignAdapter design = scripted([](const Texts& in, int) {
        if (in[1] == "2") return PressOutcome{false, "b", {{1, "3"}}, {}};
        if (in[0] == "1") return PressOutcome{false, "a", {{0, "5"}, {1, "4"}}, {}};
        return PressOutcome{true, "widened", {}, {"done", "extra cell dropped"}};
    });
    const RowRun run = run_row(design, {"1", "2"}, 0);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.outcome, "completed: widened");
    // b is listed first because it was corrected first, each box showing its first and final
    // value; the completed message is appended after "completed: ".
    EXPECT_EQ(run.corrections, "b 2 -> 4; a 1 -> 5");
    // Cells beyond the design's one result are dropped.
    EXPECT_EQ(run.cells, Texts{"done"});
}

TEST(CorrectionLoopLimits, ADesignThatThrowsEndsOnlyItsRow) {
    // The exception is caught and its what() text ends only this row.
    const DesignAdapter design = scripted([](const Texts&, int) -> PressOutcome { throw std::runtime_error("boom"); });
    const RowRun run = run_row(design, {"1", "2"}, 0);
    EXPECT_FALSE(run.completed);
    EXPECT_EQ(run.outcome, "the design failed: boom");
}

// The boxes behind an input error are named by the stop's kind, whatever
// its message says.
TEST(CorrectionLoopLimits, NamesTheBrokenBoxesOfAnInputErrorOfABrokenRuleOnly) {
    // Only a Rule reason adds the broken box to the message, whatever that message is; no error or
    // an overlap leaves the message bare.
    const struct {
        const char* message;
        std::optional<InputError> error;
        const char* outcome;
    } cases[] = {
        {"input data error", InputError{InputErrorReason::Rule}, "input data error: a: must be greater than 0"},
        {"the inputs cannot be designed", InputError{InputErrorReason::Rule},
         "the inputs cannot be designed: a: must be greater than 0"},
        {"input data error", std::nullopt, "input data error"},
        {"the footings overlap", InputError{InputErrorReason::FootingsOverlap}, "the footings overlap"},
    };
    for (const auto& c : cases) {
        DesignAdapter design = scripted([&](const Texts&, int) {
            PressOutcome press{false, c.message, {}, {}};
            press.input_error = c.error;
            return press;
        });
        // Every input must be positive, so with inputs "0" and "2" only a is named.
        for (InputColumn& input : design.inputs) input.rule = FieldRule::Positive;
        EXPECT_EQ(run_row(design, {"0", "2"}, 0).outcome, c.outcome);
    }
}

}  // namespace
}  // namespace footing::cli
