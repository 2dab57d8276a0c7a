// The answer a sheet opens with: the bar fits, the checks of each design with
// their ratios and the overall verdict, the correction history of a batch
// row and of a screen, and the texts no sheet may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/bar_fit.h"
#include "core/design_checks.h"
#include "display/check_texts.h"
#include "sample_sheet.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/screen_history.h"
#include "sheet/sheet_html.h"
#include "sheet/sheet_summary.h"
#include "sheet/strap_footing_sheet.h"
#include "../core/strap_defaults.h"

namespace footing {
namespace {

// The same values as the sample sheet's inputs, in the order Pw, t, b, fcu, fy, qall, t1, tRC,
// cover, and then a flag.
AxialFootingInput axial() { return {100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false}; }
MomentFootingInput moment() { return {10, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false}; }
CombinedFootingInput combined() { return {80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5}; }
StrapFootingInput strap() { return test::default_strap_input(); }

// Takes the input by value, so the shared fixtures above never change. The edited copy is
// returned.
template <class In>
In with(In in, const std::function<void(In&)>& change) {
    change(in);
    return in;
}

// The expected numbers fit this reading: pitch is length ÷ count, in mm, rounded down to 5 mm, and
// clear is pitch less diameter, never below 0. For 9 Ø12 in 1 m, 1000/9 = 111.1 gives 110, and
// clear is 110 − 12 = 98. For 200 bars, the pitch is 5 and the clear is 0.
TEST(BarFit, SlabSpacingAndBeamLayers) {
    struct SlabCase {
        const char* name;
        double count, length, diameter;
        double pitch, clear;
        bool fits, too_wide;
    };
    const SlabCase slabs[] = {
        {"8 Ø12 per metre", 8, 1, 12, 125, 113, true, false},
        {"9 Ø12 per metre: pitch down to 5 mm", 9, 1, 12, 110, 98, true, false},
        {"34 Ø12 per metre", 34, 1, 12, 25, 13, false, false},
        {"50 Ø12 in 1.1 m", 50, 1.1, 12, 20, 8, false, false},
        {"Ø28 needs 28 mm clear", 19, 1, 28, 50, 22, false, false},
        {"2 Ø12 over 1.1 m: too far apart", 2, 1.1, 12, 550, 538, false, true},
        {"overlapping bars leave no gap", 200, 1, 12, 5, 0, false, false},
    };
    for (const SlabCase& c : slabs) {
        SCOPED_TRACE(c.name);
        const SlabBarSpacing s = slab_bar_spacing(c.count, c.length, c.diameter);
        EXPECT_DOUBLE_EQ(s.pitch, c.pitch);
        EXPECT_DOUBLE_EQ(s.clear, c.clear);
        EXPECT_EQ(s.fits, c.fits);
        EXPECT_EQ(s.too_far, c.too_wide);
    }
    // Zero bars and a NaN count both report no fit rather than a spacing.
    EXPECT_FALSE(slab_bar_spacing(0, 1, 12).fits);
    EXPECT_FALSE(slab_bar_spacing(NAN, 1, 12).fits);

    struct BeamCase {
        const char* name;
        double count, diameter, width, cover, stirrup;
        int per_layer, layers;
        bool fits;
    };
    // In a 30 cm strap with 5 cm covers and an 8 mm stirrup, five Ø12 or three Ø28 fit per layer.
    // So 8 Ø12 need 2 layers and 45 need 9, which is too many to fit.
    const BeamCase beams[] = {
        {"5 Ø12 in a 30 cm strap", 5, 12, 30, 5, 8, 5, 1, true},
        {"strap top layer needing two layers: 8 Ø12", 8, 12, 30, 5, 8, 5, 2, true},
        {"45 Ø12 at the top of a 30 cm strap", 45, 12, 30, 5, 8, 5, 9, false},
        {"5 Ø28: two layers", 5, 28, 30, 5, 8, 3, 2, true},
        {"a strap narrower than its covers", 2, 12, 10, 5, 0, 0, 0, false},
    };
    for (const BeamCase& c : beams) {
        SCOPED_TRACE(c.name);
        const BeamBarLayers b = beam_bar_layers(c.count, c.diameter, c.width, c.cover, c.stirrup);
        EXPECT_EQ(b.per_layer, c.per_layer);
        EXPECT_EQ(b.layers, c.layers);
        EXPECT_EQ(b.fits, c.fits);
    }
}

TEST(BarFit, AFailedFitIsARedSummaryRowThatNamesTheRemedy) {
    const DesignChecks checks = {slab_bar_check(CheckMember::Footing, 34, 1, 12),
                                 beam_bar_check(CheckMember::StrapTop, 45, 12, 30, 5, 8)};
    // Each bar-fit check fails here, so the verdict is not adequate.
    const CheckVerdict verdict = check_verdict(checks);
    EXPECT_FALSE(verdict.adequate);
    EXPECT_EQ(check_verdict_word(checks[0]), "bars do not fit: use a larger bar");
    EXPECT_EQ(check_verdict_word(checks[1]), "bars do not fit: use a larger bar or a wider beam");
    // Kinds are listed in order, and the member follows in brackets when it is not the footing.
    EXPECT_EQ(overall_verdict_text(checks, verdict), "NOT ADEQUATE: bar spacing, bar fit (strap top bars)");
    Sheet sheet("d");
    add_summary(sheet, checks, {});
    ASSERT_TRUE(sheet.summary);
    // Every failed fit shows as an Unsafe row on the sheet's summary.
    for (const SummaryCheck& row : sheet.summary->checks) EXPECT_EQ(row.verdict, Verdict::Unsafe) << row.name;
}

// The overall verdict and the governing check, as the schedule's cells give them.
TEST(DesignChecks, VerdictAndGoverningCheck) {
    // Builds a check from its kind, member, demand, capacity and pass flag only. Nothing else is
    // set.
    auto c = [](CheckKind kind, CheckMember member, double demand, double capacity, bool pass) {
        DesignCheck check;
        check.kind = kind;
        check.member = member;
        check.demand = demand;
        check.capacity = capacity;
        check.pass = pass;
        return check;
    };
    DesignChecks checks = {c(CheckKind::OneWayShear, CheckMember::Footing, 0.343, 0.98, true),
                           c(CheckKind::Punching, CheckMember::Footing, 0.522, 1.286, true)};
    CheckVerdict verdict = check_verdict(checks);
    EXPECT_EQ(verdict_cell(checks, verdict), "adequate");
    // The ratio is demand ÷ capacity. Punching is 0.522/1.286 = 0.406, which prints 0.41 and beats
    // shear's 0.343/0.98 = 0.35.
    EXPECT_EQ(governing_cell(checks, verdict), "punching 0.41");

    // A tie fails as the design decided it, whatever the ratio prints.
    checks[0] = c(CheckKind::OneWayShear, CheckMember::Footing, 0.98, 0.98, false);
    checks.push_back(c(CheckKind::Punching, CheckMember::Column2, 2.0, 1.0, false));
    // Checked with its dowels (kN): it holds, and its ratio counts like any other.
    DesignCheck bearing = c(CheckKind::Bearing, CheckMember::Column1, 4500, 4599.3, true);
    bearing.remedied = true;
    checks.push_back(bearing);
    verdict = check_verdict(checks);
    EXPECT_FALSE(verdict.adequate);
    EXPECT_EQ(overall_verdict_text(checks, verdict), "NOT ADEQUATE: shear, punching (column 2)");
    EXPECT_EQ(verdict_cell(checks, verdict), "not adequate: shear, punching (column 2)");
    // Column 2's punching ratio of 2.0/1.0 is the largest, so it governs. A member other than the
    // footing is named after a comma.
    EXPECT_EQ(governing_cell(checks, verdict), "punching, column 2 2.00");
    EXPECT_EQ(check_verdict_word(bearing), "safe with dowels");
    // Remedied or not, a failed check reads "unsafe".
    bearing.pass = false;
    EXPECT_EQ(check_verdict_word(bearing), "unsafe");

    // Bars that overlap leave no clear spacing: that check governs, named alone.
    checks.push_back(c(CheckKind::BarSpacing, CheckMember::Footing, 25, 0, false));
    verdict = check_verdict(checks);
    EXPECT_EQ(governing_cell(checks, verdict), check_name(checks.back()));
}

// One design run: how to build its sheet, the verdict text it must show, and the ratio some of its
// rows must show.
struct DesignCase {
    const char* name;
    std::function<Sheet()> build;
    const char* verdict;
    std::vector<std::pair<const char*, const char*>> checks;  // name, ratio
};

// Each design, passing and failing: page 1 states the verdict and one row per check with its ratio.
TEST(SheetSummary, EachDesignOpensWithItsVerdictAndChecks) {
    const std::vector<DesignCase> cases = {
        {"axial, defaults", [] { return axial_footing_sheet(axial(), design_axial_footing(axial()), 0); },
         "ADEQUATE",
         {{"depth C1", "0.27"}, {"one-way shear", "0.35"}, {"punching", "0.41"}, {"bearing", "0.37"},
          {"bar spacing, mesh", "0.22"}}},
        {"axial, thin slab",
         [] {
             // The comma inside the lambda sets both fields. A 150 t load on a 35 cm slab fails
             // shear and punching.
             const auto in = with<AxialFootingInput>(axial(), [](auto& in) { in.Pw = 150, in.tRC = 35; });
             return axial_footing_sheet(in, design_axial_footing(in), 0);
         },
         "NOT ADEQUATE: shear, punching", {{"one-way shear", "1.03"}, {"punching", "1.80"}}},
        {"uniform, defaults",
         [] { return uniform_stress_footing_sheet(moment(), design_uniform_stress_footing(moment()), 0); }, "ADEQUATE",
         {{"one-way shear", "0.42"}}},
        {"uniform, thin slab",
         [] {
             const auto in = with<MomentFootingInput>(moment(), [](auto& in) { in.Pw = 150, in.tRC = 35; });
             return uniform_stress_footing_sheet(in, design_uniform_stress_footing(in), 0);
         },
         "NOT ADEQUATE: shear, punching", {{"one-way shear", "1.10"}, {"punching", "1.80"}}},
        {"non-uniform, defaults",
         [] { return nonuniform_stress_footing_sheet(moment(), design_nonuniform_stress_footing(moment()), 0); },
         "ADEQUATE", {{"punching", "0.43"}}},
        {"non-uniform, thin slab",
         [] {
             const auto in = with<MomentFootingInput>(moment(), [](auto& in) { in.Pw = 150, in.tRC = 35; });
             return nonuniform_stress_footing_sheet(in, design_nonuniform_stress_footing(in), 0);
         },
         "NOT ADEQUATE: shear, punching", {{"one-way shear", "1.15"}, {"punching", "1.81"}}},
        {"strap, 28 mm strap bars",
         [] { return strap_footing_sheet(strap(), design_strap_footing(strap()), StrapBarPositions{0, 0, 5, 0}); },
         "ADEQUATE", {{"shear, strap beam", "0.46"}, {"bars per layer, strap top bars", "0.83"}}},
        {"strap, 12 mm strap bars",
         [] { return strap_footing_sheet(strap(), design_strap_footing(strap()), 0); },
         "NOT ADEQUATE: bar fit (strap top bars)", {{"bars per layer, strap top bars", "2.30"}}},
        {"combined, defaults", [] { return combined_footing_sheet(combined(), design_combined_footing(combined()), 0); },
         "ADEQUATE", {{"one-way shear, along L", "0.73"}, {"punching, column 2", "0.67"}}},
        {"combined, heavy column 2 on a thin footing",
         [] {
             // The columns become 20 × 20 cm on a 50 cm footing, and column 2 carries 250 t.
             const auto in = with<CombinedFootingInput>(combined(), [](auto& in) { in.t1 = 20, in.b1 = 20, in.tRC = 50, in.P2 = 250; });
             return combined_footing_sheet(in, design_combined_footing(in), 0);
         },
         "NOT ADEQUATE: shear (along L), punching (column 1, column 2), bar spacing (bottom bars along L, beam under "
         "column 1, beam under column 2)",
         // Column 1's bearing, 2.69 times the concrete's, is checked with its dowels: Pu against fbu A1 + As fy.
         {{"punching, column 2", "1.74"}, {"bearing, column 1", "0.95"}}},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = c.build();
        ASSERT_TRUE(sheet.summary);
        EXPECT_EQ(sheet.summary->verdict, c.verdict);
        // The adequate flag is set exactly when the verdict text is "ADEQUATE" with nothing added.
        EXPECT_EQ(sheet.summary->adequate, std::string(c.verdict) == "ADEQUATE");
        int governing = 0;
        for (const SummaryCheck& row : sheet.summary->checks) governing += row.governing;
        // Governing flags are summed as 0 or 1, so every summary must mark exactly one row.
        EXPECT_EQ(governing, 1);
        for (const auto& check : c.checks) {
            const auto& name = check.first;
            const auto& ratio = check.second;
            const auto row = std::find_if(sheet.summary->checks.begin(), sheet.summary->checks.end(),
                                          [&](const SummaryCheck& r) { return r.name == name; });
            ASSERT_NE(row, sheet.summary->checks.end()) << name;
            EXPECT_EQ(row->ratio, ratio) << name;
        }
        const std::string html = render_html(sheet);
        // If the verdict were missing, find would return npos and this comparison would also fail.
        EXPECT_LT(html.find(c.verdict), html.find("<h2>Input</h2>")) << "the verdict comes before the working";
    }
}

// A screen's press builds page 1 alone for its verdict line and the rest when
// the sheet is opened: page 1 alone must be the whole sheet's page 1 (and
// carry the title, inputs and correction the screen's history follows), for
// every design, passing, failing and stopped, under both rule sets.
TEST(SheetSummary, PageOneAloneIsTheWholeSheetsPageOne) {
    using Build = std::function<Sheet(const SheetContext&)>;
    // The thin axial case fails its checks. The shallow one, with a 20 cm slab, stops on depth, so
    // a correction is recorded.
    const auto thin_axial = with<AxialFootingInput>(axial(), [](auto& in) { in.Pw = 150, in.tRC = 35; });
    const auto shallow_axial = with<AxialFootingInput>(axial(), [](auto& in) { in.tRC = 20; });
    const auto heavy_combined =
        with<CombinedFootingInput>(combined(), [](auto& in) { in.t1 = 20, in.b1 = 20, in.tRC = 50, in.P2 = 250; });
    const std::vector<std::pair<const char*, Build>> runs = {
        {"axial", [](auto& c) { return axial_footing_sheet(axial(), design_axial_footing(axial()), 0, c); }},
        {"axial, failing", [&](auto& c) { return axial_footing_sheet(thin_axial, design_axial_footing(thin_axial), 0, c); }},
        {"axial, depth stop",
         [&](auto& c) { return axial_footing_sheet(shallow_axial, design_axial_footing(shallow_axial), 0, c); }},
        {"uniform", [](auto& c) { return uniform_stress_footing_sheet(moment(), design_uniform_stress_footing(moment()), 3, c); }},
        {"non-uniform",
         [](auto& c) { return nonuniform_stress_footing_sheet(moment(), design_nonuniform_stress_footing(moment()), 0, c); }},
        {"strap", [](auto& c) { return strap_footing_sheet(strap(), design_strap_footing(strap()), StrapBarPositions{0, 0, 5, 0}, c); }},
        {"strap, failing bar fit", [](auto& c) { return strap_footing_sheet(strap(), design_strap_footing(strap()), 0, c); }},
        {"combined", [](auto& c) { return combined_footing_sheet(combined(), design_combined_footing(combined()), 0, c); }},
        {"combined, failing",
         [&](auto& c) { return combined_footing_sheet(heavy_combined, design_combined_footing(heavy_combined), 0, c); }},
    };
    for (const auto& [name, build] : runs) {
        // Every run is built under both rule sets, so page one is compared under each.
        for (const RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007}) {
            SCOPED_TRACE(std::string(name) + (set == RuleSet::Classic ? ", classic" : ", ECP"));
            // A fresh context for each rule set. The same context is then reused with only the
            // page-one flag changed, so the two builds differ in nothing else.
            SheetContext context{set, {}};
            const Sheet whole = build(context);
            context.page_one_only = true;
            const Sheet page_one = build(context);
            EXPECT_EQ(page_one.title.design, whole.title.design);
            EXPECT_EQ(page_one.inputs, whole.inputs);
            ASSERT_EQ(page_one.correction.has_value(), whole.correction.has_value());
            // Only the changed dimension is compared. Any other parts of the correction are not.
            if (whole.correction) {
                EXPECT_EQ(page_one.correction->entry.change, whole.correction->entry.change);
            }
            ASSERT_TRUE(whole.summary && page_one.summary);
            // The two summaries must agree on the verdict, the items, the current-code fields and
            // each row's name, ratio and governing flag.
            const SheetSummary &a = *page_one.summary, &b = *whole.summary;
            EXPECT_EQ(a.verdict, b.verdict);
            EXPECT_EQ(a.items, b.items);
            EXPECT_EQ(a.current_code, b.current_code);
            EXPECT_EQ(a.current_code_ratios, b.current_code_ratios);
            ASSERT_EQ(a.checks.size(), b.checks.size());
            for (std::size_t i = 0; i < a.checks.size(); ++i) {
                EXPECT_EQ(a.checks[i].name, b.checks[i].name);
                EXPECT_EQ(a.checks[i].ratio, b.checks[i].ratio);
                EXPECT_EQ(a.checks[i].governing, b.checks[i].governing);
            }
        }
    }
}

TEST(SheetSummary, AStoppedRunSaysWhyAndWhatToChange) {
    // 400 t on a 20 cm slab stops on depth. The correction raises tRC by 5 cm, to 25.
    const auto in = with<AxialFootingInput>(axial(), [](auto& in) { in.tRC = 20, in.Pw = 400; });
    const Sheet sheet = axial_footing_sheet(in, design_axial_footing(in), 0);
    ASSERT_TRUE(sheet.summary);
    EXPECT_EQ(sheet.summary->verdict, "STOPPED: depth not adequate");
    ASSERT_GE(sheet.summary->items.size(), 2u);
    // The first two summary items are the reason and then the correction, in that order.
    EXPECT_EQ(sheet.summary->items[0].first, "why");
    EXPECT_EQ(sheet.summary->items[1].first, "what to change");
    EXPECT_EQ(sheet.summary->items[1].second, "RC thickness raised from 20 to 25 cm; design again");
}

// A batch row raised twice carries both tries; the combined footing's ex
// correction names its reason.
TEST(SheetHistory, ARowCorrectedTwiceCarriesBothTries) {
    SheetContext context;
    // Each entry is the member, the C1 reached, and the thickness before and after. The sheet
    // shows the entries in the order given.
    context.history = {DepthNotAdequate{DepthSection::Footing, 2.07, 25, 30},
                       DepthNotAdequate{DepthSection::Footing, 2.1999, 30, 35}};
    const auto in = with<AxialFootingInput>(axial(), [](auto& in) { in.tRC = 35; });
    const Sheet sheet = axial_footing_sheet(in, design_axial_footing(in), 0, context);
    ASSERT_EQ(sheet.history.size(), 2u);
    EXPECT_EQ(sheet.history[0].member, "footing");
    EXPECT_EQ(sheet.history[0].limit, "C1 = 2.07 < 2.2");
    EXPECT_EQ(spaced(sheet.history[0].change), "tRC 25 → 30 cm");
    // 2.1999 failed the 2.2 limit but prints with two decimals as 2.20. So the sign between them
    // shows "=".
    EXPECT_EQ(sheet.history[1].limit, "C1 = 2.20 = 2.2");  // failed, and equal only as printed
    EXPECT_EQ(spaced(sheet.history[1].change), "tRC 30 → 35 cm");

    SheetContext strap_context;
    strap_context.history = {DepthNotAdequate{DepthSection::StrapBeam, 1.86, 80, 85}};
    const Sheet strap_sheet = strap_footing_sheet(strap(), design_strap_footing(strap()), 0, strap_context);
    ASSERT_EQ(strap_sheet.history.size(), 1u);
    EXPECT_EQ(strap_sheet.history[0].member, "strap beam");
    EXPECT_EQ(spaced(strap_sheet.history[0].change), "ts 80 → 85 cm");

    SheetContext combined_context;
    // The numbers appear as ex 30, e 40 and a new ex of 0, as the history strings below show.
    combined_context.history = {PcExtensionPastEx{30, 40, 0},
                                DepthNotAdequate{DepthSection::TransverseBeam2, 2.1, 60, 65}};
    const Sheet combined_sheet =
        combined_footing_sheet(combined(), design_combined_footing(combined()), 0, combined_context);
    ASSERT_EQ(combined_sheet.history.size(), 2u);
    EXPECT_EQ(spaced(combined_sheet.history[0].limit), "e = 40 cm > ex = 30 cm");
    EXPECT_EQ(spaced(combined_sheet.history[0].change).rfind("ex 30 → 0 cm: the PC would project past", 0), 0u);
    EXPECT_EQ(combined_sheet.history[1].member, "beam under column 2");
    // A sheet with history gets a section of its own in the rendered document.
    EXPECT_NE(render_html(combined_sheet).find("Corrections before this run"), std::string::npos);
}

// A screen designed again after a depth stop carries the stop; a bar pick
// keeps the history and any other change starts a new one.
TEST(SheetHistory, AScreenFollowsItsCorrections) {
    ScreenHistory history;
    // A 400 t load stops at tRC 20 but not at 25. The bar argument is the bar pick.
    auto sheet_for = [](double tRC, int bar) {
        const auto in = with<AxialFootingInput>(axial(), [tRC](auto& in) { in.tRC = tRC, in.Pw = 400; });
        return axial_footing_sheet(in, design_axial_footing(in), bar);
    };
    Sheet stopped = sheet_for(20, 0);
    ASSERT_TRUE(stopped.correction);
    // A stop is recorded against the screen, not put on the stopped sheet itself.
    history.follow(stopped);
    EXPECT_TRUE(stopped.history.empty());
    Sheet again = sheet_for(25, 0);
    // The next run, with only tRC raised, carries the stop as one history entry.
    history.follow(again);
    ASSERT_EQ(again.history.size(), 1u);
    EXPECT_EQ(spaced(again.history[0].change), "tRC 20 → 25 cm");
    Sheet picked = sheet_for(25, 2);
    // A changed bar pick keeps the history.
    history.follow(picked);
    EXPECT_EQ(picked.history.size(), 1u);
    Sheet other = sheet_for(80, 0);
    // Any other input change drops it.
    history.follow(other);
    EXPECT_TRUE(other.history.empty());
}

// Over passing, failing and stopped runs of every design: nothing broken or misleading in the text.
TEST(SheetSummary, NoSheetHoldsBrokenOrMisleadingText) {
    std::vector<Sheet> sheets;
    // Five loads from 1 t to 1e9 t times three thicknesses make 15 cases. Each case builds all
    // five designs, giving 75 sheets.
    for (double Pw : {1.0, 100.0, 150.0, 400.0, 1e9})
        for (double tRC : {20.0, 35.0, 60.0}) {
            const auto a = with<AxialFootingInput>(axial(), [&](auto& in) { in.Pw = Pw, in.tRC = tRC; });
            sheets.push_back(axial_footing_sheet(a, design_axial_footing(a), 0));
            const auto m = with<MomentFootingInput>(moment(), [&](auto& in) { in.Pw = Pw, in.tRC = tRC, in.Mw = Pw / 2; });
            sheets.push_back(uniform_stress_footing_sheet(m, design_uniform_stress_footing(m), 5));
            sheets.push_back(nonuniform_stress_footing_sheet(m, design_nonuniform_stress_footing(m), 3));
            const auto c = with<CombinedFootingInput>(combined(), [&](auto& in) { in.P2 = Pw, in.tRC = tRC + 30; });
            sheets.push_back(combined_footing_sheet(c, design_combined_footing(c), 2));
            const auto s = with<StrapFootingInput>(strap(), [&](auto& in) { in.P2 = Pw, in.strap_thickness = tRC * 2; });
            sheets.push_back(strap_footing_sheet(s, design_strap_footing(s), 4));
        }
    for (const Sheet& sheet : sheets) {
        const std::string html = render_html(sheet);
        SCOPED_TRACE(sheet.title.design + (sheet.summary ? ": " + sheet.summary->verdict : std::string()));
        EXPECT_FALSE(std::regex_search(html, std::regex(R"(\b(nan|inf)\b)", std::regex::icase)));
        // These fragments include a plus or minus sign followed by a negative number, a literal
        // "{?}" and a negative zero.
        for (const char* bad : {"+ -", "− -", "{?}", " -0.00"}) EXPECT_EQ(html.find(bad), std::string::npos) << bad;
        // No negative area: every value in m², cm² or cm²/m is at least 0.
        const std::regex negative_area(R"(-[0-9.]+\s?(m²|cm²))");
        const std::string text = spaced(html);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, negative_area))
            << found.str(0) << " after " << text.substr(static_cast<std::size_t>(std::max<long>(0, found.position(0) - 200)), 200);
        EXPECT_TRUE(sheet.summary.has_value());
    }
}

}  // namespace
}  // namespace footing
