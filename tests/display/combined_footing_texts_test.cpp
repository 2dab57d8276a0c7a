/*
 * Checks the exact strings, spacing included, that the combined footing screen shows for a
 * finished design. combined_footing_texts turns one result into steel areas, bar counts and marks,
 * sizes, overhangs and the three verdicts with their colours. combined_bar_texts redoes one box's
 * bar counts and mark when another catalogue position is picked. Every test runs
 * design_combined_footing on the defaults or a changed copy and unwraps the result through
 * completed.
 */
#include "display/combined_footing_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace footing {
namespace {

CombinedFootingInput defaults() {
    return {80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5};
}

CombinedFootingInput with(const std::function<void(CombinedFootingInput&)>& change) {
    CombinedFootingInput in = defaults();
    change(in);
    return in;
}

// EXPECT instead of ASSERT records a stopped run and goes on; the ternary then returns an empty
// result, so std::get is never reached on the wrong alternative and later comparisons fail instead
// of throwing.
CombinedFootingResult completed(const CombinedFootingInput& in) {
    const CombinedFootingOutcome outcome = design_combined_footing(in);
    EXPECT_TRUE(std::holds_alternative<CombinedFootingResult>(outcome));
    return std::holds_alternative<CombinedFootingResult>(outcome) ? std::get<CombinedFootingResult>(outcome)
                                                                   : CombinedFootingResult{};
}

// meaning names the entry in a failure message, since the loop compares plain strings.
struct Shown {
    const char* meaning;
    std::string text;
    std::string expected;
};

TEST(CombinedFootingTexts, DefaultDesign) {
    const CombinedFootingTexts t = combined_footing_texts(completed(defaults()));
    // The default marks leave nine blanks before the diameter, where a pick of top or bottom bars
    // leaves ten, so both spacings are pinned. The pc length and width each exceed the rc ones by
    // 0.8 (6.85 − 6.05, 3.1 − 2.3), and the beam counts are given per the same widths shown as
    // beam1_width and beam2_width.
    const std::vector<Shown> shown{
        {"shear", t.shear.text, "shear stress is safe"},
        {"punch", t.punch.text, "punch stress is safe"},
        {"bearing", t.bearing.text, "bearing stress is safe"},
        {"top steel", t.top_steel, "19.25"},
        {"top bar", t.top_bar, " 12 mm"},
        {"top bars", t.top_bars, "18 /m'"},
        {"top bars mark", t.top_bars_mark, "18         12/ m"},
        {"bottom steel", t.bottom_steel, "9.28"},
        {"bottom bar", t.bottom_bar, " 12 mm"},
        {"bottom bars", t.bottom_bars, "9 /m'"},
        {"bottom bars mark", t.bottom_bars_mark, "9         12/ m"},
        {"beam 1 steel", t.beam1_steel, "16.24"},
        {"beam 1 bar", t.beam1_bar, "12"},
        {"beam 1 bars", t.beam1_bars, "15 / 0.9 m"},
        {"beam 1 bars mark", t.beam1_bars_mark, "15         12/ 0.9 m"},
        {"beam 2 steel", t.beam2_steel, "21.67"},
        {"beam 2 bar", t.beam2_bar, "12"},
        {"beam 2 bars", t.beam2_bars, "20 / 1.35 m"},
        {"beam 2 bars mark", t.beam2_bars_mark, "20         12/ 1.35 m"},
        {"transverse bars mark", t.transverse_bars_mark, "8         12/ m"},
        {"a2", t.a2, "1.325"},
        {"a1", t.a1, "0.1"},
        {"pc length", t.pc_length, "6.85"},
        {"pc width", t.pc_width, "3.1"},
        {"pc thickness", t.pc_thickness, "0.4"},
        {"rc length", t.rc_length, "6.05"},
        {"rc width", t.rc_width, "2.3"},
        {"rc thickness", t.rc_thickness, "0.65"},
        {"beam 1 width", t.beam1_width, "0.9"},
        {"beam 2 width", t.beam2_width, "1.35"},
        {"half depth", t.half_depth, "0.3"},
    };
    for (const Shown& s : shown) EXPECT_EQ(s.text, s.expected) << s.meaning;
}

// A verdict carries both text and colour; Unchanged means the label keeps its current colour.
TEST(CombinedFootingTexts, VerdictsAndTheirColours) {
    using enum CombinedVerdictColour;
    struct Case {
        const char* name;
        CombinedFootingInput in;
        const char* shear;
        CombinedVerdictColour shear_colour;
        const char* punch;
        CombinedVerdictColour punch_colour;
        const char* bearing;
        CombinedVerdictColour bearing_colour;
    };
    // Thickness 40 fails shear and punching but not bearing; a 20 × 20 column 1 fails only
    // bearing, whose text then shows the dowel area instead of a verdict.
    const std::vector<Case> cases{
        {"defaults", defaults(), "shear stress is safe", Safe, "punch stress is safe", Safe,
         "bearing stress is safe", Safe},
        {"thickness 40", with([](auto& in) { in.tRC = 40; }), "shear stress is unsafe", Unsafe,
         "punch stress is unsafe", Unsafe, "bearing stress is safe", Safe},
        // A failed bearing shows the dowels and leaves its label's colour alone.
        {"column 1 of 20 x 20", with([](auto& in) { in.t1 = 20; in.b1 = 20; }), "shear stress is safe", Safe,
         "punch stress is safe", Safe, "As dowel= 20.93", Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingTexts t = combined_footing_texts(completed(c.in));
        EXPECT_EQ(t.shear.text, c.shear);
        EXPECT_EQ(t.shear.colour, c.shear_colour);
        EXPECT_EQ(t.punch.text, c.punch);
        EXPECT_EQ(t.punch.colour, c.punch_colour);
        EXPECT_EQ(t.bearing.text, c.bearing);
        EXPECT_EQ(t.bearing.colour, c.bearing_colour);
    }
}

TEST(CombinedFootingTexts, OverhangsAtBothEnds) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        const char* a1;
        const char* a2;
        const char* pc_length;
    };
    // In both flush cases at column 1 a1 is empty and a2 stays 1.225, while pc_length still
    // follows ex: 5.85 at ex 0 and 6.65 at ex 40.
    const std::vector<Case> cases{
        // Flush with column 1 shows no overhang there.
        {"ex 0", with([](auto& in) { in.ex = 0; }), "", "1.225", "5.85"},
        {"ex equal to the extension", with([](auto& in) { in.ex = 40; }), "", "1.225", "6.65"},
        {"overhang", defaults(), "0.1", "1.325", "6.85"},
        // Flush with column 2: a2 of a few 1e-17 m below 0 shows as 0, never '-0'.
        {"flush with column 2", with([](auto& in) { in.P1 = 40; in.P2 = 35; in.t2 = 30; in.spacing = 3; }), "0.1",
         "0", "4.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingTexts t = combined_footing_texts(completed(c.in));
        EXPECT_EQ(t.a1, c.a1);
        EXPECT_EQ(t.a2, c.a2);
        EXPECT_EQ(t.pc_length, c.pc_length);
    }
}

// As these cases show, positions 0 to 5 pick 12, 16, 18, 22, 25 and 28 mm bars, and the count is
// the steel area over one bar's area, rounded up: top 19.25 / 1.131 = 17.02 gives 18 with 12 mm,
// and / 2.011 = 9.57 gives 10 with 16 mm.
TEST(CombinedBarTexts, PickedBarsOfEachBox) {
    const CombinedFootingResult r = completed(defaults());
    struct Case {
        CombinedBarBox box;
        int position;
        const char* bars;
        const char* bars_mark;
    };
    // A pick of the top or bottom bars leaves ten blanks before the diameter, the beams nine.
    const std::vector<Case> cases{
        {CombinedBarBox::Top, 1, "10 /m'", "10          16/ m"},
        {CombinedBarBox::Top, 0, "18 /m'", "18          12/ m"},
        {CombinedBarBox::Bottom, 2, "5 /m'", "5          18/ m"},
        // 16.24 / 6.16 gives 3, raised to the minimum of 5.
        {CombinedBarBox::Beam1, 5, "5 / 0.9 m", "5         28/ 0.9 m"},
        {CombinedBarBox::Beam2, 3, "6 / 1.35 m", "6         22/ 1.35 m"},
        {CombinedBarBox::Beam2, 4, "5 / 1.35 m", "5         25/ 1.35 m"},
    };
    for (const Case& c : cases) {
        const std::optional<CombinedBarTexts> texts = combined_bar_texts(r, c.box, c.position);
        ASSERT_TRUE(texts) << c.position;
        EXPECT_EQ(texts->bars, c.bars);
        EXPECT_EQ(texts->bars_mark, c.bars_mark);
    }
    // Positions outside 0 to 5, such as 6 or -1, give no texts instead of reading past the
    // catalogue.
    EXPECT_FALSE(combined_bar_texts(r, CombinedBarBox::Top, 6));
    EXPECT_FALSE(combined_bar_texts(r, CombinedBarBox::Beam2, -1));
}

}  // namespace
}  // namespace footing
