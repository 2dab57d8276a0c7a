#pragma once
// Whether a completed design holds, and which check governs: the schedule's
// verdict and governing columns and the batch's exit code, decided from the
// same list of checks the sheet's page 1 states (core/design_checks.h), in
// the same words (display/check_texts.h).
#include <optional>
#include <string>

#include <vector>

#include "cli/design_adapter.h"
#include "core/design_checks.h"

namespace footing::cli {

struct RowVerdict {
    bool adequate = true;
    std::string verdict;       // "adequate", "not adequate: shear, punching"
    std::string governing;     // the highest-ratio check, "punching 0.87"; empty without checks
    std::string current_code;  // the current code's verdict on a classic design; empty otherwise
    bool current_code_adequate = true;
    std::vector<CheckKind> unplaced_bars = {};  // the bar-placing checks that fail (spacing, layers)
};

RowVerdict row_verdict(const DesignChecks& checks);


// The current code's verdict on the row's design: "adequate" or "not
// adequate: shear, ductility".
void add_current_code(RowVerdict& verdict, const DesignChecks& current_code_checks);

// A row under `rules`: under the classic rules, the current code's verdict
// on the same design too, from `current_code()` (its checks, made only then).
template <class CurrentCodeChecks>
RowVerdict row_verdict(const DesignChecks& checks, RuleSet rules, CurrentCodeChecks current_code) {
    RowVerdict verdict = row_verdict(checks);
    if (rules == RuleSet::Classic) add_current_code(verdict, current_code());
    return verdict;
}

// A press that completed: the screen's texts, the schedule's numbers and the verdict of its checks.
PressOutcome completed_press(std::vector<std::string> cells, std::vector<std::optional<double>> numbers,
                             RowVerdict verdict);

}  // namespace footing::cli
