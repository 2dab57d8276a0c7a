#pragma once
// The calculation sheet of the isolated footing under an axial load: the
// PC blinding on the allowable pressure, the RC slab inside it, bending,
// shear, punching and bearing, then the mesh in the chosen bar and the
// volumes. A stopped run shows the steps reached and why it stopped.
#include "core/axial_footing.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing {

// `bar_position` (0..5) picks the bar the mesh is shown in; `context` gives
// the rule set and the runs corrected before this one.
Sheet axial_footing_sheet(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position,
                          const SheetContext& context);
Sheet axial_footing_sheet(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position);

}  // namespace footing
