#pragma once
// The combined footing's result table (see result_table.h), in the order of
// the screen's texts: the plans, the longitudinal and transverse-beam steel
// and bars, the checks, the overhangs, the section's bar marks, the
// quantities its sheet takes off and the dowels as bars.
#include <optional>

#include "core/combined_footing.h"
#include "core/design_quantities.h"
#include "display/combined_footing_texts.h"
#include "display/result_table.h"

namespace footing {

// What the combined footing's results are read from: the run, the bar the
// user picked and the quantities in that bar.
struct CombinedFootingRun {
    using Texts = CombinedFootingTexts;
    const CombinedFootingInput& in;
    const CombinedFootingResult& r;
    int bar_position = 0;
    const std::optional<CombinedQuantities>& quantities;
};

ResultTable<CombinedFootingRun> combined_footing_results();

}  // namespace footing
