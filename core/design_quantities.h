#pragma once
// Concrete volumes and the steel weight of the chosen bars for the strap and
// combined footings (the isolated footings carry theirs in their results).
// The steel is the weighed rows of the run's bar list (core/bar_list.h).
#include <optional>

#include "core/combined_footing.h"
#include "core/rules.h"
#include "core/strap_footing.h"

namespace footing {

struct StrapQuantities {
    double pc1 = 0, rc1 = 0;     // m³, footing 1: PC L1·B1·t1, RC L·B·t
    double pc2 = 0, rc2 = 0;     // m³, footing 2
    double strap_length = 0;     // m, clear between the footings: S − L2/2 − (L1 − t1/200)
    double strap = 0;            // m³, bs·ts over that length
    double steel1 = 0;           // kg, footing 1's mesh, both directions
    double steel2 = 0;           // kg, footing 2's mesh
    double strap_bars_length = 0;  // m, column 1's outer face to column 2's far face less the covers
    double strap_steel = 0;      // kg, top and bottom bars of the strap
};

// Nothing when a bar box's count is out of range. `rules` places the columns'
// dowels in the bar list; they are not weighed.
std::optional<StrapQuantities> strap_quantities(const StrapFootingInput& in, const StrapFootingResult& r, int footing1,
                                                int footing2, int strap, const Rules& rules = classic_rules());

struct CombinedQuantities {
    double pc = 0;          // m³, L1·B1·t1
    double rc = 0;          // m³, L·B·tRC
    double top = 0;         // kg, top bars along L over the width B
    double bottom = 0;      // kg, bottom bars along L over the width B
    double transverse = 0;  // kg, 12 mm bars across B over the length L
    double beams = 0;       // kg, both transverse beams' bars across B
    double steel = 0;       // kg, all of it
};

// `rules` places the columns' dowels in the bar list; they are not weighed.
std::optional<CombinedQuantities> combined_quantities(const CombinedFootingInput& in, const CombinedFootingResult& r,
                                                      int position, const Rules& rules = classic_rules());

}  // namespace footing
