#pragma once
// One drawing per design, built from a completed run (never from what a
// screen's boxes hold now): plan and section to scale with dimensions,
// levels and bar marks. A stopped run draws nothing (an empty Drawing).
//
// Isolated footings: plan (PC, RC, column, both bar directions) and the
// section along L. Strap: plan of both footings and the strap, section along
// the strap. Combined: plan with the transverse beams' strips and the
// longitudinal section.
#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"
#include "drawing/drawing.h"

namespace footing {

// `bar_position` (0..5 of BarCatalogue) is the bar of the marks.
Drawing draw_axial_footing(const AxialFootingInput& in, const AxialFootingResult& r, int bar_position);
Drawing draw_axial_footing(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position);

// The uniform-stress footing stands off the column (the plan dimensions the
// two projections); the non-uniform one is centred under it.
Drawing draw_uniform_stress_footing(const MomentFootingInput& in, const MomentFootingResult& r, int bar_position);
Drawing draw_uniform_stress_footing(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                    int bar_position);
Drawing draw_nonuniform_stress_footing(const MomentFootingInput& in, const MomentFootingResult& r,
                                       int bar_position);
Drawing draw_nonuniform_stress_footing(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                       int bar_position);

// The catalogue position of each of the strap screen's bar boxes.
struct StrapDrawingBars {
    int footing1 = 0;
    int footing2 = 0;
    int strap = 0;
    int bent = 0;
};

Drawing draw_strap_footing(const StrapFootingInput& in, const StrapFootingResult& r, const StrapDrawingBars& bars);
Drawing draw_strap_footing(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position);

Drawing draw_combined_footing(const CombinedFootingInput& in, const CombinedFootingResult& r, int bar_position);
Drawing draw_combined_footing(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome,
                              int bar_position);

}  // namespace footing
