#pragma once
// The five designs' worked examples (the screens' default boxes) and their
// drawings, for the drawing tests and the picture tool.
#include <string>
#include <vector>

#include "drawing/footing_drawings.h"

namespace footing::test {

inline AxialFootingInput axial_example() {
    AxialFootingInput in;
    in.Pw = 100, in.t = 60, in.b = 30, in.fcu = 250, in.fy = 3600;
    in.qall = 1.25, in.t1 = 40, in.tRC = 60, in.cover = 5;
    return in;
}

inline MomentFootingInput moment_example() {
    MomentFootingInput in;
    in.Mw = 10, in.Pw = 100, in.t = 60, in.b = 30, in.fcu = 250, in.fy = 3600;
    in.qall = 1.25, in.t1 = 40, in.tRC = 60, in.cover = 5;
    return in;
}

inline StrapFootingInput strap_example() {
    StrapFootingInput in;
    in.P1 = 70, in.t1 = 70, in.b1 = 30, in.P2 = 90, in.t2 = 90, in.b2 = 30;
    in.fy = 3600, in.fy_stirrups = 2800, in.qall = 1.5, in.fcu = 250, in.spacing = 6;
    in.strap_thickness = 120, in.strap_width = 30, in.footing1_thickness = 60, in.footing2_thickness = 60;
    in.pc_extension = 30, in.eccentricity = 100, in.cover = 5;
    in.stirrups_per_metre = 6, in.stirrup_diameter = 8, in.stirrup_branches = 2;
    return in;
}

inline CombinedFootingInput combined_example() {
    CombinedFootingInput in;
    in.P1 = 80, in.t1 = 50, in.b1 = 30, in.P2 = 160, in.t2 = 75, in.b2 = 30;
    in.fy = 3600, in.qall = 1.137, in.fcu = 250, in.spacing = 4;
    in.tRC = 65, in.pc_extension = 40, in.ex = 50, in.cover = 5;
    return in;
}

struct NamedDrawing {
    std::string name;
    Drawing drawing;
};

// Every design's worked example drawn with the bar at `position`.
inline std::vector<NamedDrawing> example_drawings(int position = 0) {
    return {
        {"axial", draw_axial_footing(axial_example(), design_axial_footing(axial_example()), position)},
        {"uniform", draw_uniform_stress_footing(moment_example(), design_uniform_stress_footing(moment_example()),
                                                position)},
        {"nonuniform", draw_nonuniform_stress_footing(
                           moment_example(), design_nonuniform_stress_footing(moment_example()), position)},
        {"strap", draw_strap_footing(strap_example(), design_strap_footing(strap_example()), position)},
        {"combined",
         draw_combined_footing(combined_example(), design_combined_footing(combined_example()), position)},
    };
}

// Runs away from the worked examples, drawn to be looked at: a circular
// column, a huge and a tiny footing, a long strap with footings of two
// thicknesses, a combined footing flush with column 1.
inline std::vector<NamedDrawing> variant_drawings() {
    AxialFootingInput circular = axial_example();
    circular.circular = true;
    circular.Pw = 5000, circular.tRC = 250;
    MomentFootingInput tiny = moment_example();
    tiny.Pw = 1, tiny.Mw = 0.1, tiny.qall = 50, tiny.t1 = 5;
    MomentFootingInput moment = moment_example();
    moment.Mw = 60;
    StrapFootingInput strap = strap_example();
    strap.spacing = 14, strap.strap_thickness = 200, strap.footing2_thickness = 80;
    CombinedFootingInput flush = combined_example();
    flush.ex = 0;
    return {
        {"axial-circular-huge", draw_axial_footing(circular, design_axial_footing(circular), 5)},
        {"uniform-tiny", draw_uniform_stress_footing(tiny, design_uniform_stress_footing(tiny), 0)},
        {"uniform-large-moment", draw_uniform_stress_footing(moment, design_uniform_stress_footing(moment), 2)},
        {"strap-long", draw_strap_footing(strap, design_strap_footing(strap), 3)},
        {"combined-flush", draw_combined_footing(flush, design_combined_footing(flush), 1)},
    };
}

}  // namespace footing::test
