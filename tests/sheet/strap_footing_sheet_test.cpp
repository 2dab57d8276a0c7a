// The strap footing's calculation sheet: the worked example's working, the
// notes where a rule changed a value, the stops and the bar choices.
#include <gtest/gtest.h>

#include <regex>

#include "sample_sheet.h"

#include <functional>
#include <string>
#include <vector>

#include "core/strap_footing.h"
#include "sheet/sheet_html.h"
#include "sheet/strap_footing_sheet.h"
#include "../core/strap_defaults.h"

namespace footing {
namespace {

// Returns a fresh copy on each call, so a test can change its own input without touching the other
// tests.
StrapFootingInput defaults() { return test::default_strap_input(); }

// Designs the footing and builds its sheet from the same input, so the sheet always shows that
// input's own outcome. The bar positions stay default-constructed unless a test passes its own.
Sheet sheet_of(const StrapFootingInput& in, StrapBarPositions bars = {}) {
    return strap_footing_sheet(in, design_strap_footing(in), bars);
}

// Returns the first row named what in any section whose title starts with section, searching in
// sheet order. It returns nullptr when no such row exists. A prefix such as "Footing 1 ("
// therefore picks the footing's main section and not "Footing 1 strip".
const SheetRow* find_row(const Sheet& sheet, const std::string& section, const std::string& what) {
    for (const SheetSection& s : sheet.sections()) {
        // rfind with a start of 0 can only match at position 0, so this is a starts-with test.
        if (s.title().rfind(section, 0) != 0) continue;
        for (const SheetRow& row : s.rows())
            if (row.what == what) return &row;
    }
    return nullptr;
}

// Titles come back in sheet order. The stop test reads the last one, and the wide-strap case scans
// them all for a section that must be missing.
std::vector<std::string> section_titles(const Sheet& sheet) {
    std::vector<std::string> titles;
    for (const SheetSection& s : sheet.sections()) titles.push_back(s.title());
    return titles;
}

// One expected row: a title prefix, the row's exact label, its result text with the unit, and its
// note, where an empty note means the row carries none.
struct ExpectedRow {
    std::string section;
    std::string what;
    std::string result;  // with its unit
    std::string note;
};

TEST(StrapFootingSheet, DefaultDesignShowsTheWorkedExample) {
    const Sheet sheet = sheet_of(defaults());
    // The default input shows 21 values in the inputs list and runs to the end with no stop.
    EXPECT_EQ(sheet.inputs.size(), 21u);
    EXPECT_FALSE(sheet.stop);
    // Rows come from several sections, and some labels appear in more than one. "ductility", for
    // example, is looked up under "Footing 1 strip" only. The expected text also keeps the odd
    // spacing of the advice lines, such as "qumax >qu > qcu  ok".
    const std::vector<ExpectedRow> rows = {
        {"Soil", "reaction under footing 1", "84.0000 t", ""},
        {"Soil", "reaction under footing 2", "76.00 t", ""},
        {"Footing 1 (", "PC width required", "2.0741 m", ""},
        {"Footing 1 (", "PC width", "2.10 m", ""},
        {"Footing 1 (", "RC width from the PC", "1.50 m", ""},
        {"Footing 1 (", "PC plan", "2.7 × 2.1 m", ""},
        {"Footing 1 (", "RC plan", "2.7 × 1.5 m", ""},
        {"Footing 1 (", "cantilever across the strap", "0.600 m", ""},
        {"Footing 1 (", "ultimate soil pressure", "31.111 t/m²", ""},
        {"Footing 1 strip", "moment at the column face", "5.600 t.m/m", ""},
        {"Footing 1 strip", "neutral-axis ratio", "0.1250", "least ratio 0.125 taken"},
        {"Footing 1 strip", "steel for the moment", "3.424 cm²/m", ""},
        {"Footing 1 strip", "steel taken", "8.250 cm²/m", "minimum steel governs"},
        {"Footing 1 strip", "As as shown", "8.25 cm²/m", ""},
        {"Footing 1 strip", "shear strength", "0.980 N/mm²", ""},
        {"Footing 1 strip", "shear as shown", "shear stress is safe ", ""},
        {"Footing 2 (", "required area", "5.0667 m²", ""},
        {"Footing 2 (", "area check", "2.60 × 2.00 m", "plan grown 1 step of 5 cm"},
        {"Footing 2 (", "RC plan", "2 × 1.4 m", ""},
        {"Footing 2 (", "ultimate soil pressure", "40.714 t/m²", ""},
        {"Footing 2 strip", "moment at the column face", "6.158 t.m/m", ""},
        {"Strap beam flexure", "section of zero shear", "2.250 m", ""},
        {"Strap beam flexure", "largest moment", "81.375 t.m", ""},
        {"Strap beam flexure", "lever factor", "0.7806", ""},
        {"Strap beam flexure", "top steel As as shown", "25.18 cm²", ""},
        {"Strap beam shear", "shear at the inner face of column 1", "72.333 t", ""},
        {"Strap beam shear", "shear at the face of column 2", "52.350 t", ""},
        {"Strap beam shear", "shear at d/2", "45.500 t", ""},
        {"Strap beam shear", "shear stress", "13.188 kg/cm²", ""},
        {"Strap beam shear", "concrete shear strength", "9.682 kg/cm²", ""},
        {"Strap beam shear", "shear as shown", "qumax >qu > qcu  ok", ""},
        {"Stirrups", "stress the stirrups carry", "4.897 kg/cm²", ""},
        {"Stirrups", "bent-bar angle", "60 °", ""},
        {"Stirrups", "bent-bar area", "4.3901 cm²", ""},
        {"Stirrups", "advice as shown", "use bent bars  A=4.39 cm2", ""},
        {"Footing 1 strip", "ductility", "ξ = 0.125 < 0.438", "for reference: the classic rules check the depth by C1 alone"},
        {"Bars", "footing 1", "Ø12 @ 125 mm, bottom, both directions (8 per m; 21 along L, 12 along B)", ""},
        {"Bars", "strap top bars", "23", ""},
        {"Bars", "strap, top", "23 Ø12, top (5 fit a layer)", ""},
        {"Bars", "strap top bars per layer", "23 > 10 bars", "use a larger bar or a wider beam"},
        {"Bars", "strap, bottom", "5 Ø12, bottom, one layer", ""},
        {"Quantities", "footing 1 RC", "2.430 m³", ""},
        {"Quantities", "strap beam between the footings", "0.954 m³", ""},
        {"Bars", "bent bars, 12 mm bars (Int(A/a) + 1, at least 2)", "use  4  bars at angle = 60", ""},
    };
    // SCOPED_TRACE names the section and row in any failure. ASSERT_NE returns from the whole test
    // body, so the first missing row ends the test rather than dereferencing null.
    for (const ExpectedRow& e : rows) {
        SCOPED_TRACE(e.section + " / " + e.what);
        const SheetRow* row = find_row(sheet, e.section, e.what);
        ASSERT_NE(row, nullptr);
        // The result is passed through spaced before the compare, while the note is compared as
        // stored.
        EXPECT_EQ(spaced(row->result_with_unit()), e.result);
        EXPECT_EQ(row->note, e.note);
    }
    // This row is checked on its raw result, which holds the whole comparison and its conclusion
    // rather than a number with a unit.
    const SheetRow* stirrups = find_row(sheet, "Stirrups", "stirrups against the stress");
    ASSERT_NE(stirrups, nullptr);
    EXPECT_EQ(stirrups->result, "4.897 < 8.347: bent bars needed");
}

// Each block changes one input from the defaults and looks for the note left by the rule that
// changed a value.
TEST(StrapFootingSheet, RulesThatChangeAValueAreNoted) {
    StrapFootingInput thick = defaults();
    // A 200 cm RC thickness sets the least width and length of the footings. The notes are matched
    // only at their start, so any numbers after the wording are free.
    thick.footing1_thickness = thick.footing2_thickness = 200;
    const Sheet sheet = sheet_of(thick);
    EXPECT_EQ(find_row(sheet, "Footing 1 (", "least RC width")->note.rfind("least width governs", 0), 0u);
    EXPECT_EQ(find_row(sheet, "Footing 2 (", "least RC length")->note.rfind("least length governs", 0), 0u);

    StrapFootingInput narrow = defaults();
    // A 15 cm strap raises the shear stress past the concrete strength, so the bent-bar area
    // counts both legs of the bend.
    narrow.strap_width = 15;  // q_b beyond qcu
    EXPECT_EQ(find_row(sheet_of(narrow), "Stirrups", "bent-bar area")->note,
              "qb > qcu: both legs of the bend counted");

    StrapFootingInput wide = defaults();
    wide.strap_width = 60;  // the concrete carries the shear: no web steel section
    // At 60 cm the concrete carries the shear: the advice reads so, and no title anywhere contains
    // "Stirrups".
    const Sheet safe = sheet_of(wide);
    EXPECT_EQ(find_row(safe, "Strap beam shear", "advice as shown")->result, "no need for bent bars");
    for (const std::string& title : section_titles(safe)) EXPECT_EQ(title.find("Stirrups"), std::string::npos);
}

// reason need only appear inside the stop's reason, while correction must match exactly.
// last_section is a prefix of the last title reached; empty means the stop came before any
// section.
struct StopCase {
    std::string name;
    std::function<void(StrapFootingInput&)> change;
    std::string reason;      // a part of the stop's reason
    std::string correction;  // the whole correction
    std::string last_section;
};

TEST(StrapFootingSheet, StoppedRunShowsTheStepsReachedAndTheStop) {
    // Two cases stop on the C1 depth check, with the thickness each asks for next, one stops on
    // missing stirrup data, and one rejects the input outright.
    const std::vector<StopCase> cases = {
        {"footing 1 too thin", [](StrapFootingInput& in) { in.footing1_thickness = 15; },
         "C1 = 2.11 < 2.2: depth of footing 1 not adequate",
         "RC thickness of footing 1 raised from 15 to 20 cm; design again", "Footing 1 strip"},
        {"strap too shallow", [](StrapFootingInput& in) { in.strap_thickness = 40; },
         "C1 = 1.06 < 2.2: depth of the strap beam not adequate",
         "strap thickness raised from 40 to 45 cm; design again", "Bars"},
        {"no stirrups", [](StrapFootingInput& in) { in.stirrups_per_metre = 0; },
         "please enter stirrup data", "enter stirrups per metre, diameter and legs; design again", "Bars"},
        {"negative load", [](StrapFootingInput& in) { in.P1 = -70; }, "input data error",
         "correct the input data and design again", ""},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh defaults, so only its own change is in play.
        StrapFootingInput in = defaults();
        c.change(in);
        // A stopped design still yields a sheet, carrying the stop and every section reached
        // before it.
        const Sheet sheet = sheet_of(in);
        ASSERT_TRUE(sheet.stop);
        EXPECT_NE(sheet.stop->reason.find(c.reason), std::string::npos) << sheet.stop->reason;
        EXPECT_EQ(sheet.stop->correction, c.correction);
        const std::vector<std::string> titles = section_titles(sheet);
        if (c.last_section.empty()) {
            // A rejected input stops before the first section, so the sheet has no sections at
            // all.
            EXPECT_TRUE(titles.empty());
        } else {
            ASSERT_FALSE(titles.empty());
            // The stop on footing 1 ends after "Footing 1 strip", while the strap stops run on
            // through "Bars".
            EXPECT_EQ(titles.back().rfind(c.last_section, 0), 0u) << titles.back();
        }
    }
}

TEST(StrapFootingSheet, EachBarBoxChoosesItsOwnBars) {
    // Each of the four positions is read by its own box: footing 1 at 1 prints Ø16, footing 2 at 0
    // prints Ø12, the strap top at 5 prints 5 Ø28 in two layers, and the last position, 2, gives
    // the 18 mm bent bars.
    const Sheet sheet = sheet_of(defaults(), {1, 0, 5, 2});
    EXPECT_EQ(find_row(sheet, "Bars", "footing 1")->result.rfind("Ø16 @ ", 0), 0u);
    EXPECT_EQ(find_row(sheet, "Bars", "footing 2")->result.rfind("Ø12 @ ", 0), 0u);
    EXPECT_EQ(find_row(sheet, "Bars", "strap, top")->result, "5 Ø28, top, two layers");
    const SheetRow* bent = find_row(sheet, "Bars", "bent bars, 18 mm bars (Int(A/a) + 1, at least 2)");
    ASSERT_NE(bent, nullptr);
    // With 18 mm bars the bent-bar count comes out at the floor of 2 that the row's label states.
    EXPECT_EQ(bent->result, "use  2  bars at angle = 60");
    // A position outside the catalogue shows no bars rather than failing.
    const Sheet outside = sheet_of(defaults(), {6, -1, 9, 7});
    // The dash is the same no-value text that non-finite numbers print.
    EXPECT_EQ(find_row(outside, "Bars", "footing 1 bars")->result, "—");
}

TEST(StrapFootingSheet, HostileInputsPrintNoBrokenNumbers) {
    // Each change drives the design to extreme or degenerate values: huge loads, a huge cover or
    // thickness, a large eccentricity, or a near-zero spacing.
    const std::vector<std::function<void(StrapFootingInput&)>> changes = {
        [](StrapFootingInput& in) { in.P1 = 1e308; },
        [](StrapFootingInput& in) { in.cover = 1e308; },
        [](StrapFootingInput& in) { in.footing1_thickness = 1e17; in.P1 = 1e12; },
        [](StrapFootingInput& in) { in.eccentricity = 600; },
        [](StrapFootingInput& in) { in.spacing = 1e-300; },
    };
    for (const auto& change : changes) {
        StrapFootingInput in = defaults();
        change(in);
        // The whole sheet is rendered to HTML, so every printed value is checked, not just those
        // the other tests look up.
        const std::string html = render_html(sheet_of(in));
        // The letters around "nan" must not be letters, so ordinary words that contain it still
        // pass; the match is case-sensitive.
        EXPECT_FALSE(std::regex_search(html, std::regex("(^|[^A-Za-z])nan([^A-Za-z]|$)")));  // a NaN, not "dominant"
        // This is a plain substring search, so lowercase "inf" anywhere in the HTML fails the
        // check.
        EXPECT_EQ(html.find("inf"), std::string::npos);
    }
}

}  // namespace
}  // namespace footing

namespace footing {
namespace {

// The default strap footing in Ø12 throughout, checked by hand. A Ø12 bar is
// 1.2²·22/28 = 1.13143 cm², 0.888171 kg/m at 7850 kg/m³. Footing 1 is
// 2.60 × 1.50 m (L along the strap), 60 cm thick, 5 cm cover: a bar along B
// is 1.50 − 2·0.05 + 2·(0.60 − 0.05) = 2.500 m with 0.550 m legs, 21 of them
// weigh 21 × 2.5 × 0.888171 = 46.63 kg. The strap's bars run 6 + 0.70/2 +
// 0.90/2 − 2·0.05 = 6.700 m straight: 23 top bars 154.10 m, 136.87 kg.
TEST(StrapFootingSheet, TheBarBendingScheduleIsTheHandCount) {
    // The bar bending schedule is the last section and starts on a new page.
    const Sheet sheet = sheet_of(defaults());
    const SheetSection& last = sheet.sections().back();
    ASSERT_EQ(last.title(), "Bar bending schedule");
    EXPECT_TRUE(last.new_page());
    // Each field maps to a row part: shape to formula, count to substituted, and weight to result,
    // in kg.
    struct Line {
        std::string what, shape, count, weight;
    };
    const std::vector<Line> expected{
        {"a: footing 1, along B", "Ø12, straight, end legs 0.550 m", "21 × 2.500 m = 52.50 m; 0.888 kg/m", "46.63"},
        {"b: footing 1, along L", "Ø12, straight, end legs 0.550 m", "12 × 3.700 m = 44.40 m; 0.888 kg/m", "39.43"},
        {"e: strap beam, top", "Ø12, straight", "23 × 6.700 m = 154.10 m; 0.888 kg/m", "136.87"},
        {"f: strap beam, bottom", "Ø12, straight", "5 × 6.700 m = 33.50 m; 0.888 kg/m", "29.75"},
    };
    // Each line is checked against the hand count. For example, b: 12 × 3.700 m = 44.40 m, and
    // 44.40 × 0.888171 = 39.43 kg. For f: 5 × 6.700 m = 33.50 m, giving 29.75 kg.
    for (const Line& line : expected) {
        const SheetRow* row = find_row(sheet, "Bar bending schedule", line.what);
        ASSERT_NE(row, nullptr) << line.what;
        EXPECT_EQ(row->formula, line.shape) << line.what;
        EXPECT_EQ(row->substituted, line.count) << line.what;
        EXPECT_EQ(row->result, line.weight) << line.what;
        EXPECT_EQ(row->unit, "kg") << line.what;
    }
    // Its total is the steel weight the answer states.
    const SheetRow* total = find_row(sheet, "Bar bending schedule", "steel weight");
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(sheet.summary);
    bool stated = false;
    // The summary must carry a "steel weight" item equal to the schedule's total with its unit. A
    // missing label leaves stated false, and if the label repeats, the last match decides.
    for (const auto& [label, value] : sheet.summary->items)
        if (label == "steel weight") stated = (value == total->result_with_unit());
    EXPECT_TRUE(stated) << total->result_with_unit();
    // Every bar here is Ø12, so the weight of that one diameter equals the whole total.
    EXPECT_EQ(find_row(sheet, "Bar bending schedule", "weight of the Ø12 bars")->result, total->result);
}

}  // namespace
}  // namespace footing
