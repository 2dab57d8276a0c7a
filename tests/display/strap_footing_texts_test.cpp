/*
 * Checks the display texts of a strap footing design: both footings' plan sizes, steel areas, bar
 * counts and shear verdicts, the strap beam's steel, its shear advice, and the stop messages. Most
 * cases run one default input through design_strap_footing and compare exact strings, spacing
 * included, so a change in padding or wording shows up here. Some cases edit a completed result
 * before formatting it, to reach verdicts the default design does not give.
 */
#include "display/strap_footing_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace footing {
namespace {

// Aggregate initialisation fills the input's fields in declaration order; the expected strings
// below follow from these values, so changing one changes many of them.
StrapFootingInput default_input() {
    return {70, 70, 30, 90, 90, 30, 3600, 2800, 1.5, 250, 6, 120, 30, 60, 60, 30, 100, 5, 6, 8, 2};
}

// A stopped outcome records a failure, and std::get then throws bad_variant_access, which also
// fails the calling test.
StrapFootingResult completed(const StrapFootingInput& in) {
    const StrapFootingOutcome outcome = design_strap_footing(in);
    EXPECT_TRUE(std::holds_alternative<StrapFootingResult>(outcome));
    return std::get<StrapFootingResult>(outcome);
}

// Puts the six plan texts in one vector, so a single EXPECT_EQ compares them all and prints every
// field on a mismatch.
std::vector<std::string> plan(const StrapFootingPlanTexts& p) {
    return {p.pc_L, p.pc_B, p.pc_t, p.rc_L, p.rc_B, p.rc_t};
}

std::vector<std::string> bars(const StrapFootingBarTexts& b) { return {b.per_metre, b.over_L, b.over_B}; }

TEST(StrapFootingTexts, DefaultDesign) {
    const StrapFootingResult result = completed(default_input());
    const StrapFootingsTexts footings = strap_footings_texts(result.footings);
    // Plan sizes print as plain numbers, so a whole value shows as "2" with no decimals.
    EXPECT_EQ(plan(footings.footing1.plan), (std::vector<std::string>{"2.7", "2.1", "0.3", "2.7", "1.5", "0.6"}));
    EXPECT_EQ(plan(footings.footing2.plan), (std::vector<std::string>{"2.6", "2", "0.3", "2", "1.4", "0.6"}));
    EXPECT_EQ(footings.footing1.As, "8.25");
    EXPECT_EQ(footings.footing2.As, "8.25");
    // The per-metre count has no leading space, while the counts over L and B carry one.
    EXPECT_EQ(bars(footings.footing1.bars), (std::vector<std::string>{"8 /m'", " 21 /L", " 12 /B"}));
    EXPECT_EQ(bars(footings.footing2.bars), (std::vector<std::string>{"8 /m'", " 16 /L", " 11 /B"}));
    for (const StrapFootingFrameTexts* f : {&footings.footing1, &footings.footing2}) {
        EXPECT_EQ(f->shear_verdict, "shear stress is safe ");
        EXPECT_TRUE(f->shear_safe);
    }

    const StrapBeamTexts strap = strap_beam_texts(result.flexure);
    // The beam bar texts keep two spaces on each side of the count; that spacing is part of the
    // expected text.
    EXPECT_EQ((std::vector<std::string>{strap.thickness, strap.width, strap.As, strap.bars.top, strap.bars.bottom}),
              (std::vector<std::string>{"120", "30", "25.18", "use  23  bars at top", "use  5  bars at bottom"}));

    const StrapShearTexts shear = strap_shear_texts(result.shear, result.web);
    EXPECT_EQ(shear.verdict, "qumax >qu > qcu  ok");
    EXPECT_EQ(shear.advice, "use bent bars  A=4.39 cm2");
    EXPECT_EQ(shear.bent_bars, "use  4  bars at angle = 60");
    EXPECT_TRUE(shear.bent_bars_advised);
}

TEST(StrapFootingTexts, FootingBarsAndVerdicts) {
    // 16 mm bars: 8.25/2.011 = 4.1, raised to 5 per metre.
    EXPECT_EQ(bars(strap_footing_bar_texts({5, 13, 7})), (std::vector<std::string>{"5 /m'", " 13 /L", " 7 /B"}));
    // A three-digit count still gets a single leading space, so the space is not padding to a
    // fixed width.
    EXPECT_EQ(bars(strap_footing_bar_texts({12, 100, 9})), (std::vector<std::string>{"12 /m'", " 100 /L", " 9 /B"}));

    StrapFootings footings = completed(default_input()).footings;
    // Editing a completed result reaches cases the default design does not give: an unsafe shear
    // on strip 1 and a strip 2 steel area that must round to two decimals (3.41666 to 3.42).
    footings.strip1.shear.safe = false;
    footings.strip2.steel.section.As = 3.41666;
    const StrapFootingsTexts texts = strap_footings_texts(footings);
    EXPECT_EQ(texts.footing1.shear_verdict, "shear stress is unsafe ");
    EXPECT_FALSE(texts.footing1.shear_safe);
    EXPECT_EQ(texts.footing2.As, "3.42");
}

TEST(StrapFootingTexts, StrapShearVerdictsAndAdvice) {
    struct Case {
        std::string name;
        double strap_width, stirrups, stirrup_diameter;
        std::string verdict, advice, bent;
        bool bent_advised;
    };
    // Each case changes only the strap width and stirrup data, covering bent bars needed, concrete
    // alone enough, section too narrow and stirrups enough; only the first advises bent bars.
    const std::vector<Case> cases = {
        {"width 15: over sine + cosine", 15, 6, 8, "qumax >qu > qcu  ok", "use bent bars  A=4.74 cm2",
         "use  5  bars at angle = 60", true},
        {"concrete carries it", 60, 6, 8, "qu < qcu   safe", "no need for bent bars", "", false},
        {"too narrow", 12, 6, 8, "qu > qumax   un safe", "dimension should be increased", "", false},
        {"stirrups carry it", 30, 20, 10, "qumax >qu > qcu  ok", "no need for bent bars", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrapFootingInput in = default_input();
        in.strap_width = c.strap_width;
        in.stirrups_per_metre = c.stirrups;
        in.stirrup_diameter = c.stirrup_diameter;
        const StrapFootingResult result = completed(in);
        const StrapShearTexts texts = strap_shear_texts(result.shear, result.web);
        EXPECT_EQ(texts.verdict, c.verdict);
        EXPECT_EQ(texts.advice, c.advice);
        EXPECT_EQ(texts.bent_bars, c.bent);
        EXPECT_EQ(texts.bent_bars_advised, c.bent_advised);
    }
    // A run stopped for its stirrup data shows the verdict alone.
    StrapFootingInput in = default_input();
    // Zero stirrups per metre stops the run, yet the stop still carries the shear check, so its
    // verdict can be formatted with no web result.
    in.stirrups_per_metre = 0;
    const StrapFootingOutcome outcome = design_strap_footing(in);
    const StrapFootingStop& stop = std::get<StrapFootingStop>(outcome);
    ASSERT_TRUE(stop.shear);
    const StrapShearTexts texts = strap_shear_texts(*stop.shear, std::nullopt);
    EXPECT_EQ(texts.verdict, "qumax >qu > qcu  ok");
    EXPECT_EQ(texts.advice, "");
    EXPECT_EQ(texts.bent_bars, "");
    EXPECT_FALSE(texts.bent_bars_advised);

    // These helpers put the count and angle into fixed wording, two spaces on each side of the
    // count.
    EXPECT_EQ(strap_bent_bar_text(3, 60), "use  3  bars at angle = 60");
    EXPECT_EQ(strap_bent_bar_text(7, 45), "use  7  bars at angle = 45");
    EXPECT_EQ(strap_beam_bar_texts({5, 2}).top, "use  5  bars at top");
    EXPECT_EQ(strap_beam_bar_texts({5, 2}).bottom, "use  2  bars at bottom");
}

TEST(StrapFootingTexts, StopMessagesAndTheRaisedThickness) {
    struct Case {
        StrapStopReason reason;
        std::string prompt;
        std::string raised;  // the box text written back, when the stop raises one
    };
    // Every stop reason gets the same title and critical icon; only depth stops write back a
    // raised thickness, which prints as plain digits even at 100005.
    const std::vector<Case> cases = {
        {InputError{}, "input data error", ""},
        {InputError{InputErrorReason::FootingsOverlap}, "the footings overlap: use a combined footing", ""},
        {DepthNotAdequate{DepthSection::Footing1, 2.11, 15, 20},
         "footing 1 depth is unsafe,please increase deapth and redesign", "20"},
        {DepthNotAdequate{DepthSection::Footing2, 2.03, 14.5, 19.5},
         "footing 2 depth is unsafe,please increase deapth and redesign", "19.5"},
        {DepthNotAdequate{DepthSection::StrapBeam, 1.06, 40, 45},
         "strap depth is unsafe,please increase deapth and redesign", "45"},
        {DepthNotAdequate{DepthSection::Footing2, 0.5, 1e5, 100005},
         "footing 2 depth is unsafe,please increase deapth and redesign", "100005"},
        {StirrupDataMissing{0, 8, 2}, "please enter stirrup data", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        const StopMessage message = strap_stop_message(c.reason);
        EXPECT_EQ(message.prompt, c.prompt);
        EXPECT_EQ(message.title, "error");
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        // Only a depth stop has a thickness to raise, so the raised text is checked just for those
        // cases.
        if (const auto* depth = std::get_if<DepthNotAdequate>(&c.reason)) {
            EXPECT_EQ(strap_raised_thickness_text(*depth), c.raised);
        }
    }
}

}  // namespace
}  // namespace footing
