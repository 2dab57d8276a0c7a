#pragma once
// The calculation sheet of a strap-footing run: the soil reactions, each
// footing's plan (PC and RC) and its 1 m strip, the strap beam in bending and
// in shear, its stirrups and bent bars, then the bars for the chosen
// diameters. A stopped run shows the steps it reached and why it stopped.
#include "core/strap_footing.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing {

// The catalogue position (0..5) picked in each of the screen's four bar boxes.
struct StrapBarPositions {
    int footing1 = 0;
    int footing2 = 0;
    int strap = 0;
    int bent = 0;
};

// `context`: the rule set and the runs corrected before this one.
Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome,
                          const StrapBarPositions& bars, const SheetContext& context);
Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome,
                          const StrapBarPositions& bars);

// Every bar box at the same position, as the batch's single bar choice.
Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position,
                          const SheetContext& context);
Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position);

}  // namespace footing
