/*
 * Tests drive run_combined_design with the texts a user would type, then check the ordered label
 * and combo writes, colours, visibilities and sketch it returns, and what it leaves in
 * CombinedDesignState. The fixture keeps one state across every run inside a test, so a later call
 * sees what an earlier completed run stored. bar_choice_texts is then checked against that kept
 * state. Each stop case gets its own fresh state and expects the same reset: reset texts, hidden
 * dimension labels, no sketch and DesignValid false.
 */
#include "core/combined_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace footing {
namespace {

// Baseline input that completes with every check safe and the overhang sketch, as the
// default-design test shows. All values are strings because the run parses the texts itself.
CombinedInputTexts default_texts() {
    CombinedInputTexts t;
    t.P1 = "80";
    t.t1 = "50";
    t.b1 = "30";
    t.P2 = "160";
    t.t2 = "75";
    t.b2 = "30";
    t.fy = "3600";
    t.q_all = "1.137";
    t.fcu = "250";
    t.spacing = "4";
    t.thickness = "65";
    t.pc_extension = "40";
    t.ex = "50";
    t.cover = "5";
    return t;
}

// Copies the baseline and applies one edit, so each case differs from default_texts only in what
// its lambda changes.
CombinedInputTexts typed(const std::function<void(CombinedInputTexts&)>& change) {
    CombinedInputTexts t = default_texts();
    change(t);
    return t;
}

// Returns the text of the first write to the named control. If the control was never written, it
// records a non-fatal failure and returns an empty string, so the surrounding test keeps going. A
// blank expected text therefore still requires an explicit write of "".
std::string text_of(const CombinedDesignOutcome& outcome, const std::string& control) {
    for (const TextWrite& w : outcome.texts)
        if (w.control == control) return w.text;
    ADD_FAILURE() << control << " not written";
    return {};
}

// The writes expected whenever no valid design is on show. They restore the As, bars and check
// captions and blank every result label. Tests compare whole vectors, so this order and count are
// part of what is checked.
const std::vector<TextWrite> kResetTexts{
    {"Label47", "As"},    {"Label48", "bars/m'"}, {"Label50", "As"},    {"Label51", "bars/m'"},
    {"Label53", "check of shear"}, {"Label21", "check of punch"}, {"Label28", "check of bearing"},
    {"Label20", ""},      {"Label23", ""},        {"Label25", ""},      {"Label26", ""},
    {"Label27", ""},      {"Label24", ""},        {"Label30", ""},      {"Label32", ""},
    {"Label17", ""},      {"Label43", ""},        {"Label12", ""},      {"Label16", ""},
    {"Label44", ""},      {"Label42", ""},        {"Label29", ""},      {"Label63", ""},
    {"Label31", ""},      {"Label37", ""},        {"Label56", ""},      {"Label68", ""},
    {"Label67", ""},
};

// The six dimension labels that a completed run shows and a stop hides, always listed in this
// order.
std::vector<VisibilityWrite> dimension_labels(bool visible) {
    return {{"Label60", visible}, {"Label61", visible}, {"Label92", visible},
            {"Label93", visible}, {"Label59", visible}, {"Label62", visible}};
}

// gtest builds a new fixture for each TEST_F, so state starts default-constructed per test but is
// shared by every run() call within it.
class CombinedRun : public ::testing::Test {
protected:
    CombinedDesignOutcome run(const CombinedInputTexts& texts) { return run_combined_design(texts, state); }
    CombinedDesignState state;
};

// Checks the whole output of the baseline run. Vector equality pins both the order of the writes
// and that nothing else is written.
TEST_F(CombinedRun, DefaultDesignWritesEveryResultInOrder) {
    const CombinedDesignOutcome outcome = run(default_texts());
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.stop, CombinedStop::None);
    EXPECT_FALSE(outcome.message);
    EXPECT_FALSE(outcome.correction);
    const std::vector<TextWrite> expected{
        {"Label53", "shear stress is safe"},
        {"Label21", "punch stress is safe"},
        {"Label28", "bearing stress is safe"},
        {"Label47", "19.25"},
        {"Combo1", " 12 mm"},
        {"Label48", "18 /m'"},
        {"Label56", "18         12/ m"},
        {"Label50", "9.28"},
        {"Combo2", " 12 mm"},
        {"Label51", "9 /m'"},
        {"Label63", "9         12/ m"},
        {"Label44", "16.24"},
        {"Combo3", "12"},
        {"Label42", "15 / 0.9 m"},
        {"Label31", "15         12/ 0.9 m"},
        {"Label16", "21.67"},
        {"Combo4", "12"},
        {"Label12", "20 / 1.35 m"},
        {"Label29", "20         12/ 1.35 m"},
        {"Label37", "8         12/ m"},
        {"Label68", "1.325"},
        {"Label67", "0.1"},
        {"Label20", "6.85"},
        {"Label23", "3.1"},
        {"Label25", "6.05"},
        {"Label26", "2.3"},
        {"Label27", "0.65"},
        {"Label24", "0.4"},
        {"Label61", "6.85"},
        {"Label60", "6.05"},
        {"Label93", "3.1"},
        {"Label92", "2.3"},
        {"Label43", "0.9"},
        {"Label30", "0.3"},
        {"Label32", "0.3"},
        {"Label59", "0.9"},
        {"Label62", "1.35"},
        {"Label17", "1.35"},
    };
    EXPECT_EQ(outcome.texts, expected);
    const std::vector<ColourWrite> colours{
        {"Label53", kVerdictSafe}, {"Label21", kVerdictSafe}, {"Label28", kVerdictSafe}};
    EXPECT_EQ(outcome.colours, colours);
    EXPECT_EQ(outcome.visibilities, dimension_labels(true));
    EXPECT_EQ(outcome.sketch, SketchLayout::Overhang);

    // Labels show rounded values (19.2495 appears as "19.25"), while the state keeps full
    // precision for later bar recounts.
    EXPECT_TRUE(state.DesignValid);
    EXPECT_NEAR(state.As_top, 19.2495, 1e-4);  // kept unrounded
    EXPECT_NEAR(state.As_bottom, 9.2839, 1e-4);
    EXPECT_NEAR(state.beam1_As, 16.2443, 1e-4);
    EXPECT_NEAR(state.beam1_width, 0.9, 1e-12);
    EXPECT_NEAR(state.beam2_As, 21.6742, 1e-4);
    EXPECT_NEAR(state.beam2_width, 1.35, 1e-12);
}

TEST(CombinedVerdictColours, ArePinkAndRedAsBgrValues) {
    // &H00FF80FF& and &H000000FF& are written blue, green, red.
    EXPECT_EQ(kVerdictSafe, (Rgb{0xFF, 0x80, 0xFF}));
    EXPECT_EQ(kVerdictUnsafe, (Rgb{0xFF, 0x00, 0x00}));
}

// Each case changes one input from the baseline and lists the colour writes it expects. A failed
// bearing check drops Label28 from the list entirely.
TEST_F(CombinedRun, CompletedVerdictsAndTheirColours) {
    struct Case {
        const char* name;
        CombinedInputTexts texts;
        const char* shear;
        const char* punch;
        const char* bearing;
        std::vector<ColourWrite> colours;
    };
    const std::vector<Case> cases{
        {"thickness 40", typed([](auto& t) { t.thickness = "40"; }), "shear stress is unsafe",
         "punch stress is unsafe", "bearing stress is safe",
         {{"Label53", kVerdictUnsafe}, {"Label21", kVerdictUnsafe}, {"Label28", kVerdictSafe}}},
        // Failed bearing shows the dowels and leaves Label28's colour alone.
        {"column 1 of 20 x 20", typed([](auto& t) { t.t1 = "20"; t.b1 = "20"; }), "shear stress is safe",
         "punch stress is safe", "As dowel= 20.93", {{"Label53", kVerdictSafe}, {"Label21", kVerdictSafe}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedDesignOutcome outcome = run(c.texts);
        // ASSERT_TRUE returns from the whole test on failure, so later cases are skipped rather
        // than reported.
        ASSERT_TRUE(outcome.completed);
        EXPECT_EQ(text_of(outcome, "Label53"), c.shear);
        EXPECT_EQ(text_of(outcome, "Label21"), c.punch);
        EXPECT_EQ(text_of(outcome, "Label28"), c.bearing);
        EXPECT_EQ(outcome.colours, c.colours);
        // The state is shared across cases, so this checks that each completed run leaves the
        // design valid.
        EXPECT_TRUE(state.DesignValid);
    }
}

// ex of 0, empty, or equal to the PC extension of 40 all give the edge sketch, and the Label67
// text is written as blank. Only ex 50, beyond the extension, gives the overhang sketch and a
// Label67 text of "0.1".
TEST_F(CombinedRun, FootingEndAtColumnOneChoosesTheSketch) {
    struct Case {
        const char* name;
        const char* ex;
        SketchLayout sketch;
        const char* a1_text;
    };
    for (const Case& c : {Case{"ex 0", "0", SketchLayout::Edge, ""},
                          Case{"ex empty", "", SketchLayout::Edge, ""},
                          Case{"ex equal to the extension", "40", SketchLayout::Edge, ""},
                          Case{"overhang", "50", SketchLayout::Overhang, "0.1"}}) {
        SCOPED_TRACE(c.name);
        const CombinedDesignOutcome outcome = run(typed([&](auto& t) { t.ex = c.ex; }));
        ASSERT_TRUE(outcome.completed);
        EXPECT_EQ(outcome.sketch, c.sketch);
        EXPECT_EQ(text_of(outcome, "Label67"), c.a1_text);
    }
}

TEST_F(CombinedRun, FootingFlushWithColumnTwoDesigns) {
    // rc_L = 3.5 m ends exactly at column 2's outer face (a2 = 0), which the
    // doubles give as a few 1e-17 m below 0: that is no footing short of column 2.
    const CombinedDesignOutcome outcome =
        run(typed([](auto& t) { t.P1 = "40"; t.P2 = "35"; t.t2 = "30"; t.spacing = "3"; }));
    // Label68 shows "0" even though the computed value lies just below zero.
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(text_of(outcome, "Label25"), "3.5");
    EXPECT_EQ(text_of(outcome, "Label68"), "0");
    EXPECT_TRUE(state.DesignValid);
}

// Covers every stop kind. Parse errors and impossible geometry give InputError with no correction.
// A PC extension not below ex gives an informational hint that sets Text17 to "0". Too shallow a
// footing gives DepthUnsafe with Text14 raised 5 above the entered thickness: 20 becomes 25, 45
// becomes 50, 35 becomes 40 and 5 becomes 10.
TEST_F(CombinedRun, StopsShowTheirMessageCorrectOneBoxAndReset) {
    struct Case {
        const char* name;
        CombinedInputTexts texts;
        CombinedStop stop;
        std::string prompt;
        std::string title;
        MessageIcon icon;
        std::optional<InputCorrection> correction;
    };
    const std::string error = "error";
    const std::string depth = "footing depth is unsafe,please increase deapth and redesign";
    const std::vector<Case> cases{
        {"load not a number", typed([](auto& t) { t.P1 = "abc"; }), CombinedStop::InputError, "input data error",
         error, MessageIcon::Critical, std::nullopt},
        {"negative cover", typed([](auto& t) { t.cover = "-1"; }), CombinedStop::InputError, "input data error",
         error, MessageIcon::Critical, std::nullopt},
        {"PC extension past ex", typed([](auto& t) { t.ex = "30"; }), CombinedStop::PcExtension,
         "extension of PC. can't be more than or equal to eccentricity\rplease correct input data and redesign",
         "hint...K.Q.Z", MessageIcon::Information, InputCorrection{"Text17", "0"}},
        {"top steel too shallow", typed([](auto& t) { t.thickness = "20"; }), CombinedStop::DepthUnsafe, depth,
         error, MessageIcon::Critical, InputCorrection{"Text14", "25"}},
        {"beam 1 too shallow", typed([](auto& t) { t.P1 = "120"; t.t1 = "30"; t.thickness = "45"; }),
         CombinedStop::DepthUnsafe, depth, error, MessageIcon::Critical, InputCorrection{"Text14", "50"}},
        {"beam 2 too shallow", typed([](auto& t) { t.thickness = "35"; }), CombinedStop::DepthUnsafe, depth, error,
         MessageIcon::Critical, InputCorrection{"Text14", "40"}},
        {"thickness within the cover", typed([](auto& t) { t.thickness = "5"; }), CombinedStop::DepthUnsafe, depth,
         error, MessageIcon::Critical, InputCorrection{"Text14", "10"}},
        // The footing, centred on the resultant, stops short of column 2.
        {"column 1 far heavier", typed([](auto& t) { t.P1 = "200"; t.P2 = "10"; }), CombinedStop::InputError,
         "input data error", error, MessageIcon::Critical, std::nullopt},
        // Zero shear so close to column 1 that there is no hogging moment.
        {"column 2 far heavier", typed([](auto& t) { t.P1 = "10"; t.P2 = "200"; }), CombinedStop::InputError,
         "input data error", error, MessageIcon::Critical, std::nullopt},
        // Steel areas whose bar counts no whole-number label can hold.
        {"absurd yield stress", typed([](auto& t) { t.fy = "1e-12"; }), CombinedStop::InputError,
         "input data error", error, MessageIcon::Critical, std::nullopt},
        // A soil pressure so small that the beam moments overflow.
        {"absurd soil pressure", typed([](auto& t) { t.q_all = "1e-300"; }), CombinedStop::InputError,
         "input data error", error, MessageIcon::Critical, std::nullopt},
        {"load beyond a double", typed([](auto& t) { t.P2 = "1e400"; }), CombinedStop::InputError,
         "input data error", error, MessageIcon::Critical, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state per case keeps an earlier run's DesignValid or stored values from hiding
        // whether this input alone invalidates the design.
        CombinedDesignState fresh;
        const CombinedDesignOutcome outcome = run_combined_design(c.texts, fresh);
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.stop, c.stop);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(outcome.message->prompt, c.prompt);
        EXPECT_EQ(outcome.message->title, c.title);
        EXPECT_EQ(outcome.message->icon, c.icon);
        // Presence is compared first, and the fields only when both sides hold a value, so an
        // empty optional is never dereferenced.
        EXPECT_EQ(outcome.correction.has_value(), c.correction.has_value());
        if (outcome.correction && c.correction) {
            EXPECT_EQ(outcome.correction->box, c.correction->box);
            EXPECT_EQ(outcome.correction->text, c.correction->text);
        }
        // Every stop, whatever its kind, writes the same reset texts, no colours, hidden dimension
        // labels and no sketch.
        EXPECT_EQ(outcome.texts, kResetTexts);
        EXPECT_TRUE(outcome.colours.empty());
        EXPECT_EQ(outcome.visibilities, dimension_labels(false));
        EXPECT_FALSE(outcome.sketch);
        EXPECT_FALSE(fresh.DesignValid);
    }
}

// A stop clears DesignValid but leaves the stored areas and widths untouched. The last check shows
// that DesignValid alone gates the bar recount: with stale numbers still present, a bar choice
// only resets.
TEST_F(CombinedRun, StopAfterACompletedRunKeepsTheValuesButInvalidates) {
    run(default_texts());
    const CombinedDesignState completed = state;
    run(typed([](auto& t) { t.thickness = "20"; }));
    EXPECT_FALSE(state.DesignValid);
    EXPECT_EQ(state.As_top, completed.As_top);
    EXPECT_EQ(state.beam2_width, completed.beam2_width);
    EXPECT_EQ(bar_choice_texts(CombinedBarBox::Top, 1, state), kResetTexts);
}

// Feeds the hint's corrected text back in as ex. With ex "0" the run completes on the edge sketch,
// and Label20 reads 5.85 instead of the baseline's 6.85.
TEST_F(CombinedRun, PcHintThenTheCorrectedExDesigns) {
    const CombinedInputTexts refused = typed([](auto& t) { t.ex = "30"; });
    const CombinedDesignOutcome hint = run(refused);
    ASSERT_TRUE(hint.correction);
    CombinedInputTexts corrected = refused;
    corrected.ex = hint.correction->text;
    const CombinedDesignOutcome outcome = run(corrected);
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.sketch, SketchLayout::Edge);
    EXPECT_EQ(text_of(outcome, "Label67"), "");
    EXPECT_EQ(text_of(outcome, "Label20"), "5.85");
}

TEST_F(CombinedRun, DepthCorrectionReachesADesignStepByStep) {
    // Each press raises the thickness 5 cm; 20 needs three raises to pass every depth check.
    CombinedInputTexts texts = typed([](auto& t) { t.thickness = "20"; });
    std::vector<std::string> raised;
    // Capped at 10 presses, so a correction that never reaches a design fails the test instead of
    // looping forever.
    for (int press = 0; press < 10; ++press) {
        const CombinedDesignOutcome outcome = run(texts);
        if (outcome.completed) break;
        ASSERT_EQ(outcome.stop, CombinedStop::DepthUnsafe);
        texts.thickness = outcome.correction->text;
        raised.push_back(texts.thickness);
    }
    // The last stop comes at 35, which matches the beam 2 stop case that corrects 35 to 40.
    EXPECT_EQ(raised, (std::vector<std::string>{"25", "30", "35", "40"}));
    EXPECT_TRUE(state.DesignValid);
}

// Recounts bars from the areas kept by the baseline run, with the position picking the bar size:
// Top 0 is 12 mm, Top 1 is 16 mm, Bottom 2 is 18 mm, Beam1 5 is 28 mm, Beam2 3 is 22 mm and Beam2
// 4 is 25 mm. For example, 19.25 cm² over a 16 mm bar's 2.01 cm² is about 9.6 and shows as 10.
// Strings are compared character for character, and the top and bottom padding differs from the
// run's own Label56 text.
TEST_F(CombinedRun, BarChoicesRecountFromTheKeptValues) {
    ASSERT_TRUE(run(default_texts()).completed);
    struct Case {
        CombinedBarBox box;
        int position;
        std::vector<TextWrite> texts;
    };
    const std::vector<Case> cases{
        {CombinedBarBox::Top, 1, {{"Label48", "10 /m'"}, {"Label56", "10          16/ m"}}},
        {CombinedBarBox::Top, 0, {{"Label48", "18 /m'"}, {"Label56", "18          12/ m"}}},
        {CombinedBarBox::Bottom, 2, {{"Label51", "5 /m'"}, {"Label63", "5          18/ m"}}},
        // 16.24 / 6.16 gives 3, raised to the minimum of 5.
        {CombinedBarBox::Beam1, 5, {{"Label42", "5 / 0.9 m"}, {"Label31", "5         28/ 0.9 m"}}},
        {CombinedBarBox::Beam2, 3, {{"Label12", "6 / 1.35 m"}, {"Label29", "6         22/ 1.35 m"}}},
        {CombinedBarBox::Beam2, 4, {{"Label12", "5 / 1.35 m"}, {"Label29", "5         25/ 1.35 m"}}},
    };
    // The position is streamed into the failure message to identify the case, since the loop has
    // no SCOPED_TRACE.
    for (const Case& c : cases)
        EXPECT_EQ(bar_choice_texts(c.box, c.position, state), c.texts) << c.position;
    // Positions outside the list give no writes at all, unlike the no-design case, which writes
    // the reset texts.
    EXPECT_TRUE(bar_choice_texts(CombinedBarBox::Top, 6, state).empty());
    EXPECT_TRUE(bar_choice_texts(CombinedBarBox::Top, -1, state).empty());
}

// A state that has never completed a run behaves like a stopped one: every box returns only the
// reset texts.
TEST(CombinedBarChoice, BeforeAnyCompletedRunOnlyResets) {
    const CombinedDesignState never_designed;
    for (CombinedBarBox box : {CombinedBarBox::Top, CombinedBarBox::Bottom, CombinedBarBox::Beam1,
                               CombinedBarBox::Beam2})
        EXPECT_EQ(bar_choice_texts(box, 1, never_designed), kResetTexts);
}

}  // namespace
}  // namespace footing
