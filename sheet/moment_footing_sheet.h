#pragma once
// The calculation sheets of the isolated footings under a load and a
// moment: uniform soil stress (the footing placed on the line of the
// resultant) and non-uniform stress (the footing centred under the column).
// One builder, each design with its own plan and pressure sections; the
// depth, checks, mesh and volumes are shared. A stopped run shows the steps
// reached and why it stopped.
#include "core/moment_footing.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing {

// `bar_position` (0..5) picks the bar the mesh is shown in.
// `context` gives the rule set and the runs corrected before this one; the
// overloads without it (plain function pointers of one type) take none.
Sheet uniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                   int bar_position, const SheetContext& context);
Sheet uniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                   int bar_position);
Sheet nonuniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                      int bar_position, const SheetContext& context);
Sheet nonuniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                      int bar_position);

}  // namespace footing
