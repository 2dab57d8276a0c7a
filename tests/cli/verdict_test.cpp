// The schedule's verdict and governing cells say what the row's sheet says on
// page 1: the same checks decide both, so a row the sheet calls not adequate
// (a failed shear, bars that do not fit) is never "adequate" in the schedule.
#include "cli/verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "cli/io/text_case.h"
#include "sheet/sheet.h"

namespace footing::cli {
namespace {

using Texts = std::vector<std::string>;

struct VerdictCase {
    const char* name;
    const char* design;
    Texts changes;  // "Pw=150": the design's default texts otherwise
    int bar_position;
    const char* verdict;    // the schedule's cell
    const char* governing;  // its first words: the check's name
};

Texts row_texts(const DesignAdapter& design, const Texts& changes) {
    Texts texts;
    for (const InputColumn& column : design.inputs) texts.push_back(column.default_text);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        const auto found = std::find_if(design.inputs.begin(), design.inputs.end(),
                                        [&](const InputColumn& c) { return c.name == name; });
        EXPECT_NE(found, design.inputs.end()) << name;
        if (found != design.inputs.end())
            texts[static_cast<std::size_t>(found - design.inputs.begin())] = change.substr(name.size() + 1);
    }
    return texts;
}

TEST(RowVerdict, TheScheduleSaysWhatTheSheetsPageOneSays) {
    const VerdictCase cases[] = {
        {"axial, defaults", "axial", {}, 0, "adequate", "punching 0.41"},
        {"axial, thin slab", "axial", {"Pw=150", "tRC=35"}, 0, "not adequate: shear, punching", "punching 1.80"},
        {"uniform, thin slab", "moment-uniform", {"Pw=150", "tRC=35"}, 0, "not adequate: shear, punching",
         "punching 1.80"},
        // The strap's 23 top bars of 12 mm need more than two layers in 30 cm:
        // the old schedule counted only the stresses and called this adequate.
        {"strap, 12 mm bars", "strap", {}, 0, "not adequate: bar fit (strap top bars)",
         "bars per layer, strap top bars"},
        {"combined, defaults", "combined", {}, 0, "adequate", "one-way shear, along L 0.73"},
        {"combined, heavy column 2", "combined", {"t1=20", "b1=20", "tRC=50", "P2=250"}, 0,
         "not adequate: shear (along L), punching (column 1, column 2), bar spacing (bottom bars along L, beam under "
         "column 1, beam under column 2)",
         "bar spacing, beam under column 1"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        static const DesignRegistry designs = builtin_designs();
        const DesignAdapter& design = *designs.find(c.design);
        const RowRun run = run_row(design, row_texts(design, c.changes), c.bar_position);
        ASSERT_TRUE(run.completed) << run.outcome;
        EXPECT_EQ(run.verdict, c.verdict);
        EXPECT_EQ(run.adequate, std::string(c.verdict) == "adequate");
        EXPECT_EQ(run.governing.rfind(c.governing, 0), 0u) << run.governing;

        const Sheet sheet = design.sheet({"F1", run.inputs, c.bar_position, run.outcome, run.corrections, run.rules});
        ASSERT_TRUE(sheet.summary);
        const std::string& page_one = sheet.summary->verdict;
        const std::size_t colon = std::min(page_one.find(':'), page_one.size());
        EXPECT_EQ(lower_ascii(page_one.substr(0, colon)) + page_one.substr(colon), run.verdict);
        const auto governing = std::find_if(sheet.summary->checks.begin(), sheet.summary->checks.end(),
                                            [](const SummaryCheck& row) { return row.governing; });
        ASSERT_NE(governing, sheet.summary->checks.end());
        // A check with no ratio to print (bars that overlap) is named alone.
        const bool has_ratio = governing->ratio != "\u2014";
        EXPECT_EQ(run.governing, has_ratio ? governing->name + " " + governing->ratio : governing->name);
    }
}

}  // namespace
}  // namespace footing::cli
