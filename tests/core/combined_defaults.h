#pragma once
// The combined-footing screen's default texts, as read into the design's
// input, and the same footing with one change made to it.
#include <functional>

#include "core/combined_footing.h"

namespace footing::test::combined {

inline CombinedFootingInput defaults() {
    CombinedFootingInput in;
    in.P1 = 80, in.t1 = 50, in.b1 = 30, in.P2 = 160, in.t2 = 75, in.b2 = 30;
    in.fy = 3600, in.qall = 1.137, in.fcu = 250, in.spacing = 4, in.tRC = 65;
    in.pc_extension = 40, in.ex = 50, in.cover = 5;
    return in;
}

inline CombinedFootingInput with(const std::function<void(CombinedFootingInput&)>& change) {
    CombinedFootingInput in = defaults();
    change(in);
    return in;
}

}  // namespace footing::test::combined
