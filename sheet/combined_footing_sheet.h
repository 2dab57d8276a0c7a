#pragma once
// The calculation sheet of a combined-footing run: the inputs, the plan under
// the resultant, the soil pressure, the footing as a beam along its length,
// punching and bearing at both columns, the transverse beams and the bars,
// each step with its formula, the numbers put in and the record's result. A
// stopped run shows the steps it reached and why it stopped.
#include "core/combined_footing.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing {

// `bar_position` (0..5 in the bar catalogue) is the bar every bar box shows
// (the bars across B outside the beams are always 12 mm); `context` gives the
// rule set and the runs corrected before this one.
Sheet combined_footing_sheet(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome, int bar_position,
                             const SheetContext& context);
Sheet combined_footing_sheet(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome, int bar_position);

}  // namespace footing
