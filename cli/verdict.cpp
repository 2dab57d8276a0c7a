/*
 * Turns a design's list of checks into a schedule row's verdict fields. check_verdict decides
 * adequacy once, and the display texts give the verdict and governing cells. The failing
 * bar-placing kinds are listed too. add_current_code fills the current-code fields from a second
 * check list, and completed_press moves a finished RowVerdict, with the row's cells and numbers,
 * into a PressOutcome.
 */
#include "cli/verdict.h"

#include <algorithm>
#include <utility>

#include "display/check_texts.h"

namespace footing::cli {

RowVerdict row_verdict(const DesignChecks& checks) {
    const CheckVerdict verdict = check_verdict(checks);
    RowVerdict row{verdict.adequate, verdict_cell(checks, verdict), governing_cell(checks, verdict), {}};
    // Spacing comes before layers, each at most once however many of its checks fail; e.g. two
    // failing spacing checks and passing layer checks give {BarSpacing}.
    for (CheckKind placing : {CheckKind::BarSpacing, CheckKind::BarLayers})
        if (std::any_of(checks.begin(), checks.end(),
                        [&](const DesignCheck& c) { return c.kind == placing && !c.holds(); }))
            row.unplaced_bars.push_back(placing);
    return row;
}

void add_current_code(RowVerdict& row, const DesignChecks& checks) {
    const CheckVerdict verdict = check_verdict(checks);
    // This verdict comes from the current code's checks, not the row's own, so
    // current_code_adequate can differ from adequate.
    row.current_code = current_code_verdict(checks, verdict);
    row.current_code_adequate = verdict.adequate;
}

PressOutcome completed_press(std::vector<std::string> cells, std::vector<std::optional<double>> numbers,
                             RowVerdict verdict) {
    // The verdict is taken by value, so each of its fields is moved into the press after
    // construction rather than copied.
    PressOutcome press{true, {}, {}, std::move(cells), std::move(numbers)};
    press.adequate = verdict.adequate;
    press.verdict = std::move(verdict.verdict);
    press.governing = std::move(verdict.governing);
    press.current_code = std::move(verdict.current_code);
    press.current_code_adequate = verdict.current_code_adequate;
    press.unplaced_bars = std::move(verdict.unplaced_bars);
    return press;
}

}  // namespace footing::cli
