/*
 * Implements "--bar auto" by designing a row with catalogue bars from smallest to largest until a
 * run completes with no placing failure. The reason text carries the failures of the bar just
 * below the chosen one.
 */
#include "cli/fitting_bar.h"

#include <cmath>
#include <string_view>

#include "core/bars.h"

namespace footing::cli {
namespace {

std::string bar_name(int position) {
    // The diameter in cm times ten, rounded: a 1.6 cm bar gives "Ø16".
    return "Ø" + std::to_string(std::lround(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm * 10));
}

// "bar spacing, bar fit": the placing checks that fail, in the verdict's words.
std::string placing_failures(const RowRun& run) {
    std::string named;
    for (CheckKind check : run.unplaced_bars)
        named += (named.empty() ? "" : ", ") + std::string(check == CheckKind::BarSpacing ? "bar spacing" : "bar fit");
    return named;
}

}  // namespace

bool fails_bar_placing(const RowRun& run) { return run.completed && !placing_failures(run).empty(); }

FittingBarRun run_row_fitting_bar(const DesignAdapter& design, const std::vector<std::string>& inputs, RuleSet rules) {
    FittingBarRun smallest{run_row(design, inputs, 0, rules), 0, {}};
    // A stopped run does not count as a placing failure, so it keeps the smallest bar and no
    // reason.
    if (!fails_bar_placing(smallest.run)) return smallest;
    std::string smaller_fails = placing_failures(smallest.run);
    for (int position = 1; position < static_cast<int>(BarCatalogue.size()); ++position) {
        RowRun run = run_row(design, inputs, position, rules);
        if (!fails_bar_placing(run))
            return {std::move(run), position, bar_name(position) + ": " + bar_name(position - 1) + " fails " + smaller_fails};
        smaller_fails = placing_failures(run);
    }
    // When every bar fails placing, the smallest bar's run is returned with position 0 and an
    // empty reason.
    return smallest;
}

}  // namespace footing::cli
