#pragma once
// What a caller tells a sheet builder beyond the input and the outcome: the
// rule set the design ran under and the runs corrected before this one (the
// batch's correction loop and a screen both pass them).
//
//   SheetContext context;
//   context.rule_set = RuleSet::Ecp2007;
//   context.history = {DepthNotAdequate{DepthSection::Footing, 2.07, 25, 30}};
//   Sheet sheet = axial_footing_sheet(input, outcome, 0, context);
#include <variant>
#include <vector>

#include "core/combined_footing.h"
#include "core/design_stop.h"
#include "core/rules.h"

namespace footing {

// A stop the design corrected itself before running again: a depth check
// with the raised thickness, or the combined footing's PC projection past ex.
using DesignCorrection = std::variant<DepthNotAdequate, PcExtensionPastEx>;

struct SheetContext {
    RuleSet rule_set = RuleSet::Classic;   // the set the design ran under
    std::vector<DesignCorrection> history;  // oldest first
    // Page 1 of a completed run alone (its verdict and checks; title, inputs
    // and corrections as ever): a screen shows the verdict at each press and
    // builds the steps and the drawing only when the sheet is opened.
    bool page_one_only = false;
};

}  // namespace footing
