// The three isolated footings in the batch: the worked examples' rows give
// the screen's texts, a thin slab is raised 5 cm a press until it holds, a
// stop gives the screen's message, and every row prints its sheet.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "cli/design_adapter.h"

namespace footing::cli {
namespace {

using Texts = std::vector<std::string>;

// Built once and shared by every test. An unknown name throws, so a misspelt design fails the test
// instead of dereferencing a null adapter.
const DesignAdapter& design(const char* name) {
    static const DesignRegistry registry = builtin_designs();
    const DesignAdapter* adapter = registry.find(name);
    if (!adapter) throw std::runtime_error(std::string("no design ") + name);
    return *adapter;
}

// The row of the screen's default texts with some cells replaced by column name.
Texts row(const DesignAdapter& d, const std::map<std::string, std::string>& changes = {}) {
    Texts cells;
    // Changes are looked up by column name, so a key that names no column is ignored and that
    // column keeps its default.
    for (const InputColumn& c : d.inputs) cells.push_back(changes.count(c.name) ? changes.at(c.name) : c.default_text);
    return cells;
}

TEST(IsolatedFootingAdapters, ColumnsAreTheScreensBoxesWithItsDefaults) {
    // Each pair is followed by a space, which is why the expected texts end in one.
    const auto names = [](const DesignAdapter& d) {
        std::string text;
        for (const InputColumn& c : d.inputs) text += c.name + "=" + c.default_text + " ";
        return text;
    };
    EXPECT_EQ(names(design("axial")), "Pw=100 t=60 b=30 fcu=250 fy=3600 qall=1.25 t1=40 tRC=60 cover=5 circular=no ");
    for (const char* moment : {"moment-uniform", "moment-nonuniform"})
        EXPECT_EQ(names(design(moment)),
                  "Pw=100 Mw=10 t=60 b=30 fcu=250 fy=3600 qall=1.25 t1=40 tRC=60 cover=5 circular=no ");
    // The tick box is the axial design's last column.
    EXPECT_EQ(design("axial").inputs.back().kind, ColumnKind::Flag);
}

// changes are applied over the defaults, bar_position goes to press, and cells are the expected
// result texts in the design's results order.
struct RowCase {
    const char* name;
    const char* design;
    std::map<std::string, std::string> changes;
    int bar_position;
    Texts cells;
};

// The screen's texts for these rows, as its tests read them from the labels.
TEST(IsolatedFootingAdapters, WorkedRowsGiveTheScreensTexts) {
    // The texts keep the screen's leading and trailing spaces and are compared whole.
    const std::vector<RowCase> cases = {
        {"axial defaults", "axial", {}, 0,
         {"3", "2.7", "0.4", "2.2", "1.9", "0.6", "40", "60", "0.8", "0.8", "8.25", " 12 mm", "use 8 bars/m",
          " 17  bar/L", " 15  bar/B", "shear stress is safe ", "punch stress is safe", "bearing stress is safe",
          "3.24  m3 of pc", "2.508  m3 of Rc", " 86.42  Kg steel", ""}},
        {"uniform defaults", "moment-uniform", {}, 0,
         {"3", "2.7", "0.4", "2.2", "1.9", "0.6", "40", "60", "0.7", "0.9", "8.89", " 12 mm", "use 8 bars/m",
          " 17  bar/L", " 15  bar/B", "shear stress is safe ", "punch stress is safe", "bearing stress is safe",
          "3.24  m3 of pc", "2.508  m3 of Rc", " 86.42  Kg steel", ""}},
        {"non-uniform defaults", "moment-nonuniform", {}, 0,
         {"3.3", "2.9", "0.4", "2.5", "2.1", "0.6", "40", "60", "0.95", "0.95", "9.77", " 12 mm", "use 9 bars/m",
          " 22  bar/L", " 18  bar/B", "shear stress is safe ", "punch stress is safe", "bearing stress is safe",
          "3.828  m3 of pc", "3.15  m3 of Rc", " 116.53  Kg steel", ""}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignAdapter& d = design(c.design);
        const PressOutcome outcome = d.press(row(d, c.changes), c.bar_position);
        EXPECT_TRUE(outcome.completed);
        EXPECT_EQ(outcome.message, "");
        EXPECT_TRUE(outcome.corrections.empty());
        // An ASSERT inside the loop ends the whole test, so the remaining cases are skipped when a
        // row has the wrong size.
        ASSERT_EQ(outcome.cells.size(), d.results.size());
        EXPECT_EQ(outcome.cells, c.cells);
    }
    // Failed bearing in 16 mm bars: the dowels and the other bar.
    const DesignAdapter& d = design("moment-nonuniform");
    // Position 1 is the 16 mm bar, as cell 11 shows. Cell 17, which reads the bearing verdict in
    // the defaults, carries the dowel area when bearing fails.
    const PressOutcome dowels = d.press(row(d, {{"fcu", "150"}, {"Pw", "200"}, {"qall", "2"}, {"tRC", "100"}}), 1);
    EXPECT_EQ(dowels.cells[11], " 16 mm");
    EXPECT_EQ(dowels.cells[17], "As dowel  16.33cm2");
}

TEST(IsolatedFootingAdapters, StopsGiveTheScreensMessage) {
    for (const char* name : {"axial", "moment-uniform", "moment-nonuniform"}) {
        SCOPED_TRACE(name);
        const DesignAdapter& d = design(name);
        // A negative qall is the input check's stop: a message with no correction and no result
        // cells.
        const PressOutcome bad = d.press(row(d, {{"qall", "-1"}}), 0);
        EXPECT_FALSE(bad.completed);
        EXPECT_EQ(bad.message, "input data error");
        EXPECT_TRUE(bad.corrections.empty());
        EXPECT_TRUE(bad.cells.empty());

        // tRC 20 is too thin for Pw 400, and the single correction raises tRC by 5, to 25.
        const PressOutcome thin = d.press(row(d, {{"tRC", "20"}, {"cover", "4"}, {"Pw", "400"}}), 0);
        EXPECT_FALSE(thin.completed);
        EXPECT_EQ(thin.message, "depth is unsafe , please increase depth and redesign");
        ASSERT_EQ(thin.corrections.size(), 1u);
        // column is an index into the design's inputs.
        EXPECT_EQ(d.inputs[thin.corrections[0].column].name, "tRC");
        EXPECT_EQ(thin.corrections[0].text, "25");
    }
}

// A thin slab is pressed again with each raise until its depth holds.
TEST(IsolatedFootingAdapters, CorrectionLoopRaisesAThinSlabUntilItHolds) {
    for (const char* name : {"axial", "moment-uniform", "moment-nonuniform"}) {
        SCOPED_TRACE(name);
        const DesignAdapter& d = design(name);
        const RowRun run = run_row(d, row(d, {{"tRC", "20"}, {"cover", "4"}, {"Pw", "400"}}), 0);
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.outcome, "completed");
        // The corrections text starts with the first tRC and ends with the last, so whatever
        // follows the prefix is the final thickness.
        EXPECT_EQ(run.corrections.rfind("tRC 20 -> ", 0), 0u) << run.corrections;
        // More than two presses means at least two raises before the completed press.
        EXPECT_GT(run.presses, 2);
        // The last raise is the thickness the completed design used.
        const std::string last = run.corrections.substr(std::string("tRC 20 -> ").size());
        // Result cell 7 is the thickness, as the default rows show 60 there for tRC 60.
        EXPECT_EQ(run.cells[7], last);
        // Every press before the last failed: one raise less would not hold.
        Texts thinner = run.inputs;
        for (std::size_t i = 0; i < d.inputs.size(); ++i)
            if (d.inputs[i].name == "tRC") thinner[i] = std::to_string(std::stoi(last) - 5);
        EXPECT_FALSE(d.press(thinner, 0).completed);
    }
}

TEST(IsolatedFootingAdapters, SheetsNameTheFootingAndItsDesign) {
    const struct {
        const char* design;
        const char* title;
    } cases[] = {
        {"axial", "Isolated footing under an axial load"},
        {"moment-uniform", "uniform soil stress"},
        {"moment-nonuniform", "non-uniform soil stress"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const DesignAdapter& d = design(c.design);
        const Texts inputs = row(d);
        // With 1 in the request's third field the sheet names 16 mm bars, matching bar position 1
        // in the dowel press above.
        const std::string html = d.html_sheet({"F7", inputs, 1, "completed", ""});
        EXPECT_NE(html.find(c.title), std::string::npos);
        EXPECT_NE(html.find("F7"), std::string::npos);
        EXPECT_NE(html.find("in 16 mm bars"), std::string::npos);
        const std::string corrected = d.html_sheet({"F8", inputs, 0, "completed", "tRC 20 -> 60"});
        // The -> of the corrections text reaches the HTML escaped as -&gt;.
        EXPECT_NE(corrected.find("Designed again after: tRC 20 -&gt; 60"), std::string::npos);
    }
}

}  // namespace
}  // namespace footing::cli
