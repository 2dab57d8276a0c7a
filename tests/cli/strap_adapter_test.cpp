// The strap footing in the batch: a row gives the screen's texts, a stop its
// message and the thickness the screen writes back, and the correction loop
// raises a thin footing or strap until it designs.
#include "cli/strap_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"

namespace footing::cli {
namespace {

using Texts = std::vector<std::string>;

// Gives each input column's default text in column order, which is the screen's default row.
Texts defaults(const DesignAdapter& design) {
    Texts texts;
    for (const InputColumn& column : design.inputs) texts.push_back(column.default_text);
    return texts;
}

std::size_t column(const DesignAdapter& design, const std::string& name) {
    const auto found = std::find_if(design.inputs.begin(), design.inputs.end(),
                                    [&](const InputColumn& c) { return c.name == name; });
    // Gives design.inputs.size() when no column has that name.
    return static_cast<std::size_t>(found - design.inputs.begin());
}

// Looks up a result column by name; an unknown name, or a run with fewer cells, gives "<missing>",
// so a failed expectation prints a readable value.
std::string cell(const DesignAdapter& design, const RowRun& run, const std::string& name) {
    const auto found = std::find(design.results.begin(), design.results.end(), name);
    const auto index = static_cast<std::size_t>(found - design.results.begin());
    return index < run.cells.size() ? run.cells[index] : "<missing>";
}

TEST(StrapAdapter, IsRegisteredWithTheInputRecordsFieldNames) {
    const DesignRegistry registry = builtin_designs();
    const DesignAdapter* design = registry.find("strap");
    ASSERT_NE(design, nullptr);
    const Texts names = [&] {
        Texts n;
        for (const InputColumn& c : design->inputs) n.push_back(c.name);
        return n;
    }();
    // Fixes the names and order of all 21 inputs.
    EXPECT_EQ(names, (Texts{"P1", "t1", "b1", "P2", "t2", "b2", "fy", "fy_stirrups", "qall", "fcu", "spacing",
                            "strap_thickness", "strap_width", "footing1_thickness", "footing2_thickness",
                            "pc_extension", "eccentricity", "cover", "stirrups_per_metre", "stirrup_diameter",
                            "stirrup_branches"}));
    // The strap design must supply an HTML sheet, since each case below calls it.
    EXPECT_TRUE(design->html_sheet);
}

// One worked row: changes applied over the defaults, the bar choice, and the expected outcome,
// correction log and result cells.
struct RowCase {
    const char* name;
    Texts changes;  // "column=text"
    int bar_position;
    std::string outcome;
    std::string corrections;
    std::vector<std::pair<std::string, std::string>> cells;  // column -> text
};

// Names each parameterised case by its name in test output.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class StrapRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(StrapRows, GiveTheScreensTexts) {
    const RowCase& c = GetParam();
    const DesignAdapter design = strap_footing_adapter();
    Texts inputs = defaults(design);
    for (const std::string& change : c.changes) {
        const std::size_t eq = change.find('=');
        // The split is at the first '=', so "P2=" sets P2 to empty text.
        inputs[column(design, change.substr(0, eq))] = change.substr(eq + 1);
    }
    const RowRun run = run_row(design, inputs, c.bar_position);
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(run.corrections, c.corrections);
    // Only a completed run must give one cell per result column; a stopped run is checked by
    // outcome, and its cells read "<missing>".
    if (run.completed) {
        EXPECT_EQ(run.cells.size(), design.results.size());
    }
    for (const auto& [name, text] : c.cells) EXPECT_EQ(cell(design, run, name), text) << name;
    // The sheet is built for every case, stopped ones included, from the inputs the run actually
    // used.
    const std::string html = design.html_sheet({"F1", run.inputs, c.bar_position, run.outcome, run.corrections});
    EXPECT_NE(html.find("Strap footing"), std::string::npos);
}

// In "thin footing 1 raised" the loop takes 15 to 20 and logs "footing1_thickness 15 -> 20", shown
// as rc_t 0.2; "typed like a box" reads "70 ton" and "5cm" and gives the same strap_As as the
// defaults.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, StrapRows,
    ::testing::Values(
        RowCase{"defaults", {}, 0, "completed", "",
                {{"footing1_pc_L", "2.7"}, {"footing1_pc_B", "2.1"}, {"footing1_pc_t", "0.3"},
                 {"footing1_rc_L", "2.7"}, {"footing1_rc_B", "1.5"}, {"footing1_rc_t", "0.6"},
                 {"footing1_As", "8.25"}, {"footing1_bars_per_m", "8 /m'"}, {"footing1_bars_L", " 21 /L"},
                 {"footing1_bars_B", " 12 /B"}, {"footing1_shear", "shear stress is safe "},
                 {"footing2_pc_L", "2.6"}, {"footing2_pc_B", "2"}, {"footing2_rc_L", "2"}, {"footing2_rc_B", "1.4"},
                 {"footing2_bars_L", " 16 /L"}, {"footing2_bars_B", " 11 /B"},
                 {"strap_t", "120"}, {"strap_b", "30"}, {"strap_As", "25.18"},
                 {"strap_top_bars", "use  23  bars at top"}, {"strap_bottom_bars", "use  5  bars at bottom"},
                 {"strap_shear", "qumax >qu > qcu  ok"}, {"strap_advice", "use bent bars  A=4.39 cm2"},
                 {"bent_bars", "use  4  bars at angle = 60"}}},
        RowCase{"wide strap, 16 mm bars", {"strap_width=60"}, 1, "completed", "",
                {{"strap_shear", "qu < qcu   safe"}, {"strap_advice", "no need for bent bars"}, {"bent_bars", ""}}},
        RowCase{"thin footing 1 raised", {"footing1_thickness=15"}, 0, "completed", "footing1_thickness 15 -> 20",
                {{"footing1_rc_t", "0.2"}}},
        RowCase{"shallow strap raised", {"strap_thickness=40"}, 0, "completed", "strap_thickness 40 -> 80",
                {{"strap_t", "80"}}},
        RowCase{"no stirrups", {"stirrups_per_metre=0"}, 0, "please enter stirrup data", "", {}},
        RowCase{"typed like a box", {"P1=70 ton", "cover=5cm"}, 0, "completed", "", {{"strap_As", "25.18"}}},
        RowCase{"empty load", {"P2="}, 0, "input data error: P2: must be greater than 0", "", {}},
        // Footing 1 under a 9 m column reaches past footing 2: no strap between them.
        RowCase{"footings overlap", {"t1=900"}, 0, "the footings overlap: use a combined footing", "", {}}));

}  // namespace
}  // namespace footing::cli
