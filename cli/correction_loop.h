#pragma once
// A row designed as a user designs on the screen: press "design"; when the
// screen writes a correction back into a box (a thickness raised by 5 cm),
// press again, until the design completes or stops without a correction.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/design_adapter.h"

namespace footing::cli {

// Enough for any real raise sequence (a 5 cm step per press); a design still
// asking for corrections after this many presses is reported, not followed.
inline constexpr int kPressLimit = 100;

inline constexpr const char* kCompleted = "completed";

struct RowRun {
    std::vector<std::string> inputs;  // the cell texts as finally used, corrections applied
    bool completed = false;
    std::string outcome;              // "completed", or the message the screen shows
    std::string corrections;          // "tRC 60 -> 70; t1 40 -> 45": first and last text per box
    std::vector<std::string> cells;   // the schedule cells, one per DesignAdapter::results
    std::vector<std::optional<double>> numbers;  // the schedule's numbers (PressOutcome::numbers)
    int presses = 0;
    bool adequate = false;            // completed, and every check holds
    std::string verdict;              // the schedule's verdict cell; empty: from `adequate`
    std::string governing;            // the highest-ratio check, "punching 0.87"
    std::string current_code;         // a classic row under the current code: "adequate", "not adequate: shear"
    bool current_code_adequate = true;
    std::vector<CheckKind> unplaced_bars;  // the bar-placing checks that fail, by kind
    std::vector<DesignCorrection> history;  // the stops the presses corrected, oldest first
    RuleSet rules = RuleSet::Classic;  // the rules every press ran under
    std::string bar_reason;            // why "--bar auto" took a larger bar: "Ø16: Ø12 fails bar spacing"
};

// The inputs that break their rule: "Mw: must be greater than 0; cover: must be 0 or more";
// with every sign kept, the values outside their plausible range, which drove the
// design's numbers out of bounds ("Pw: 1e308 t is beyond what the design can compute; ...").
std::string broken_rules(const DesignAdapter& design, const std::vector<std::string>& inputs);

// Every press under `rules`.
RowRun run_row(const DesignAdapter& design, std::vector<std::string> inputs, int bar_position, RuleSet rules,
               int press_limit = kPressLimit);

// Under the classic rules.
inline RowRun run_row(const DesignAdapter& design, std::vector<std::string> inputs, int bar_position,
                      int press_limit = kPressLimit) {
    return run_row(design, std::move(inputs), bar_position, RuleSet::Classic, press_limit);
}

}  // namespace footing::cli
