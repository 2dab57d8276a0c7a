/*
 * Checks the result tables that map each design's run to screen texts and schedule columns.
 * expect_well_formed looks through a table's fields for duplicates and missing pieces.
 * expect_numbers_as_shown runs each built-in design on its defaults under both rule sets and six
 * bar positions, and checks that every scheduled number appears in the screen text it was taken
 * from.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "cli/result_columns.h"
#include "display/combined_footing_results.h"
#include "display/isolated_footing_results.h"
#include "display/number_texts.h"
#include "display/strap_footing_results.h"

namespace footing::cli {
namespace {

// Every design's table, the adapter it serves and the checks it must pass.
template <class Run>
void expect_well_formed(ResultTable<Run> table, const std::string& design) {
    // insert(...).second is false on a repeat, which is how a duplicate is caught.
    std::set<std::string_view> names, columns, labels;
    for (const ResultField<Run>& row : table) {
        const std::string where = design + ": " + std::string(row.name.empty() ? row.column : row.name);
        EXPECT_FALSE(row.meaning.empty()) << where;
        EXPECT_NE(row.value, nullptr) << where;
        // A field with neither a name nor a column would appear neither on screen nor in the
        // schedule.
        EXPECT_FALSE(row.name.empty() && row.column.empty()) << where << " is neither shown nor scheduled";
        if (!row.name.empty()) {
            EXPECT_TRUE(names.insert(row.name).second) << where << " named twice";
        }
        if (!row.column.empty()) {
            EXPECT_TRUE(columns.insert(row.column).second) << where << " scheduled twice";
        }
        if (!row.label.empty()) {
            EXPECT_TRUE(labels.insert(row.label).second) << where << ": " << row.label << " shows two outputs";
            EXPECT_FALSE(row.accessible_name.empty()) << where;
            EXPECT_NE(row.text, nullptr) << where << ": " << row.label << " would never show it";
        }
        // A verdict or a text is read from the row's own screen text.
        if (row.cell != ResultCell::Number) {
            EXPECT_FALSE(row.name.empty()) << where;
        }
        if (row.cell == ResultCell::Number && !row.column.empty() && row.precision == kAllDigits) {
            EXPECT_NE(row.unit, "kg") << where << ": a weight is shown to 2 decimals";
        }
    }
}

TEST(ResultTables, NamesColumnsAndLabelsAppearOnce) {
    expect_well_formed(axial_footing_results(), "axial");
    expect_well_formed(moment_footing_results(), "moment");
    expect_well_formed(strap_footing_results(), "strap");
    expect_well_formed(combined_footing_results(), "combined");
}

// The screen's default texts, in input-column order.
std::vector<std::string> default_inputs(const DesignAdapter& design) {
    std::vector<std::string> cells;
    for (const InputColumn& column : design.inputs) cells.push_back(column.default_text);
    return cells;
}

bool has_digit(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }

// Each number the schedule writes stands in the screen's text it comes from, in
// the digits the screen shows (a wrong precision shows other digits), and a
// text with a number always gives one.
template <class Run>
void expect_numbers_as_shown(ResultTable<Run> table, const std::string& name) {
    const DesignRegistry designs = builtin_designs();
    const DesignAdapter& design = *designs.find(name);
    // The design's results must equal the table's named fields, which lets the screen counter
    // below index run.cells.
    ASSERT_EQ(design.results, result_names(table)) << name;
    for (RuleSet rules : {RuleSet::Classic, RuleSet::Ecp2007})
        for (int bar = 0; bar < 6; ++bar) {
            const RowRun run = run_row(design, default_inputs(design), bar, rules);
            ASSERT_TRUE(run.completed) << name << ": " << run.outcome;
            // screen advances on every named field and indexes run.cells; number advances on every
            // scheduled number field and indexes run.numbers. A field may move one counter, both
            // or neither.
            std::size_t screen = 0, number = 0;
            for (const ResultField<Run>& row : table) {
                const bool scheduled_number = !row.column.empty() && row.cell == ResultCell::Number;
                if (scheduled_number) {
                    // Checked before indexing, so a short numbers list stops the test instead of
                    // reading past its end.
                    ASSERT_LT(number, run.numbers.size()) << name;
                }
                if (scheduled_number && !row.name.empty()) {
                    const std::string& text = run.cells[screen];
                    const std::optional<double> value = run.numbers[number];
                    const std::string where = name + " bar " + std::to_string(bar) + ": " + std::string(row.name);
                    // A text with any digit must yield a value, and one without digits must yield
                    // none.
                    EXPECT_EQ(value.has_value(), has_digit(text)) << where << " shows '" << text << "'";
                    if (value) {
                        EXPECT_TRUE(std::isfinite(*value)) << where;
                        const std::string plain = PlainNumber(*value);
                        const std::string padded = PaddedNumber(*value);
                        // Either the plain or the padded form of the value must occur within the
                        // screen text.
                        EXPECT_TRUE(text.find(plain) != std::string::npos || text.find(padded) != std::string::npos)
                            << where << ": '" << plain << "' is not in '" << text << "'";
                    }
                }
                if (scheduled_number) ++number;
                if (!row.name.empty()) ++screen;
            }
            // Every scheduled number must have been consumed, so the run carries no extra numbers.
            EXPECT_EQ(number, run.numbers.size()) << name;
        }
}

TEST(ResultTables, EveryScheduleNumberIsTheScreensNumber) {
    expect_numbers_as_shown(axial_footing_results(), "axial");
    expect_numbers_as_shown(moment_footing_results(), "moment-uniform");
    // The moment table serves both moment designs.
    expect_numbers_as_shown(moment_footing_results(), "moment-nonuniform");
    expect_numbers_as_shown(strap_footing_results(), "strap");
    expect_numbers_as_shown(combined_footing_results(), "combined");
}

}  // namespace
}  // namespace footing::cli
