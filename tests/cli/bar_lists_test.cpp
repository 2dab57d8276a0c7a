/*
 * Checks the bar lists that designs build against their schedules and against the dowel rules. The
 * first test sweeps every catalogue design through both rule sets, three input scales and six bar
 * positions, runs each row, and requires the list's rounded steel weight to print as the
 * schedule's steel_weight number, every expected member to hold weighed bars, and marks to count
 * 1, 2, 3 in row order. The other two tests design one axial footing and one strap footing by hand
 * and check that dowel rows are listed against column 1 yet left out of the weight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "scaled_inputs.h"
#include "cli/correction_loop.h"
#include "cli/input_cells.h"
#include "core/bar_list.h"
#include "core/design_inputs.h"
#include "core/design_checks.h"
#include "display/number_texts.h"
#include "../core/strap_defaults.h"

namespace footing::cli {
namespace {

// Every member whose bars a design's list must hold.
std::vector<BarMember> members_of(DesignKind design) {
    using M = BarMember;
    // Any kind other than strap and combined falls to the default, so its list only has to hold
    // footing bars.
    switch (design) {
        case DesignKind::Strap: return {M::Footing1, M::Footing2, M::StrapBeam};
        case DesignKind::Combined: return {M::Footing, M::Beam1, M::Beam2};
        default: return {M::Footing};
    }
}

using testing::scaled_inputs;

// Returns the matching column's own number, which indexes run.numbers; counting Number columns
// matters only when steel_weight is missing: the failure is recorded and that count is returned,
// which the caller still checks against run.numbers before indexing.
std::size_t steel_weight_number(const DesignAdapter& design) {
    std::size_t number = 0;
    for (const ScheduleColumn& column : design.schedule) {
        if (column.name == "steel_weight") return column.number;
        if (column.kind == CellKind::Number) ++number;
    }
    ADD_FAILURE() << design.name << " has no steel_weight column";
    return number;
}

// Rows that do not complete are skipped, so the floor of more than 100 compared rows at the end
// keeps a sweep that skips nearly everything from passing.
TEST(BarLists, TheListsWeightIsTheSchedulesSteelWeightAndEveryMemberHasBars) {
    int compared = 0;
    for (const DesignEntry& entry : design_catalogue()) {
        const DesignAdapter& design = design_adapter(entry.kind);
        ASSERT_TRUE(design.bar_list) << design.name;
        const std::size_t weight = steel_weight_number(design);
        // Two rule sets, three scales and six bar positions give 36 runs per design.
        for (RuleSet rules : {RuleSet::Classic, RuleSet::Ecp2007})
            for (double scale : {0.6, 1.0, 1.5})
                for (int bar = 0; bar < 6; ++bar) {
                    const RowRun run = run_row(design, scaled_inputs(design, scale), bar, rules);
                    if (!run.completed) continue;
                    const std::optional<BarList> list =
                        design.bar_list({.inputs = run.inputs, .bar_position = bar, .rules = rules});
                    const std::string where = design.name + " x" + PlainNumber(scale) + " bar " +
                                              std::to_string(bar);
                    ASSERT_LT(weight, run.numbers.size()) << where;
                    // A list must exist exactly when the schedule shows a weight: both present or
                    // both absent.
                    ASSERT_EQ(list.has_value(), run.numbers[weight].has_value()) << where;
                    if (!list) continue;
                    ++compared;
                    // Both sides are compared as printed text, the list's weight after RoundEven
                    // to two places, so an unrounded 123.456 from the list has to print like the
                    // schedule's 123.46.
                    EXPECT_EQ(PlainNumber(RoundEven(list->steel_weight(), 2)), PlainNumber(*run.numbers[weight]))
                        << where;
                    // Each member needs at least one row that is weighed and has a positive count
                    // and weight.
                    for (BarMember member : members_of(entry.kind))
                        EXPECT_TRUE(std::any_of(list->rows.begin(), list->rows.end(), [&](const BarRow& row) {
                            return row.member == member && row.weighed && row.count > 0 && row.weight > 0;
                        })) << where << ": member " << static_cast<int>(member);
                    // Marks must run from 1 without gaps: the k-th row carries mark k + 1.
                    for (std::size_t k = 0; k < list->rows.size(); ++k)
                        EXPECT_EQ(list->rows[k].mark, static_cast<int>(k) + 1) << where;
                }
    }
    EXPECT_GT(compared, 100);
}

// Dowels are listed with their column but never weighed.
TEST(BarLists, DowelsAreListedButNotWeighed) {
    AxialFootingInput in;
    in.Pw = 400;
    in.t = 25;
    in.b = 25;
    in.fcu = 200;
    in.fy = 3600;
    in.qall = 2.5;
    in.t1 = 30;
    in.tRC = 60;
    in.cover = 5;
    const AxialFootingOutcome outcome = design_axial_footing(in, classic_rules());
    const auto* r = std::get_if<AxialFootingResult>(&outcome);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->bearing.safe) << "the fixture needs a bearing that asks for dowels";
    const std::optional<BarList> list = axial_footing_bar_list(*r, 1, classic_rules());
    ASSERT_TRUE(list);
    const auto dowel = std::find_if(list->rows.begin(), list->rows.end(),
                                    [](const BarRow& row) { return row.shape == BarShape::Dowel; });
    ASSERT_NE(dowel, list->rows.end());
    EXPECT_EQ(dowel->member, BarMember::Column1);
    EXPECT_FALSE(dowel->weighed);
    // The dowel carries a weight of its own even though that weight stays out of the list's total.
    EXPECT_GT(dowel->weight, 0);
    // The total equals the chosen bar's W, so the dowel weight is not added to it.
    EXPECT_EQ(list->steel_weight(), axial_bar_choice(*r, 1)->W);
}

// The strap's column dowels the current code asks for (its sheet details them) are listed
// with their column, in the footing's bar, and not weighed.
TEST(BarLists, StrapColumnDowelsAreListedWhereTheRulesCheckTheSeats) {
    // Rules are held by reference; column1_dowels says whether this rule set must produce exactly
    // one dowel row.
    struct Case {
        const char* name;
        const Rules& rules;
        bool column1_dowels;
    };
    // Columns 30 x 30 on 40 cm footings: column 1 bears on its own area and needs dowels
    // under the current code; column 2 bears without. The classic rules check neither seat.
    for (const Case& c : {Case{"ECP 203-2007", ecp2007_rules(), true}, Case{"classic", classic_rules(), false}}) {
        SCOPED_TRACE(c.name);
        StrapFootingInput in = test::default_strap_input();
        // Both columns are set to 30 x 30 and both footings to 40 thick, as the comment above
        // describes.
        in.t1 = in.b1 = in.t2 = in.b2 = 30;
        in.footing1_thickness = in.footing2_thickness = 40;
        const StrapFootingOutcome outcome = design_strap_footing(in, c.rules);
        const auto* r = std::get_if<StrapFootingResult>(&outcome);
        ASSERT_NE(r, nullptr);
        const std::optional<BarList> list = strap_footing_bar_list(in, *r, 1, 0, 0, c.rules);
        ASSERT_TRUE(list);
        std::vector<BarRow> dowels;
        std::copy_if(list->rows.begin(), list->rows.end(), std::back_inserter(dowels),
                     [](const BarRow& row) { return row.shape == BarShape::Dowel; });
        // One dowel row under the current code, none under the classic rules.
        ASSERT_EQ(dowels.size(), c.column1_dowels ? 1u : 0u);
        if (!c.column1_dowels) continue;
        // The dowels detailed for column 1's bearing at strip 1's depth are what the sheet shows;
        // the listed row must match their count.
        const std::optional<DowelBars> detailed =
            isolated_dowel_bars(c.rules, r->columns->bearing1, r->footings.strip1.d, 1);
        ASSERT_TRUE(detailed);
        EXPECT_EQ(dowels[0].member, BarMember::Column1);
        EXPECT_EQ(dowels[0].position, 1);
        EXPECT_EQ(dowels[0].count, detailed->count);
        EXPECT_FALSE(dowels[0].weighed);
        // The total is the sum of the three weighed members only, so column 1's dowels add nothing
        // to it.
        EXPECT_EQ(list->steel_weight(), list->steel_weight(BarMember::Footing1) +
                                            list->steel_weight(BarMember::Footing2) +
                                            list->steel_weight(BarMember::StrapBeam));
    }
}

}  // namespace
}  // namespace footing::cli
