/*
 * Checks the combined-footing design adapter. Tests cover its input names and default texts, and
 * the result cells a press gives from the defaults at bar positions 0 and 1. They also cover the
 * message and correction of each stopping input, run_row raising a thin slab until it passes, and
 * the HTML sheet of a row. Small helpers build the default input row and find input and result
 * columns by name, so each case can change one box and read named cells.
 */
#include "cli/combined_adapter.h"
#include "display/number_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "core/numbers.h"
#include "display/combined_footing_messages.h"

namespace footing::cli {
namespace {

using Texts = std::vector<std::string>;

// Texts follow design.inputs order, so the result can be passed straight to press or run_row.
Texts defaults(const DesignAdapter& design) {
    Texts texts;
    for (const InputColumn& column : design.inputs) texts.push_back(column.default_text);
    return texts;
}

// On an unknown name it records a failure and returns 0, so the calling test keeps running.
std::size_t column(const DesignAdapter& design, const std::string& name) {
    for (std::size_t i = 0; i < design.inputs.size(); ++i)
        if (design.inputs[i].name == name) return i;
    ADD_FAILURE() << "no input column " << name;
    return 0;
}

// Results names and press cells are parallel by index; a cells vector shorter than results gives
// an empty string instead of reading past its end.
std::string cell(const DesignAdapter& design, const Texts& cells, const std::string& name) {
    for (std::size_t i = 0; i < design.results.size(); ++i)
        if (design.results[i] == name) return i < cells.size() ? cells[i] : std::string();
    ADD_FAILURE() << "no result column " << name;
    return {};
}

TEST(CombinedAdapter, ColumnsAreTheInputRecordsFieldsWithTheScreensDefaults) {
    const DesignAdapter design = combined_footing_adapter();
    EXPECT_EQ(design.name, "combined");
    Texts names;
    for (const InputColumn& c : design.inputs) names.push_back(c.name);
    EXPECT_EQ(names, (Texts{"P1", "t1", "b1", "P2", "t2", "b2", "fy", "qall", "fcu", "spacing", "tRC",
                            "pc_extension", "ex", "cover"}));
    // Defaults are listed in the same order as the names above.
    EXPECT_EQ(defaults(design),
              (Texts{"80", "50", "30", "160", "75", "30", "3600", "1.137", "250", "4", "65", "40", "50", "5"}));
    EXPECT_TRUE(builtin_designs().find("combined") != nullptr);
}

TEST(CombinedAdapter, DefaultRowGivesTheScreensTexts) {
    const DesignAdapter design = combined_footing_adapter();
    struct Case {
        int bar_position;
        std::vector<std::pair<std::string, std::string>> cells;
    };
    // Bar position 1 lists only the cells checked at that position: the two top-bar cells, which
    // change from the position-0 case, and the transverse mark, which is the same at both.
    const std::vector<Case> cases{
        {0,
         {{"pc_L", "6.85"}, {"pc_B", "3.1"}, {"rc_L", "6.05"}, {"rc_B", "2.3"}, {"rc_thickness", "0.65"},
          {"As_top", "19.25"}, {"top_bars", "18 /m'"}, {"As_bottom", "9.28"}, {"bottom_bars", "9 /m'"},
          {"beam1_width", "0.9"}, {"beam1_As", "16.24"}, {"beam1_bars", "15 / 0.9 m"}, {"beam2_As", "21.67"},
          {"beam2_bars", "20 / 1.35 m"}, {"shear", "shear stress is safe"}, {"punch", "punch stress is safe"},
          {"bearing", "bearing stress is safe"}, {"a1", "0.1"}, {"a2", "1.325"}, {"half_d", "0.3"},
          {"top_bars_mark", "18         12/ m"}, {"transverse_bars_mark", "8         12/ m"}}},
        {1, {{"top_bars", "10 /m'"}, {"top_bars_mark", "10          16/ m"}, {"transverse_bars_mark", "8         12/ m"}}},
    };
    for (const Case& c : cases) {
        const PressOutcome out = design.press(defaults(design), c.bar_position);
        ASSERT_TRUE(out.completed);
        EXPECT_TRUE(out.message.empty());
        // Every result column must get a cell, even where the test checks only some of them.
        EXPECT_EQ(out.cells.size(), design.results.size());
        for (const auto& [name, text] : c.cells)
            EXPECT_EQ(cell(design, out.cells, name), text) << name << " at bar " << c.bar_position;
    }
}

TEST(CombinedAdapter, StopsGiveTheScreensMessageAndCorrection) {
    const DesignAdapter design = combined_footing_adapter();
    struct Case {
        const char* name;
        const char* box;
        const char* text;
        std::string message;
        const char* corrected;  // empty: no correction
        std::string corrected_text;
    };
    // A slab of 20 is stopped with the depth prompt and a correction to 25; ex of 30 is corrected
    // to 0; an empty or unreadable load stops with no correction.
    const std::vector<Case> cases{
        {"thin slab", "tRC", "20", kCombinedDepthPrompt, "tRC", "25"},
        {"PC past ex", "ex", "30", kCombinedPcExtensionPrompt, "ex", "0"},
        {"empty load", "P1", "", "input data error", "", ""},
        {"load typed with a unit", "P1", "abc", "input data error", "", ""},
    };
    for (const Case& c : cases) {
        Texts inputs = defaults(design);
        inputs[column(design, c.box)] = c.text;
        const PressOutcome out = design.press(inputs, 0);
        EXPECT_FALSE(out.completed) << c.name;
        EXPECT_EQ(out.message, c.message) << c.name;
        // An empty corrected name means the stop must offer no correction at all.
        if (std::string(c.corrected).empty()) {
            EXPECT_TRUE(out.corrections.empty()) << c.name;
        } else {
            ASSERT_EQ(out.corrections.size(), 1u) << c.name;
            EXPECT_EQ(out.corrections[0].column, column(design, c.corrected)) << c.name;
            EXPECT_EQ(out.corrections[0].text, c.corrected_text) << c.name;
        }
    }
}

TEST(CombinedAdapter, CorrectionLoopRaisesAThinSlabUntilItsDepthIsAdequate) {
    const DesignAdapter design = combined_footing_adapter();
    Texts inputs = defaults(design);
    const std::size_t thickness = column(design, "tRC");
    inputs[thickness] = "20";
    // run_row keeps pressing and applying the tRC correction until the design completes.
    const RowRun run = run_row(design, inputs, 0);
    ASSERT_TRUE(run.completed) << run.outcome;
    const double final_thickness = read_number(run.inputs[thickness]);
    EXPECT_GT(final_thickness, 20);
    // Only the first and last thickness are listed, not each step.
    EXPECT_EQ(run.corrections, "tRC 20 -> " + run.inputs[thickness]);
    // Each press raises the slab 5 cm, so presses count the raises plus the first press: ending at
    // 35 gives 15/5 + 1 = 4.
    EXPECT_EQ(run.presses, static_cast<int>((final_thickness - 20) / 5) + 1);
    // The last raise was needed: 5 cm less still stops.
    Texts thinner = run.inputs;
    thinner[thickness] = PlainNumber(final_thickness - 5);
    EXPECT_FALSE(design.press(thinner, 0).completed);
}

TEST(CombinedAdapter, SheetOfARowIsTheCombinedSheet) {
    const DesignAdapter design = combined_footing_adapter();
    const Texts inputs = defaults(design);
    // Built from the default inputs at bar position 0 with a completed outcome, so the sheet
    // should show the combined title, the F7 label and the default As_top of 19.25.
    const std::string html = design.html_sheet({"F7", inputs, 0, "completed", ""});
    EXPECT_NE(html.find("Combined footing"), std::string::npos);
    EXPECT_NE(html.find("F7"), std::string::npos);
    EXPECT_NE(html.find("19.25"), std::string::npos);
}

}  // namespace
}  // namespace footing::cli
