// The calculation sheets of the three isolated footings: the worked examples'
// working, row by row; the notes where a rule changed a value; the stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/axial_footing_texts.h"
#include "display/moment_footing_texts.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/sheet_html.h"
#include "sheet/sheet_text.h"
#include "sample_sheet.h"

namespace {

using namespace footing;

// Axial worked example: Pw 100 with a 60 × 30 column, fcu 250, fy 3600, qall 1.25, PC 40 thick, RC
// 60 thick, cover 5.
AxialFootingInput axial_defaults() {
    AxialFootingInput in;
    in.Pw = 100;
    in.t = 60;
    in.b = 30;
    in.fcu = 250;
    in.fy = 3600;
    in.qall = 1.25;
    in.t1 = 40;
    in.tRC = 60;
    in.cover = 5;
    return in;
}

// The axial inputs with Mw = 10 added; the uniform-stress and non-uniform-stress designs both use
// it.
MomentFootingInput moment_defaults() {
    MomentFootingInput in;
    in.Mw = 10;
    in.Pw = 100;
    in.t = 60;
    in.b = 30;
    in.fcu = 250;
    in.fy = 3600;
    in.qall = 1.25;
    in.t1 = 40;
    in.tRC = 60;
    in.cover = 5;
    return in;
}

// Returns the first row in section order whose label matches exactly, or nullptr when none does.
const SheetRow* find_row(const Sheet& sheet, const std::string& what) {
    for (const SheetSection& s : sheet.sections())
        for (const SheetRow& row : s.rows())
            if (row.what == what) return &row;
    return nullptr;
}

// Every text of the sheet's rows, one per line.
std::string all_texts(const Sheet& sheet) {
    // Joins the input rows, each section's title and note, every field of every row, and the stop,
    // so a single search covers everything the sheet prints apart from its sketch.
    std::string text;
    for (const InputRow& row : sheet.inputs) text += row.symbol + " " + row.value + "\n";
    for (const SheetSection& s : sheet.sections()) {
        text += s.title() + " " + s.note() + "\n";
        for (const SheetRow& row : s.rows())
            text += row.what + " | " + row.formula + " | " + row.substituted + " | " + row.result_with_unit() + " | " +
                    row.verdict_word + " | " + row.note + "\n";
    }
    if (sheet.stop) text += sheet.stop->reason + " " + sheet.stop->correction + "\n";
    // The joined text is passed through spaced, as the expected strings are.
    return spaced(text);
}

// find with an empty piece always returns 0, so a defaulted with or note always passes its
// substring check; an empty note is then enforced separately in the loop.
struct RowExpectation {
    const char* what;
    const char* result;     // the row's result with its unit
    const char* with = "";  // a piece of the substituted formula
    const char* note = "";
};

// build is a lambda, so each sheet is built inside the loop under its case's SCOPED_TRACE.
struct WorkedSheet {
    const char* name;
    std::function<Sheet()> build;
    std::vector<RowExpectation> rows;
};

TEST(IsolatedFootingSheets, WorkedExamplesShowTheirWorkingRowByRow) {
    const std::vector<WorkedSheet> cases = {
        {"axial, defaults",
         [] {
             // Traced: required area = 100 / (10 × 1.25) = 8.00 m²; ultimate pressure = 1.5 × 100
             // / (2.2 × 1.9) = 35.885 t/m²; moment = 35.885 × 0.8² / 2 = 11.483 t.m/m; bars along
             // L = 8 × 2.1 = 16.8, shown as 17; clear spacing = 1000 / 8 − 12 = 113 mm.
             const auto in = axial_defaults();
             return axial_footing_sheet(in, design_axial_footing(in), 0);
         },
         {{"required area", "8.00 m²", "100 / (10 × 1.25)"},
          {"first sides", "2.978 × 2.678 m"},
          {"rounded up to 5 cm", "3.00 × 2.70 m"},
          {"area check", "8.100 > 8.00 m²"},
          {"plan inside the PC", "2.20 × 1.90 m", "3.00 − 40 / 50"},
          {"minimum size", "220.0 > 120 cm", "100 × 2.20 vs 60 + 60"},
          {"ultimate pressure", "35.885 t/m²", "1.5 × 100 / (2.2 × 1.9)"},
          {"cantilever", "0.800 m"},
          {"moment per metre", "11.483 t.m/m", "35.885 × 0.800² / 2"},
          {"effective depth", "55.00 cm"},
          {"depth check", "8.12 > 2.2"},
          {"lever factor", "0.8261", "(1 − 0.4 × 0.1250) / 1.15", "neutral-axis ratio ξ at its minimum 0.125"},
          {"steel", "7.02 cm²/m"},
          {"minimum steel", "8.25 cm²/m", "0.15 × 55", "minimum steel governs"},
          {"steel both ways", "8.25 cm²/m"},
          {"one-way shear at d/2", "0.343 < 0.980 N/mm²"},
          {"punching area", "9775.0 cm²"},
          {"punching perimeter", "400.0 cm"},
          {"shape factor", "1.000 → 1.000"},
          {"punching at d/2", "0.522 < 1.286 N/mm²", "factor 1.000 limited to 1: 1.000"},
          {"area ratio", "4.819 → 2.000", "", "limited to 2"},
          {"bearing", "8.333 < 22.333 N/mm²"},
          {"ductility", "ξ = 0.125 < 0.438", "(2/3) × 600 / (600 + 360 / 1.15)",
           "for reference: the classic rules check the depth by C1 alone"},
          {"bars per metre, both directions", "8"},
          {"bars along L, along B", "17, 15", "8 × (2.2 − 2 × 5 / 100), 8 × (1.9 − 2 × 5 / 100)"},
          {"clear spacing", "113 > 25 mm", "pitch = 1000 / 8 = 125.0, down to 5 mm: 125; 125 − 12"},
          {"bars", "Ø12 @ 125 mm, bottom, both directions (8 per m; 17 along L, 15 along B)"},
          {"steel weight", "86.42 kg"},
          {"PC volume", "3.240 m³"},
          {"RC volume", "2.508 m³"}}},
        {"axial, circular column: shape factor 1.5 limited to 1",
         [] {
             // A circular column gives a shape factor of 1.5, which is shown limited to 1, and a
             // column area of 60 × 60 = 3600 cm².
             auto in = axial_defaults();
             in.circular = true;
             return axial_footing_sheet(in, design_axial_footing(in), 0);
         },
         {{"shape factor", "1.500 → 1.000", "1.5", "limited to 1"}, {"column area", "3600.0 cm²", "60 × 60"}}},
        {"axial, 16 mm bars",
         [] {
             const auto in = axial_defaults();
             // Bar position 1 gives 16 mm bars: 5 per metre, 1000 / 5 − 16 = 184 mm clear.
             return axial_footing_sheet(in, design_axial_footing(in), 1);
         },
         {{"bars per metre, both directions", "5"}, {"clear spacing", "184 > 25 mm"}}},
        {"uniform stress, defaults",
         [] {
             const auto in = moment_defaults();
             // Eccentricity = 10 / 100 = 0.1 m; long projection = (2.2 − 0.6) / 2 + 0.1 = 0.9 m.
             return uniform_stress_footing_sheet(in, design_uniform_stress_footing(in), 0);
         },
         {{"eccentricity", "0.1000 m", "10 / 100"},
          {"required area", "8.00 m²"},
          {"short projection", "0.700 > 0.325 m"},
          {"long projection", "0.900 (shown 0.9) m", "(2.2 − 0.6) / 2 + 0.1000"},
          {"ultimate pressure", "35.885 t/m²"},
          {"moment per metre", "14.533 t.m/m"},
          {"depth check", "7.21 > 2.2"},
          {"steel", "8.89 cm²/m"},
          {"steel both ways", "8.89 cm²/m"},
          {"shear force at d/2", "22.428 t/m"},
          {"one-way shear at d/2", "0.408 < 0.980 N/mm²"},
          {"punching at d/2", "0.522 < 1.286 N/mm²"}}},
        {"uniform stress, Mw 60: lengthened",
         [] {
             // With Mw = 60 the short projection of 0.2 m falls below 0.325 m, so the footing is
             // lengthened to 2.45 m.
             auto in = moment_defaults();
             in.Mw = 60;
             return uniform_stress_footing_sheet(in, design_uniform_stress_footing(in), 0);
         },
         {{"short projection", "0.200 < 0.325 m", "", "footing lengthened"},
          {"lengthened", "2.45 m"},
          {"width from the area", "2.50 m"},
          {"least width", "B = 1.70 > 0.950 m", "(30 + 55 + 10) / 100"}}},
        {"uniform stress, qall 50: minimum length, widened",
         [] {
             // qall = 50 leaves a required area of only 0.20 m², which triggers both the
             // minimum-length rule and the least-width rule.
             auto in = moment_defaults();
             in.qall = 50;
             return uniform_stress_footing_sheet(in, design_uniform_stress_footing(in), 0);
         },
         {{"area check", "0.227 > 0.20 m²", "", "both sides grown 5 cm 1 time to carry A"},
          {"minimum length", "-15.0 < 60 cm", "",
           "length raised to the column plus the slab, to 5 cm; B and the PC follow"},
          {"least width", "0.950 m", "", "widened: B = 0.95 m"}}},
        {"non-uniform stress, defaults",
         [] {
             // Starting length = 6 × 0.1 + 0.8 = 1.4 m, after which the plan is reshaped toward a
             // square.
             const auto in = moment_defaults();
             return nonuniform_stress_footing_sheet(in, design_nonuniform_stress_footing(in), 0);
         },
         {{"starting length", "1.400 m", "6 × 0.1000 + 0.8"},
          {"width for the edge pressure", "8.163 m"},
          {"plan near a square", "3.300 × 2.865 m", "",
           "L1 lengthened 0.4 m 5 times, then L1 shortened 0.1 m 1 time"},
          {"rounded up to 5 cm", "3.30 × 2.90 m"},
          {"high-edge pressure", "35.429 t/m²"},
          {"low-edge pressure", "21.714 t/m²"},
          {"mean pressure", "28.571 t/m²"},
          {"pressure at the column face", "35.429 t/m²"},
          {"pressure taken for shear", "40.295 t/m²"},
          {"moment per metre", "15.987 t.m/m"},
          {"shear pressure", "37.862 t/m²"},
          {"punching at d/2", "0.555 < 1.286 N/mm²"},
          {"PC volume", "3.828 m³"},
          {"steel weight", "116.53 kg"}}},
        {"non-uniform stress, Mw 60: tension at the low edge",
         [] {
             // Mw = 60 drives the low-edge pressure to −1.425 t/m², and the note says it is used
             // as it is.
             auto in = moment_defaults();
             in.Mw = 60;
             return nonuniform_stress_footing_sheet(in, design_nonuniform_stress_footing(in), 0);
         },
         {{"low-edge pressure", "-1.425 t/m²", "", "tension at the low edge, used as it is"}}},
        {"non-uniform stress, failed bearing gives dowels",
         [] {
             // fcu 150 with Pw 200 makes bearing fail (16.667 > 13.400 N/mm²), so dowels of 16.33
             // cm² are asked for.
             auto in = moment_defaults();
             in.fcu = 150;
             in.Pw = 200;
             in.qall = 2;
             in.tRC = 100;
             return nonuniform_stress_footing_sheet(in, design_nonuniform_stress_footing(in), 0);
         },
         {{"bearing", "16.667 > 13.400 N/mm²"},
          {"dowels", "16.33 cm²"},
          {"minimum dowels", "9.00 cm²"},
          {"bearing verdict", "As dowel  16.33cm2"}}},
    };
    for (const WorkedSheet& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = c.build();
        // None of the worked cases stops, and each keeps its sketch.
        EXPECT_FALSE(sheet.stop);
        EXPECT_TRUE(sheet.sketch);
        for (const RowExpectation& e : c.rows) {
            SCOPED_TRACE(e.what);
            const SheetRow* row = find_row(sheet, e.what);
            ASSERT_NE(row, nullptr);
            // Results are compared exactly, unlike the with and note pieces, which are matched as
            // substrings.
            EXPECT_EQ(spaced(row->result_with_unit()), e.result);
            EXPECT_NE(row->substituted.find(e.with), std::string::npos) << row->substituted;
            EXPECT_NE(row->note.find(e.note), std::string::npos) << row->note;
            // A case that names no note requires the row to have none at all.
            if (!*e.note) {
                EXPECT_EQ(row->note, "");
            }
        }
        EXPECT_EQ(all_texts(sheet).find("{?}"), std::string::npos);
        // Neither an unfilled placeholder nor kNoValue may appear anywhere in the sheet.
        EXPECT_EQ(all_texts(sheet).find(kNoValue), std::string::npos);
    }
}

// The verdict rows carry the check's outcome, in colour on the sheet.
TEST(IsolatedFootingSheets, ChecksCarryTheirVerdicts) {
    // These are the failing-bearing inputs of the dowel case above, here run through the
    // uniform-stress design.
    auto in = moment_defaults();
    in.fcu = 150;
    in.Pw = 200;
    in.qall = 2;
    in.tRC = 100;
    const Sheet sheet = uniform_stress_footing_sheet(in, design_uniform_stress_footing(in), 0);
    EXPECT_EQ(find_row(sheet, "bearing")->verdict, Verdict::Unsafe);
    EXPECT_EQ(find_row(sheet, "one-way shear at d/2")->verdict, Verdict::Safe);
    EXPECT_EQ(find_row(sheet, "depth check")->verdict, Verdict::Safe);
    // Besides the Verdict value, the passing depth check prints the word "adequate".
    EXPECT_EQ(find_row(sheet, "depth check")->verdict_word, "adequate");
}

// Every text the screen writes after a design is on the sheet as written.
TEST(IsolatedFootingSheets, HoldEveryShownText) {
    const auto axial = axial_defaults();
    const auto moment = moment_defaults();
    struct Case {
        const char* name;
        Sheet sheet;
        IsolatedFootingTexts texts;
    };
    const std::vector<Case> cases = {
        {"axial", axial_footing_sheet(axial, design_axial_footing(axial), 0),
         axial_footing_texts(std::get<AxialFootingResult>(design_axial_footing(axial)))},
        {"uniform", uniform_stress_footing_sheet(moment, design_uniform_stress_footing(moment), 0),
         moment_footing_texts(moment, std::get<MomentFootingResult>(design_uniform_stress_footing(moment)))},
        {"non-uniform", nonuniform_stress_footing_sheet(moment, design_nonuniform_stress_footing(moment), 0),
         moment_footing_texts(moment, std::get<MomentFootingResult>(design_nonuniform_stress_footing(moment)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = all_texts(c.sheet);
        const IsolatedFootingTexts& t = c.texts;
        // The dimension texts are joined with " × " and ", " as the sheet prints them, so each
        // joined string must occur whole.
        for (const std::string& shown :
             {t.pc_length + " × " + t.pc_width + " × " + t.pc_thickness,
              t.rc_length + " × " + t.rc_width + " × " + t.rc_thickness, t.pc_thickness_cm + ", " + t.rc_thickness_cm,
              t.long_projection, t.short_projection, t.shear, t.punching, t.bearing, t.steel_area, t.bar_entry})
            EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
}

// A stopped run's sheet ends where it stopped, saying why and what changed.
TEST(IsolatedFootingSheets, StoppedRunsNameTheStop) {
    // Each thin slab (tRC 20, cover 4) fails the depth check, the axial one at Pw 400;
    // bad_moment's Mw = 0 is rejected as an input error.
    auto thin_axial = axial_defaults();
    thin_axial.tRC = 20;
    thin_axial.cover = 4;
    thin_axial.Pw = 400;
    auto thin_moment = moment_defaults();
    thin_moment.tRC = 20;
    thin_moment.cover = 4;
    auto bad_moment = moment_defaults();
    bad_moment.Mw = 0;
    struct Case {
        const char* name;
        Sheet sheet;
        const char* reason;
        const char* correction;
    };
    const std::vector<Case> cases = {
        {"axial, thin slab", axial_footing_sheet(thin_axial, design_axial_footing(thin_axial), 0),
         "< 2.2: depth not adequate (“depth is unsafe , please increase depth and redesign”)",
         "RC thickness raised from 20 to 25 cm; design again"},
        {"uniform, thin slab", uniform_stress_footing_sheet(thin_moment, design_uniform_stress_footing(thin_moment), 0),
         "< 2.2: depth not adequate", "RC thickness raised from 20 to 25 cm; design again"},
        {"non-uniform, thin slab",
         nonuniform_stress_footing_sheet(thin_moment, design_nonuniform_stress_footing(thin_moment), 0),
         "< 2.2: depth not adequate", "RC thickness raised from 20 to 25 cm; design again"},
        {"uniform, no moment", uniform_stress_footing_sheet(bad_moment, design_uniform_stress_footing(bad_moment), 0),
         "input data error", "correct the inputs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.sheet.stop);
        EXPECT_NE(c.sheet.stop->reason.find(c.reason), std::string::npos) << c.sheet.stop->reason;
        EXPECT_NE(c.sheet.stop->correction.find(c.correction), std::string::npos) << c.sheet.stop->correction;
        // A stopped sheet drops its sketch but keeps its inputs.
        EXPECT_FALSE(c.sheet.sketch);
        EXPECT_FALSE(c.sheet.inputs.empty());
        const std::string html = render_html(c.sheet);
        // The reason must also appear in the HTML, escaped, because it holds typographic quotes.
        EXPECT_NE(html.find(escape_html(c.reason)), std::string::npos);
    }
}

}  // namespace
