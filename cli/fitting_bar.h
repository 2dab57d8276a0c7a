#pragma once
// "--bar auto": a row designed with the smallest catalogue bar whose bars
// can be placed (no "bar spacing" or "bar fit" failure). Every bar box of the
// row takes that bar, as the batch shows one bar per row. A row no bar fits
// keeps its run with the smallest bar, failing as it would with that bar.
#include <string>
#include <vector>

#include "cli/correction_loop.h"

namespace footing::cli {

struct FittingBarRun {
    RowRun run;
    int position = 0;  // 0..5 in the bar catalogue
    // Why the bar was taken over a smaller one: "Ø16: Ø12 fails bar spacing";
    // empty when the smallest bar fits or none does.
    std::string reason;
};

// Whether a completed run fails only for want of room for its bars, in part.
bool fails_bar_placing(const RowRun& run);

FittingBarRun run_row_fitting_bar(const DesignAdapter& design, const std::vector<std::string>& inputs, RuleSet rules);

}  // namespace footing::cli
