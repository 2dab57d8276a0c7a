/*
 * Tests the combined footing's calculation sheet against its worked example and against variants
 * built with test::combined::with on top of defaults(). Each test designs the input with
 * design_combined_footing, builds the sheet with combined_footing_sheet, and looks up rows by
 * their exact "what" label through find_row before comparing results, notes and verdicts. Printed
 * texts go through spaced before matching, so expected strings are written as spaced returns them.
 * Other tests cover the bars picked for each bar box, the notes left where a rule changed a value,
 * and stopped runs that name their reason and correction.
 */
#include "sheet/combined_footing_sheet.h"

#include <gtest/gtest.h>

#include <regex>

#include "sample_sheet.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/combined_footing_texts.h"
#include "sheet/sheet_html.h"
#include "../core/combined_defaults.h"

namespace footing {
namespace {

using test::combined::defaults;
using test::combined::with;

// Designs and builds the sheet in one step. bar_position is passed unchanged to
// combined_footing_sheet, and 0 is the default; the bar-pick test passes 1 and expects Ø16 bars.
Sheet sheet_of(const CombinedFootingInput& in, int bar_position = 0) {
    return combined_footing_sheet(in, design_combined_footing(in), bar_position);
}

// Walks the sections in order and returns the first row whose label equals what exactly, so a
// duplicate label yields the earlier row. It returns nullptr when nothing matches, and callers
// that dereference it without ASSERT_NE rely on the row being there.
const SheetRow* find_row(const Sheet& sheet, const std::string& what) {
    for (const SheetSection& section : sheet.sections())
        for (const SheetRow& row : section.rows())
            if (row.what == what) return &row;
    return nullptr;
}

// Searches the whole rendered HTML, markup included, after spaced. It suits the negative checks
// such as "{?}" and ">-".
std::string all_text(const Sheet& sheet) { return spaced(render_html(sheet)); }

// Expected results are found as substrings of the spaced result_with_unit(), so "2.67 m" passes
// even when the printed result carries more around it.
TEST(CombinedSheet, DefaultSheetHoldsTheWorkedExampleSteps) {
    const Sheet sheet = sheet_of(defaults());
    struct Step {
        const char* what;
        const char* result;  // as printed, unit included
    };
    const std::vector<Step> steps{
        {"resultant", "240.000 t"},
        {"rounded", "2.67 m"},
        {"PC length, up to whole 5 cm", "6.85 m"},
        {"PC width on the soil", "3.0815 m"},
        {"RC length", "6.05 m"},
        {"RC width", "2.3 m"},
        {"ultimate pressure", "25.871 t/m²"},
        {"zero shear from the left end", "2.017 m"},
        {"hogging moment at x0", "79.000 t.m"},
        {"depth check, top steel", "5.119 > 2.2"},
        {"top steel from the moment", "44.27 cm²"},
        {"minimum steel", "20.70 cm²"},
        {"top steel per metre", "19.25 cm²/m"},
        {"bottom steel", "9.28 cm²/m"},
        {"shear stress", "0.715 N/mm²"},
        {"shear strength", "0.980 N/mm²"},
        {"column 1: punching stress", "0.611 N/mm²"},
        {"column 2: punching strength", "1.157 N/mm²"},
        {"area factor", "2.000"},
        {"column 2 bearing strength", "22.333 N/mm²"},
        {"bearing at both columns", "both hold"},
    };
    for (const Step& step : steps) {
        const SheetRow* row = find_row(sheet, step.what);
        // ASSERT_NE ends this test at the first missing label, so the later lookups below never
        // dereference a null row.
        ASSERT_NE(row, nullptr) << step.what;
        EXPECT_NE(spaced(row->result_with_unit()).find(step.result), std::string::npos)
            << step.what << ": " << row->result_with_unit();
    }
    // Notes are compared exactly here; an empty note for column 2's shape factor means no limit
    // was applied to it.
    EXPECT_EQ(find_row(sheet, "RC width")->note, "the soil pressure governs the width");
    EXPECT_EQ(find_row(sheet, "column 1: shape factor")->note, "limited to 1");
    EXPECT_EQ(find_row(sheet, "column 2: shape factor")->note, "");
    // Only the words "three-sided" and "four-sided" are required, so the rest of each perimeter
    // note may change freely.
    EXPECT_NE(find_row(sheet, "column 1: perimeter side along L")->note.find("three-sided"), std::string::npos);
    EXPECT_NE(find_row(sheet, "column 2: perimeter side along L")->note.find("four-sided"), std::string::npos);
    // A completed run has no stop and does carry a sketch.
    EXPECT_FALSE(sheet.stop.has_value());
    EXPECT_TRUE(sheet.sketch.has_value());
}

TEST(CombinedSheet, EveryTextTheScreenShowsIsOnTheSheet) {
    // The three inputs are the defaults, a 20 × 20 cm column 1, and a footing flush with column 1
    // (ex = 0).
    for (const CombinedFootingInput& in : {defaults(), with([](auto& in) { in.t1 = 20; in.b1 = 20; }),
                                           with([](auto& in) { in.ex = 0; })}) {
        const CombinedFootingOutcome outcome = design_combined_footing(in);
        // Each of the three must design successfully, or std::get below would throw.
        ASSERT_TRUE(std::holds_alternative<CombinedFootingResult>(outcome));
        const auto& result = std::get<CombinedFootingResult>(outcome);
        const CombinedFootingTexts t = combined_footing_texts(result);
        // Bar position 0; each screen text is escaped with escape_html before the search because
        // the HTML holds the escaped form.
        const std::string html = all_text(combined_footing_sheet(in, outcome, 0));
        // The screen's bar labels ("18         12/ m") are written as a detailer writes bars instead.
        for (const std::string& text :
             {t.shear.text, t.punch.text, t.top_steel, t.bottom_steel, t.beam1_steel, t.beam2_steel, t.a1, t.a2,
              t.pc_length, t.pc_width, t.pc_thickness, t.rc_length, t.rc_width, t.rc_thickness, t.beam1_width,
              t.beam2_width, t.half_depth})
            EXPECT_NE(html.find(escape_html(text)), std::string::npos) << "missing: '" << text << "'";
        // The letter boundaries keep words that contain "nan", such as "dominant", from counting
        // as a NaN.
        EXPECT_FALSE(std::regex_search(html, std::regex("(^|[^A-Za-z])nan([^A-Za-z]|$)")));  // a NaN, not "dominant"
        EXPECT_EQ(html.find("{?}"), std::string::npos);
    }
}

TEST(CombinedSheet, BarPickListsThePickedBarsOfEveryBox) {
    const CombinedFootingInput in = defaults();
    const CombinedFootingOutcome outcome = design_combined_footing(in);
    const auto& result = std::get<CombinedFootingResult>(outcome);
    // Bar position 1 for both the sheet and combined_bar_choice below, so the expected counts come
    // from the same pick.
    const Sheet sheet = combined_footing_sheet(in, outcome, 1);
    struct Box {
        CombinedBarBox box;
        const char* row;
        std::string spread;  // what follows the count
    };
    for (const Box& b : {Box{CombinedBarBox::Top, "top bars along L", " per m)"},
                         Box{CombinedBarBox::Bottom, "bottom bars along L", " per m)"},
                         Box{CombinedBarBox::Beam1, "beam under column 1", " over 0.90 m)"},
                         Box{CombinedBarBox::Beam2, "beam under column 2", " over 1.35 m)"}}) {
        const auto choice = combined_bar_choice(result, b.box, 1);
        ASSERT_TRUE(choice.has_value());
        const std::string text = spaced(find_row(sheet, b.row)->result);
        // rfind(prefix, 0) == 0 tests that the text starts with the prefix.
        EXPECT_EQ(text.rfind("Ø16 @ ", 0), 0u) << text;
        // The count is formatted with ShortNumber and must be followed by the spread: "per m" for
        // slab bars, or the beam's width for beam bars.
        EXPECT_NE(text.find("(" + ShortNumber(choice->count) + b.spread), std::string::npos) << text;
    }
    // The bars across B outside the beams stay 12 mm.
    EXPECT_EQ(find_row(sheet, "bars across B")->result.rfind("Ø12 @ 125", 0), 0u);
}

TEST(CombinedSheet, RulesThatChangedAValueAreNoted) {
    // A 20 × 20 cm column 1 fails bearing, which brings in dowels for column 1 alone.
    const Sheet dowels = sheet_of(with([](auto& in) { in.t1 = 20; in.b1 = 20; }));
    const SheetRow* dowel = find_row(dowels, "column 1 dowels");
    ASSERT_NE(dowel, nullptr);
    EXPECT_EQ(spaced(dowel->result_with_unit()), "20.93 cm²");
    EXPECT_EQ(find_row(dowels, "column 1 bearing")->verdict, Verdict::Unsafe);
    // Column 2 bears: no dowel demand of its own, never a negative area.
    EXPECT_NE(find_row(dowels, "column 1 dowel demand"), nullptr);
    EXPECT_EQ(find_row(dowels, "column 2 dowel demand"), nullptr);
    // Column 1's own dowels as bars, and its bearing checked with them; column 2 gets none.
    EXPECT_EQ(find_row(dowels, "column 1 dowel bars")->result, "20 Ø12, 60 cm into the footing, 48 cm above it");
    EXPECT_EQ(find_row(dowels, "column 1 bearing with dowels")->verdict, Verdict::Safe);
    EXPECT_EQ(find_row(dowels, "column 2 dowels"), nullptr);
    // No HTML element's text may begin with a minus sign, so no negative dowel area is printed.
    EXPECT_EQ(all_text(dowels).find(">-"), std::string::npos);

    const Sheet wide = sheet_of(with([](auto& in) { in.b1 = 200; }));
    // A 200 cm wide column 1 makes the width note name the b1 + tRC + 10 rule.
    EXPECT_NE(find_row(wide, "RC width")->note.find("b1 + tRC + 10"), std::string::npos);

    const Sheet flush = sheet_of(with([](auto& in) { in.ex = 0; }));
    EXPECT_EQ(find_row(flush, "overhang beyond column 1")->note, "the RC ends at column 1's outer face");
}

TEST(CombinedSheet, StoppedRunsNameTheStopAndTheCorrection) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        const char* reason;
        const char* correction;
        // An empty last_section means the run stopped before any section was written.
        const char* last_section;  // the last section title reached, empty for none
    };
    // P1 = 0 and ex = 30 stop before any section; tRC = 20 stops inside Longitudinal bending and
    // raises the thickness from 20 to 25 cm.
    const std::vector<Case> cases{
        {"input error", with([](auto& in) { in.P1 = 0; }), "input data error", "correct the input data", ""},
        {"PC past ex", with([](auto& in) { in.ex = 30; }), "e = 40 cm > ex = 30 cm", "ex set to 0", ""},
        {"top steel too shallow", with([](auto& in) { in.tRC = 20; }), "C1 = ", "RC thickness raised from 20 to 25 cm",
         "Longitudinal bending"},
    };
    for (const Case& c : cases) {
        const Sheet sheet = sheet_of(c.in);
        ASSERT_TRUE(sheet.stop.has_value()) << c.name;
        EXPECT_NE(sheet.stop->reason.find(c.reason), std::string::npos) << c.name << ": " << sheet.stop->reason;
        EXPECT_NE(sheet.stop->correction.find(c.correction), std::string::npos) << c.name << ": " << sheet.stop->correction;
        // A sheet with no sections yields "", which matches the empty last_section.
        const std::string last = sheet.sections().empty() ? "" : sheet.sections().back().title();
        EXPECT_EQ(last, c.last_section) << c.name;
        EXPECT_EQ(render_html(sheet).find("{?}"), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace footing
