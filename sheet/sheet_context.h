#pragma once
// What a caller tells a sheet builder beyond the input and the outcome: the
// rule set the design ran under and the runs corrected before this one (the
// batch's correction loop and a screen both pass them).
//
//   SheetContext context;
//   context.history = {DepthNotAdequate{DepthSection::Footing, 2.07, 25, 30}};
//   Sheet sheet = axial_footing_sheet(input, outcome, 0, context);
#include <string>
#include <variant>
#include <vector>

#include "core/combined_footing.h"
#include "core/design_stop.h"

namespace footing {

// A stop the design corrected itself before running again: a depth check
// with the raised thickness, or the combined footing's PC projection past ex.
using DesignCorrection = std::variant<DepthNotAdequate, PcExtensionPastEx>;

struct SheetContext {
    std::string rule_set = "classic";
    std::vector<DesignCorrection> history;  // oldest first
};

}  // namespace footing
