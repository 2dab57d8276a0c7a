#pragma once
// Whether a completed design holds, and which check governs: the schedule's
// verdict and governing columns and the batch's exit code, decided from the
// same list of checks the sheet's page 1 states (core/design_checks.h), in
// the same words (display/check_texts.h).
#include <string>

#include <vector>

#include "cli/design_adapter.h"
#include "core/design_checks.h"

namespace footing::cli {

struct RowVerdict {
    bool adequate = true;
    std::string verdict;    // "adequate", "not adequate: shear, punching"
    std::string governing;  // the highest-ratio check, "punching 0.87"; empty without checks
};

RowVerdict row_verdict(const DesignChecks& checks);

// A press that completed: the screen's texts and the verdict of its checks.
PressOutcome completed_press(std::vector<std::string> cells, RowVerdict verdict);

}  // namespace footing::cli
