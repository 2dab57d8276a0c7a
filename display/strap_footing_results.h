#pragma once
// The strap footing's result table (see result_table.h), in the order of the
// screen's texts: each footing's plan, steel, bars and shear verdict, the
// strap beam's, then the quantities its sheet takes off.
#include <optional>

#include "core/design_quantities.h"
#include "core/strap_footing.h"
#include "display/result_table.h"
#include "display/strap_footing_texts.h"

namespace footing {

// What Form14 shows of a run: the parts it reached (a stopped run shows what
// it completed before its message), each nothing where it did not.
struct StrapScreenTexts {
    const StrapFootingsTexts* footings = nullptr;
    const StrapBeamTexts* beam = nullptr;
    const StrapShearTexts* shear = nullptr;
};

// What the strap footing's results are read from: the run, the bar the user
// picked (for both footings and the strap) and the quantities in that bar.
struct StrapFootingRun {
    using Texts = StrapScreenTexts;
    const StrapFootingInput& in;
    const StrapFootingResult& r;
    int bar_position = 0;
    const std::optional<StrapQuantities>& quantities;
};

ResultTable<StrapFootingRun> strap_footing_results();

}  // namespace footing
