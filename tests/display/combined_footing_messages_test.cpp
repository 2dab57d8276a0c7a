/*
 * Checks that a stopped combined footing design becomes a stop message, and, where one input box
 * can be corrected, which box and what text goes into it. Each case starts from the defaults,
 * changes one or two fields, runs design_combined_footing, and passes the same outcome to
 * combined_stop_message and combined_correction. A design that finishes gives neither a message
 * nor a correction.
 */
#include "display/combined_footing_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace footing {
namespace {

// Brace-initialises CombinedFootingInput in its member order; every case in this file is these
// values with a field or two changed.
CombinedFootingInput defaults() {
    return {80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5};
}

// Copies the defaults and lets a lambda change them, so each case states only what differs.
CombinedFootingInput with(const std::function<void(CombinedFootingInput&)>& change) {
    CombinedFootingInput in = defaults();
    change(in);
    return in;
}

TEST(CombinedStopMessages, MessageAndCorrectionOfEachStop) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        std::string prompt;
        std::string title;
        MessageIcon icon;
        std::optional<CombinedInputBox> box;
        std::string corrected;
    };
    // Shared by both thickness cases and compared character for character, so its wording and
    // spelling must stay exactly as the design code produces them.
    const std::string depth = "footing depth is unsafe,please increase deapth and redesign";
    // The case with tRC 1e17 and cover 2e17 is expected to end like P1 = 0: the plain input error
    // with no box to correct.
    const std::vector<Case> cases{
        {"input error", with([](auto& in) { in.P1 = 0; }), "input data error", "error", MessageIcon::Critical,
         std::nullopt, ""},
        {"PC extension past ex", with([](auto& in) { in.ex = 30; }),
         "extension of PC. can't be more than or equal to eccentricity\rplease correct input data and redesign",
         "hint...K.Q.Z", MessageIcon::Information, CombinedInputBox::Eccentricity, "0"},
        {"top steel", with([](auto& in) { in.tRC = 20; }), depth, "error", MessageIcon::Critical,
         CombinedInputBox::Thickness, "25"},
        {"beam 2", with([](auto& in) { in.tRC = 35; }), depth, "error", MessageIcon::Critical,
         CombinedInputBox::Thickness, "40"},
        {"raise lost in rounding", with([](auto& in) { in.tRC = 1e17; in.cover = 2e17; }), "input data error",
         "error", MessageIcon::Critical, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingOutcome outcome = design_combined_footing(c.in);
        const std::optional<StopMessage> message = combined_stop_message(outcome);
        // Every case here stops the design, so a missing message ends the case before message is
        // dereferenced.
        ASSERT_TRUE(message);
        EXPECT_EQ(message->prompt, c.prompt);
        EXPECT_EQ(message->title, c.title);
        EXPECT_EQ(message->icon, c.icon);
        const std::optional<CombinedCorrection> correction = combined_correction(outcome);
        // A correction must exist exactly when a box is expected; the assert stops before *c.box
        // is read on a mismatch.
        ASSERT_EQ(correction.has_value(), c.box.has_value());
        if (!correction) continue;
        EXPECT_EQ(correction->box, *c.box);
        EXPECT_EQ(correction->text, c.corrected);
    }
    const CombinedFootingOutcome done = design_combined_footing(defaults());
    EXPECT_FALSE(combined_stop_message(done));
    EXPECT_FALSE(combined_correction(done));
}

}  // namespace
}  // namespace footing
