/*
 * Builds a fresh copy of the default strap input, which every strap test takes as its starting
 * point and then changes field by field.
 */
#pragma once
// The strap-footing screen's default texts, as read into the design's input.
#include "core/strap_footing.h"

namespace footing::test {

inline StrapFootingInput default_strap_input() {
    StrapFootingInput in;
    in.P1 = 70;
    in.t1 = 70;
    in.b1 = 30;
    in.P2 = 90;
    in.t2 = 90;
    in.b2 = 30;
    in.fy = 3600;
    in.fy_stirrups = 2800;
    in.qall = 1.5;
    in.fcu = 250;
    in.spacing = 6;
    in.strap_thickness = 120;
    in.strap_width = 30;
    in.footing1_thickness = 60;
    in.footing2_thickness = 60;
    in.pc_extension = 30;
    in.eccentricity = 100;
    in.cover = 5;
    in.stirrups_per_metre = 6;
    in.stirrup_diameter = 8;
    in.stirrup_branches = 2;
    return in;
}

}  // namespace footing::test
