// Every sheet under the rule set its design ran under: the formulas, the
// coefficients put into them and the basis lines of that set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"
#include "display/rule_set_texts.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/strap_footing_sheet.h"
#include "../core/combined_defaults.h"
#include "sample_sheet.h"
#include "../core/strap_defaults.h"

namespace footing {
namespace {

// The combined and strap defaults come from shared test helpers. Every sheet builder below falls
// back to them when a case changes nothing.
CombinedFootingInput combined_defaults() { return test::combined::defaults(); }

AxialFootingInput axial_defaults() {
    AxialFootingInput in;
    // With these numbers the ECP rows print d as 55, and as 50 once tRC is cut to 55, which
    // matches tRC less the 5 cm cover. They also print fy 3600 as 360 inside the formulas.
    in.Pw = 100, in.t = 60, in.b = 30, in.fcu = 250, in.fy = 3600, in.qall = 1.25;
    in.t1 = 40, in.tRC = 60, in.cover = 5;
    return in;
}

MomentFootingInput moment_defaults() {
    MomentFootingInput in;
    // These are the same column, materials and soil as the axial defaults, plus a working moment
    // of 10. The triangle case raises it to 60 to push e past L/6.
    in.Mw = 10, in.Pw = 100, in.t = 60, in.b = 30, in.fcu = 250, in.fy = 3600, in.qall = 1.25;
    in.t1 = 40, in.tRC = 60, in.cover = 5;
    return in;
}

StrapFootingInput strap_defaults() { return test::default_strap_input(); }

// The second member of the context lists earlier stops, and these become the sheet's history rows
// (see the ductility test). An empty list therefore gives a sheet with no history.
SheetContext under(RuleSet set) { return SheetContext{set, {}}; }

Sheet axial_sheet(RuleSet set, const AxialFootingInput& in = axial_defaults()) {
    // Each builder runs the design and the sheet under the same rule set, so a sheet's numbers
    // always come from the rules it describes.
    return axial_footing_sheet(in, design_axial_footing(in, rules_of(set)), 0, under(set));
}
Sheet uniform_sheet(RuleSet set, const MomentFootingInput& in = moment_defaults()) {
    return uniform_stress_footing_sheet(in, design_uniform_stress_footing(in, rules_of(set)), 0, under(set));
}
Sheet nonuniform_sheet(RuleSet set, const MomentFootingInput& in = moment_defaults()) {
    return nonuniform_stress_footing_sheet(in, design_nonuniform_stress_footing(in, rules_of(set)), 0, under(set));
}
Sheet strap_sheet(RuleSet set, const StrapFootingInput& in = strap_defaults()) {
    return strap_footing_sheet(in, design_strap_footing(in, rules_of(set)), 0, under(set));
}
Sheet combined_sheet(RuleSet set, const CombinedFootingInput& in = combined_defaults()) {
    return combined_footing_sheet(in, design_combined_footing(in, rules_of(set)), 0, under(set));
}

// Every text of the sheet, one row per line: "what | formula | substituted | result | verdict | note".
std::string all_texts(const Sheet& sheet) {
    // The order is basis lines, then each section title with its rows, then the stop if any, then
    // the history. That joins every printed text into one string, so a search can cover the whole
    // sheet.
    std::string text;
    for (const std::string& line : sheet.basis) text += line + "\n";
    for (const SheetSection& s : sheet.sections()) {
        text += s.title() + "\n";
        for (const SheetRow& row : s.rows())
            text += row.what + " | " + row.formula + " | " + row.substituted + " | " + row.result_with_unit() + " | " +
                    row.verdict_word + " | " + row.note + "\n";
    }
    // The stop is optional and adds a line only when the run stopped.
    if (sheet.stop) text += sheet.stop->reason + " | " + sheet.stop->correction + "\n";
    for (const SheetTry& entry : sheet.history) text += entry.member + " | " + entry.limit + " | " + entry.change + "\n";
    // The joined text goes through spaced before it is returned. The piece searches in these tests
    // are written in that same spaced form.
    return spaced(text);
}

// This scans sections in order and returns the first row whose name matches exactly. It returns
// nullptr when no row has that name, so a duplicate name always resolves to the earlier row.
const SheetRow* find_row(const Sheet& sheet, const std::string& what) {
    for (const SheetSection& s : sheet.sections())
        for (const SheetRow& row : s.rows())
            if (row.what == what) return &row;
    return nullptr;
}

// An empty piece is found in any text. That is how the cases below with "" as formula or
// substitution skip that check.
bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The name labels traces and failure messages. The build function makes that design's sheet with
// default inputs under whichever rule set it is given.
struct NamedSheet {
    const char* name;
    std::function<Sheet(RuleSet)> build;
};

const std::vector<NamedSheet>& every_design() {
    // The static list is built once on first use and shared by every test that loops over all five
    // designs.
    static const std::vector<NamedSheet> designs = {
        {"axial", [](RuleSet set) { return axial_sheet(set); }},
        {"uniform", [](RuleSet set) { return uniform_sheet(set); }},
        {"nonuniform", [](RuleSet set) { return nonuniform_sheet(set); }},
        {"strap", [](RuleSet set) { return strap_sheet(set); }},
        {"combined", [](RuleSet set) { return combined_sheet(set); }},
    };
    return designs;
}

TEST(RuleSetSheets, EverySheetNamesItsSetAndBasis) {
    // There are five designs under two rule sets, giving ten sheets, each checked for its rule set
    // name, basis line, load-factor note and summary entry.
    for (const NamedSheet& design : every_design()) {
        for (RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007}) {
            // The trace names the failing design and rule set, since the checks inside the loop
            // are otherwise identical.
            SCOPED_TRACE(std::string(design.name) + " under " + rule_set_name(set));
            const Sheet sheet = design.build(set);
            EXPECT_EQ(sheet.rule_set, rule_set_name(set));
            const auto& basis = sheet.basis;
            // This matches a whole basis line, not a substring of one.
            EXPECT_NE(std::find(basis.begin(), basis.end(), rule_set_basis(set)), basis.end());
            const std::string note = load_factor_note(set);
            if (set == RuleSet::Ecp2007) {
                // This is asserted first so that a blank note can never be counted as found by
                // matching a blank basis line.
                ASSERT_FALSE(note.empty());
                EXPECT_NE(std::find(basis.begin(), basis.end(), note), basis.end());
            }
            // The summary is optional, and it must exist before its items are searched.
            ASSERT_TRUE(sheet.summary);
            EXPECT_NE(std::find(sheet.summary->items.begin(), sheet.summary->items.end(),
                                std::pair<std::string, std::string>("rule set", rule_set_name(set))),
                      sheet.summary->items.end());
        }
    }
    // Only the classic set has an empty load-factor note, which is why the loop checks the basis
    // for the note under ECP alone.
    EXPECT_EQ(load_factor_note(RuleSet::Classic), "");
}

// The rows that differ between the sets, under ECP 203-2007: formula, the
// numbers put in, the result, and the note naming what governs.
TEST(RuleSetSheets, EcpRowsShowTheirFormulaAndNumbers) {
    // With t = b = 30 and d = 50, the perimeter at d/2 is 4 × (30 + 50) = 320. With the default 60
    // × 30 column and d = 55 it is 2 × (60 + 55) + 2 × (30 + 55) = 400.
    AxialFootingInput square = axial_defaults();  // the code's check numbers: fcu 25, d 50, 30 × 30, bo 320
    square.t = 30, square.b = 30, square.tRC = 55;
    MomentFootingInput partial = moment_defaults();  // e = 0.6 m > L/6 on a 3.3 m footing
    partial.Mw = 60;
    StrapFootingInput strong = strap_defaults();  // 2.2·√(600/1.5) = 44 kg/cm² passes the cap
    strong.fcu = 600;
    const Sheet axial = axial_sheet(RuleSet::Ecp2007);
    const Sheet checked = axial_sheet(RuleSet::Ecp2007, square);
    const Sheet linear = nonuniform_sheet(RuleSet::Ecp2007);
    // Here e = 60 / 100 = 0.6 m exceeds 3.3 / 6 = 0.55 m. Contact shrinks to c = 3 × (1.65 − 0.6)
    // = 3.15 m, which still meets 0.75 × 3.3 = 2.475 m.
    const Sheet triangle = nonuniform_sheet(RuleSet::Ecp2007, partial);
    const Sheet strap = strap_sheet(RuleSet::Ecp2007);
    const Sheet capped = strap_sheet(RuleSet::Ecp2007, strong);
    const Sheet combined = combined_sheet(RuleSet::Ecp2007);
    // Note and verdict default to "", and they are compared exactly. A case that omits them
    // therefore asserts that the row carries no note and no verdict word.
    struct Case {
        const Sheet* sheet;
        const char* what;
        const char* formula;  // a piece of the formula
        const char* with;     // a piece of the substituted numbers
        const char* result;   // with its unit
        const char* note = "";
        const char* verdict = "";
    };
    // Worked numbers: max(0.6/360, 0.0015) = 0.001667, and 0.001667 × 100 × 55 = 9.17 cm²/m, so
    // the ratio term, not 0.0015, sets the minimum. √(250/15) = 4.082, so the plain term is 0.316
    // × 4.082 = 1.290 and the perimeter term is 0.8 × (0.2 + 220/400) × 4.082 = 2.449. The
    // column-shape term ties the plain term at 1.290, and the expected note then names the plain
    // term. For the strap cap, 2.2 × √(250/1.5) = 28.402 stays under 40, while fcu 600 gives 44
    // and the cap governs.
    const Case cases[] = {
        {&axial, "minimum steel", "As,min = max(0.6/fy, 0.0015)·100·d", "max(0.6 / 360, 0.0015) × 100 × 55",
         "9.17 cm²/m", "minimum steel governs"},
        {&axial, "one-way shear at d/2", "qcu = 0.16·√(fcu/15)", "qcu = 0.16 × √(250 / 15)", "0.343 < 0.653 N/mm²", "",
         "safe"},
        {&axial, "column-shape term", "qp1 = 0.316·(0.5 + a/b)·√(fcu/15)", "0.316 × (0.5 + 30 / 60) × √(250 / 15)",
         "1.290 N/mm²"},
        {&axial, "perimeter term", "α = 4 (four-sided perimeter)", "0.8 × (0.2 + 4 × 55 / 400.0)", "2.449 N/mm²"},
        {&axial, "plain term", "qp3 = 0.316·√(fcu/15)", "0.316 × √(250 / 15)", "1.290 N/mm²"},
        {&axial, "punching strength", "not above 1.6 N/mm²", "min(1.290, 2.449, 1.290, 1.6)", "1.290 N/mm²",
         "the plain term governs"},
        {&axial, "punching at d/2", "< qpcu", "10 × 114.922 / (400.0 × 55 / 10000)", "0.522 < 1.290 N/mm²", "", "safe"},
        {&axial, "ductility", "ξ = c/d ≤ (2/3)·600/(600 + fy/γs)", "600 / (600 + 360 / 1.15)", "ξ = 0.125 < 0.438", "",
         "adequate"},
        {&checked, "column-shape term", "", "0.316 × (0.5 + 30 / 30)", "1.935 N/mm²"},
        {&checked, "perimeter term", "", "0.8 × (0.2 + 4 × 50 / 320.0)", "2.694 N/mm²"},
        {&checked, "punching strength", "", "min(1.935, 2.694, 1.290, 1.6)", "1.290 N/mm²", "the plain term governs"},
        {&checked, "minimum steel", "", "× 100 × 50", "8.33 cm²/m"},
        {&linear, "pressure distribution", "", "", "linear from q1u to q2u over L (e ≤ L/6)"},
        {&linear, "pressure at the column face", "qf = q1u − (q1u − q2u)·x/L", "35.429 − (35.429 − 21.714) × 0.950 / 2.5",
         "30.217 t/m²"},
        {&triangle, "contact length", "c = 3·(L/2 − e)", "3 × (3.3 / 2 − 0.6000)", "3.150 m"},
        {&triangle, "least contact", "c ≥ 0.75·L", "0.75 × 3.3", "3.150 > 2.475 m", "", "holds"},
        {&triangle, "high-edge pressure", "q1u = 2·1.5·Pw/(3·B·(L/2 − e))", "2 × 1.5 × 100 / (3 × 2.9 × (3.3 / 2 − 0.6000))",
         "32.841 t/m²"},
        {&triangle, "pressure at the column face", "qf = q1u·(1 − x/c)", "32.841 × (1 − 1.350 / 3.150)", "18.766 t/m²"},
        {&strap, "shear strength", "qcu = 0.16·√(fcu/10/1.5)", "0.16 × √(250/10/1.5)", "0.653 N/mm²"},
        {&strap, "minimum steel", "As,min = max(0.6/fy, 0.0015)·100·d", "max(0.6 / 360, 0.0015) × 100 × 55", "9.167 cm²/m"},
        {&strap, "upper limit", "qumax = 2.2·√(fcu/1.5), not above 40 kg/cm² (4 N/mm²)", "min(2.2 × √(250/1.5), 40)",
         "28.402 kg/cm²"},
        {&capped, "upper limit", "", "min(2.2 × √(600/1.5), 40)", "40.000 kg/cm²", "the cap governs"},
        {&combined, "shear strength", "qcu = 0.16·√(fcu/10 / 1.5)", "0.16 × √(250 / 10 / 1.5)", "0.653 N/mm²"},
        {&combined, "one-way shear", "qsu < qcu", "0.715 vs 0.653", "0.715 > 0.653 N/mm²", "shear stress is unsafe",
         "unsafe"},
        {&combined, "transverse steel (slab minimum)", "As,tr = max(0.6/fy, 0.0015)", "max(0.6 / 360, 0.0015) × 100 × 60",
         "10.00 cm²/m"},
        {&combined, "column 1: perimeter term", "α = 3 (three-sided perimeter)", "0.8 × (0.2 + 3 × 60 / 270.0)",
         "2.831 N/mm²"},
        {&combined, "column 1: punching strength", "", "min(1.419, 2.831, 1.290, 1.6)", "1.290 N/mm²",
         "the plain term governs"},
        {&combined, "column 2: column-shape term", "", "0.316 × (0.5 + 30 / 75)", "1.161 N/mm²"},
        {&combined, "column 2: punching strength", "", "min(1.161, 2.395, 1.290, 1.6)", "1.161 N/mm²",
         "the column-shape term governs"},
    };
    // An ASSERT failure returns from the whole test body, so a missing row ends the test at that
    // case rather than skipping to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SheetRow* row = find_row(*c.sheet, c.what);
        ASSERT_NE(row, nullptr);
        // Formula and substitution are checked as pieces. Result, note and verdict word must match
        // in full.
        EXPECT_TRUE(has(row->formula, c.formula)) << row->formula;
        EXPECT_TRUE(has(row->substituted, c.with)) << row->substituted;
        // The result includes its unit and any comparison, such as "0.343 < 0.653 N/mm²", spaced
        // the same way as the expected text.
        EXPECT_EQ(spaced(row->result_with_unit()), c.result);
        EXPECT_EQ(row->note, c.note);
        EXPECT_EQ(row->verdict_word, c.verdict);
    }
}

// Under the classic rules the sheets keep the classic formulas and show none
// of the other set's terms.
TEST(RuleSetSheets, ClassicSheetsKeepTheClassicFormulas) {
    const Sheet axial = axial_sheet(RuleSet::Classic);
    const Sheet strap = strap_sheet(RuleSet::Classic);
    const Sheet combined = combined_sheet(RuleSet::Classic);
    // Unlike the ECP cases, these formulas and substitutions are compared whole, so any extra ECP
    // term in a classic row fails.
    struct Case {
        const Sheet* sheet;
        const char* what;
        const char* formula;
        const char* with;
    };
    const Case cases[] = {
        {&axial, "minimum steel", "As,min = 0.15·d", "0.15 × 55"},
        {&axial, "one-way shear at d/2", "qsu = Qu/(d/100)/100 < qcu = 0.24·√(fcu/15)", "18.840 / 0.55 / 100"},
        {&axial, "punching at d/2", "qpu = 10·Vp/(p·d/10⁴)/1000 < qpcu = 0.315·factor·√(fcu/15)",
         "10 × 114.922 / (400.0 × 55 / 10000) / 1000; factor 1.000 limited to 1: 1.000"},
        {&axial, "shape factor", "0.5 + b/t, limited to 1", "0.5 + 30 / 60"},
        {&strap, "shear strength", "qcu = 0.24·√(fcu/10/1.5)", "0.24 × √(250/10/1.5)"},
        {&strap, "upper limit", "qumax = 2.2·√(fcu/1.5)", "2.2 × √(250/1.5)"},
        {&combined, "shear strength", "qcu = 0.24·√(fcu/10 / 1.5)", "0.24 × √(250 / 10 / 1.5)"},
        {&combined, "column 1: punching strength", "qpcu = 0.315·factor·√(fcu/15)", "0.315 × 1.000 × √(250 / 15)"},
        {&combined, "transverse steel (slab minimum)", "As,tr = 0.15·d", "0.15 × 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SheetRow* row = find_row(*c.sheet, c.what);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->formula, c.formula);
        EXPECT_EQ(row->substituted, c.with);
    }
    // The ductility row still appears under the classic rules, but only for reference and with no
    // verdict.
    EXPECT_EQ(find_row(axial, "ductility")->note, "for reference: the classic rules check the depth by C1 alone");
    EXPECT_EQ(find_row(axial, "ductility")->verdict, Verdict::None);
    for (const NamedSheet& design : every_design()) {
        const std::string text = all_texts(design.build(RuleSet::Classic));
        // Each marker is a term that appears in the ECP sheets above, such as the column-shape
        // term, the max(0.6/fy, …) minimum and the 1.6 cap. It must not appear in any classic
        // sheet.
        for (const char* other : {"qp1", "max(0.6", "not above", "ECP", "governs: qp", "partial contact"})
            EXPECT_FALSE(has(text, other)) << design.name << ": " << other;
    }
}

// A section deep enough by C1 whose neutral axis passes its limit stops the
// run under ECP 203-2007; the stop, the correction and the history say ξ.
// The strap and combined sheets re-run a stopped design under its own rules,
// so the failing row is the ductility check, not a classic section that passes.
TEST(RuleSetSheets, NeutralAxisStopsSayWhichLimitFailed) {
    AxialFootingInput axial = axial_defaults();
    // The inputs for the strap beam, strap footing and combined cases are set below in the same
    // way, each to a depth whose run stops on the ξ limit.
    axial.tRC = 22;  // C1 2.51: enough for C1, too much for ξ
    StrapFootingInput strap_beam = strap_defaults();
    strap_beam.strap_thickness = 90;
    StrapFootingInput strap_footing = strap_defaults();
    strap_footing.footing1_thickness = 18;
    CombinedFootingInput combined = combined_defaults();
    combined.tRC = 35;
    // Reason is a prefix the stop's reason must begin with. An empty section skips the search for
    // a failed ductility row.
    struct Case {
        const char* name;
        Sheet sheet;
        const char* reason;  // the stop's reason opens with it
        const char* section; // a section holding the failed ductility check ("": none)
    };
    const Case cases[] = {
        {"axial", axial_sheet(RuleSet::Ecp2007, axial), "ξ = 0.579 > 0.438: depth not adequate", "Depth"},
        {"strap beam", strap_sheet(RuleSet::Ecp2007, strap_beam), "ξ = 0.535 > 0.438: depth of the strap beam", ""},
        {"strap footing", strap_sheet(RuleSet::Ecp2007, strap_footing), "ξ = ", "Footing 1 strip"},
        {"combined", combined_sheet(RuleSet::Ecp2007, combined), "ξ = ", "Longitudinal bending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.sheet.stop);
        // This is a prefix test: rfind at position 0 finds the piece only if the text opens with
        // it.
        EXPECT_EQ(c.sheet.stop->reason.rfind(c.reason, 0), 0u) << c.sheet.stop->reason;
        ASSERT_TRUE(c.sheet.correction);
        // The correction's entry must also state the ξ limit, not a C1 shortfall.
        EXPECT_EQ(c.sheet.correction->entry.limit.rfind("ξ = ", 0), 0u);
        if (std::string(c.section).empty()) continue;
        bool failed_check = false;
        // The section is matched by title prefix. Any row named ductility with an Unsafe verdict
        // in such a section satisfies the check, because the flag is OR-ed across all rows.
        for (const SheetSection& s : c.sheet.sections())
            if (s.title().rfind(c.section, 0) == 0)
                for (const SheetRow& row : s.rows())
                    failed_check |= row.what == "ductility" && row.verdict == Verdict::Unsafe;
        EXPECT_TRUE(failed_check) << all_texts(c.sheet);
    }

    // One earlier stop is fed in: the footing depth failed the neutral-axis limit (0.579 over
    // 0.438) with C1 2.51, and tRC went from 22 to 27. The sheet must turn it into exactly one
    // history row.
    SheetContext context{RuleSet::Ecp2007, {DepthNotAdequate{DepthSection::Footing, 2.51, 22, 27,
                                                             DepthLimit::NeutralAxis, 0.579, 0.438}}};
    const Sheet next = axial_footing_sheet(axial_defaults(), design_axial_footing(axial_defaults(), ecp2007_rules()), 0,
                                           context);
    ASSERT_EQ(next.history.size(), 1u);
    EXPECT_EQ(next.history[0].limit, "ξ = 0.579 > 0.438");
    // The change reads "tRC 22 → 27 cm", and the limit reuses the ξ comparison of the stop.
    EXPECT_EQ(spaced(next.history[0].change), "tRC 22 → 27 cm");
}

TEST(RuleSetSheets, FootingLiftingOffStopsWithItsMessage) {
    // No design runs here. The error outcome goes straight to the sheet, which must print its own
    // stop, correction and summary verdict.
    const Sheet sheet = nonuniform_stress_footing_sheet(moment_defaults(), InputError{InputErrorReason::FootingLiftsOff}, 0,
                                                        under(RuleSet::Ecp2007));
    ASSERT_TRUE(sheet.stop);
    EXPECT_TRUE(has(sheet.stop->reason, "the footing lifts off over more than a quarter of its length"));
    // Not an input error, and no advice to lengthen the footing, which is no input.
    EXPECT_TRUE(has(sheet.stop->correction, "lower qall for a larger plan, or design for a smaller moment"));
    EXPECT_FALSE(has(sheet.stop->correction, "lengthen"));
    ASSERT_TRUE(sheet.summary);
    EXPECT_EQ(sheet.summary->verdict, "STOPPED: the footing lifts off");
}

// Extreme inputs under ECP 203-2007 (terms a cap would hide, a perimeter
// off the footing, partial contact at its limit) print no broken number.
TEST(RuleSetSheets, EcpSheetsOfExtremeInputsPrintNoBrokenNumbers) {
    std::vector<Sheet> sheets;
    // The loads run from near the smallest positive double to near the largest. This checks that
    // tiny and overflowing intermediate values print as numbers.
    for (double Pw : {1e-300, 1e12, 1e308}) {
        AxialFootingInput a = axial_defaults();
        a.Pw = Pw;
        sheets.push_back(axial_sheet(RuleSet::Ecp2007, a));
        MomentFootingInput m = moment_defaults();
        m.Pw = Pw;
        sheets.push_back(nonuniform_sheet(RuleSet::Ecp2007, m));
    }
    // A zero moment gives uniform contact. The larger moments move the eccentricity outward
    // through both moment designs.
    for (double Mw : {0.0, 45.0, 80.0, 1e12}) {
        MomentFootingInput m = moment_defaults();
        m.Mw = Mw;
        sheets.push_back(nonuniform_sheet(RuleSet::Ecp2007, m));
        sheets.push_back(uniform_sheet(RuleSet::Ecp2007, m));
    }
    for (double fcu : {1e-300, 1e308}) {
        CombinedFootingInput c = combined_defaults();
        c.fcu = fcu;
        sheets.push_back(combined_sheet(RuleSet::Ecp2007, c));
        StrapFootingInput st = strap_defaults();
        st.fcu = fcu;
        sheets.push_back(strap_sheet(RuleSet::Ecp2007, st));
    }
    CombinedFootingInput tiny = combined_defaults();
    // A near-zero depth drives the quantities that divide by d toward overflow.
    tiny.tRC = 1e-12;
    sheets.push_back(combined_sheet(RuleSet::Ecp2007, tiny));
    for (const Sheet& sheet : sheets) {
        const std::string text = all_texts(sheet);
        // This is a whole-word, case-insensitive match, so a word merely containing "inf" passes.
        // A printed nan, inf or infinity fails.
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(\b(nan|inf|infinity)\b)", std::regex::icase))) << text;
        EXPECT_FALSE(has(text, "{?}")) << text;
    }
}

// A negative term takes its own sign: the isolated footings' first sides
// of a column wider than long read "√8.00 − 0.150" for L1, never
// "√8.00 ± -0.150", and no sheet of any design under either rule set puts
// a minus sign after an operator, for columns longer or wider than long.
TEST(RuleSetSheets, NegativeTermsTakeTheirOwnSign) {
    struct Case {
        double t, b;
        const char* first_sides;
    };
    // The sign term is (t − b)/2 in metres. A 30 × 60 column gives (30 − 60)/200 = −0.150, so L1
    // must read "− 0.150" and B1 "+ 0.150". A square column prints 0.000 with each side's own
    // operator.
    for (const Case& c : {Case{30, 60, "L1 = √8.00 − 0.150, B1 = √8.00 + 0.150"},
                          Case{60, 30, "L1 = √8.00 + 0.150, B1 = √8.00 − 0.150"},
                          Case{40, 40, "L1 = √8.00 + 0.000, B1 = √8.00 − 0.000"}}) {
        AxialFootingInput axial = axial_defaults();
        MomentFootingInput moment = moment_defaults();
        StrapFootingInput strap = strap_defaults();
        CombinedFootingInput combined = combined_defaults();
        // The chained assignments give both columns of the strap and combined footings the same t
        // and b as the isolated footings.
        axial.t = moment.t = strap.t1 = strap.t2 = combined.t1 = combined.t2 = c.t;
        axial.b = moment.b = strap.b1 = strap.b2 = combined.b1 = combined.b2 = c.b;
        for (RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007}) {
            SCOPED_TRACE(std::to_string(c.t) + " × " + std::to_string(c.b) + " under " + rule_set_name(set));
            // The first-sides row is checked on the axial and uniform sheets. The sign rule that
            // follows is checked on all five.
            for (const Sheet& sheet : {axial_sheet(set, axial), uniform_sheet(set, moment)}) {
                const SheetRow* row = find_row(sheet, "first sides");
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->substituted, c.first_sides);
            }
            for (const Sheet& sheet : {axial_sheet(set, axial), uniform_sheet(set, moment), nonuniform_sheet(set, moment),
                                       strap_sheet(set, strap), combined_sheet(set, combined)}) {
                const std::string text = all_texts(sheet);
                std::smatch found;
                // This matches an operator (+, ±, ×, /, −) followed by any spaces and then a
                // hyphen or minus sign. found carries the offending text into the failure message.
                EXPECT_FALSE(std::regex_search(text, found, std::regex("(\\+|±|×|/|−) *(-|−)")))
                    << sheet.title.design << ": " << found.str() << "\n" << text;
            }
        }
    }
}


// A rule book of other factors: every sheet states them in its formulas and
// substitutions, and its numbers are the run's under them.
TEST(RuleBookSheets, FormulasStateTheFactorsTheRunUsed) {
    // This starts from the classic rules and changes seven factors away from their classic values.
    // It checks two things: each formula prints the changed factor, and none still prints a
    // classic constant.
    Rules rules = classic_rules();
    rules.load_factor = 1.4;
    rules.gamma_s = 1.2;
    rules.bearing_coefficient = 0.6;
    rules.beam_minimum_steel_ratio = 0.002;
    rules.combined_width_margin = 20;
    rules.neutral_axis_limit_fraction = 0.75;
    rules.web_steel_concrete_share = 0.4;
    SheetContext context;
    // The context points at the local rule book, so the rules must stay alive while the sheets
    // below are built in this scope.
    context.rules = &rules;

    const AxialFootingInput axial_in = axial_defaults();
    const AxialFootingOutcome axial_run = design_axial_footing(axial_in, rules);
    // std::get throws if the run ended in an error instead of a result. So these defaults must
    // design successfully under the changed factors.
    const auto& axial = std::get<AxialFootingResult>(axial_run);
    const Sheet axial_sheet = axial_footing_sheet(axial_in, axial_run, 0, context);
    const MomentFootingInput moment_in = moment_defaults();
    const Sheet uniform_sheet =
        uniform_stress_footing_sheet(moment_in, design_uniform_stress_footing(moment_in, rules), 0, context);
    const Sheet nonuniform_sheet =
        nonuniform_stress_footing_sheet(moment_in, design_nonuniform_stress_footing(moment_in, rules), 0, context);
    const StrapFootingInput strap_in = strap_defaults();
    const StrapFootingOutcome strap_run = design_strap_footing(strap_in, rules);
    const auto& strap = std::get<StrapFootingResult>(strap_run);
    const Sheet strap_sheet = strap_footing_sheet(strap_in, strap_run, 0, context);
    const CombinedFootingInput combined_in = combined_defaults();
    const CombinedFootingOutcome combined_run = design_combined_footing(combined_in, rules);
    const auto& combined = std::get<CombinedFootingResult>(combined_run);
    const Sheet combined_sheet = combined_footing_sheet(combined_in, combined_run, 0, context);

    struct Case {
        const Sheet* sheet;
        std::string what, formula, substituted_start;
        // NAN means only the formula and the start of the substitution are checked for that row.
        double value;  // the run's number under the changed factors
    };
    const std::vector<Case> cases = {
        {&axial_sheet, "ultimate pressure", "qu = 1.4·Pw / (L·B)", "1.4 × 100 / (", 1.4 * 100 / (axial.L * axial.B)},
        {&axial_sheet, "lever factor", "jf = (1 − 0.4·ξ)/1.2", "(1 − 0.4 × ",
         (1 - 0.4 * axial.strip.section.neutral_axis_ratio) / 1.2},
        {&axial_sheet, "bearing stress", "fb = 140·Pw/A1", "140 × 100 / ", 140.0 * 100 / axial.bearing.A1},
        {&axial_sheet, "punching load", "Vp = 1.4·Pw − qu·Ap/10⁴", "1.4 × 100 − ", axial.punching.Vp},
        {&axial_sheet, "ductility", "ξ = c/d ≤ (3/4)·600/(600 + fy/γs)", "(3/4) × 600 / (600 + 360 / 1.2)", NAN},
        {&uniform_sheet, "ultimate pressure", "qu = 1.4·Pw / (L·B)", "1.4 × 100 / (", NAN},
        {&nonuniform_sheet, "high-edge pressure", "q1u = 1.4·Pw/(L·B)·(1 + 6·e/L)", "1.4 × 100 / (", NAN},
        {&strap_sheet, "column 1 ultimate load", "Pu1 = 1.4·P1", "1.4 × ", 1.4 * strap_in.P1},
        {&strap_sheet, "column 2 ultimate load", "Pu2 = 1.4·P2", "1.4 × ", 1.4 * strap_in.P2},
        {&strap_sheet, "stress left for the steel", "qsu = qu − 0.4·qcu", "", strap.web ? strap.web->q_su : NAN},
        {&strap_sheet, "ultimate soil pressure", "qu1 = 1.4·R1/(L·B)", "1.4 × ",
         1.4 * strap.footings.reactions.R1 / (strap.footings.sizes1.rc_L * strap.footings.sizes1.rc_B)},
        {&combined_sheet, "zero shear from the left end", "x0 = 1.4·P1 / wu", "1.4 × ",
         1.4 * combined_in.P1 / combined.sizes.wu},
        {&combined_sheet, "column 1 bearing strength", "fbu1 = 0.6·fcu/15 (at the end: no enlargement)", "0.6 × ",
         0.6 * combined_in.fcu / 15},
        {&combined_sheet, "pressure under the strip", "qb = 1.4·P / (bw·B)", "1.4 × ", combined.beam1.pressure},
        {&combined_sheet, "minimum steel", "As,min = 0.002·b·d", "0.002 × ", combined.longitudinal.As_top_minimum},
        {&combined_sheet, "least width, column 1", "100·B ≥ b1 + tRC + 20",
         ShortNumber(combined_in.b1) + " + " + ShortNumber(combined_in.tRC) + " + 20 = ", NAN},
    };
    // Each row's stored value must equal the number recomputed from the run with the changed
    // factors. For example, the ultimate pressure must be 1.4 × 100 / (L·B) using the run's own L
    // and B.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SheetRow* row = find_row(*c.sheet, c.what);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->formula, c.formula);
        EXPECT_EQ(row->substituted.rfind(c.substituted_start, 0), 0u) << row->substituted;
        if (!std::isnan(c.value)) {
            ASSERT_TRUE(row->value);
            // The tolerance is relative, 1e-9 of the expected value, so large and small quantities
            // are held to the same precision.
            EXPECT_NEAR(*row->value, c.value, 1e-9 * std::abs(c.value));
        }
    }
    // The least width must use the changed margin of 20, matching the "+ 20" in that row's formula
    // and substitution.
    EXPECT_EQ(combined.sizes.width_minimum1, combined_in.b1 + combined_in.tRC + 20);
    // No formula states a classic factor the changed rule book does not hold.
    for (const Sheet* sheet : {&axial_sheet, &uniform_sheet, &nonuniform_sheet, &strap_sheet, &combined_sheet})
        for (const SheetSection& section : sheet->sections())
            for (const SheetRow& row : section.rows())
                for (const char* classic : {"1.5·", "1.15", "150·", "15000·", "0.67·", "0.0015·", "(2/3)"})
                    EXPECT_EQ(row.formula.find(classic), std::string::npos) << row.what << ": " << row.formula;

    // The current code's basis notes the load factor of its rule book.
    Rules ecp = ecp2007_rules();
    // Only the load factor changes. The basis note must then state 1.4, not a fixed factor, for a
    // sheet under the ECP rule set.
    ecp.load_factor = 1.4;
    SheetContext ecp_context;
    ecp_context.rule_set = RuleSet::Ecp2007;
    ecp_context.rules = &ecp;
    const Sheet ecp_sheet = axial_footing_sheet(axial_in, design_axial_footing(axial_in, ecp), 0, ecp_context);
    EXPECT_NE(std::find(ecp_sheet.basis.begin(), ecp_sheet.basis.end(),
                        "The ultimate load 1.4 x working load is the simplified factor, valid where the live load "
                        "does not exceed the dead load."),
              ecp_sheet.basis.end());
}

}  // namespace
}  // namespace footing
