#pragma once
// Whether a completed design holds, and which check governs: the one place
// the schedule's verdict and governing columns and the batch's exit code are
// decided. Today from the safe flags of each result; a failing check makes
// the footing not adequate (dowels that carry the bearing do not).
#include <string>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace footing::cli {

struct RowVerdict {
    bool adequate = true;
    std::string governing;  // the first failing check; empty when every check holds
};

RowVerdict row_verdict(const AxialFootingResult& r);
RowVerdict row_verdict(const MomentFootingResult& r);
RowVerdict row_verdict(const StrapFootingResult& r);
RowVerdict row_verdict(const CombinedFootingResult& r);

}  // namespace footing::cli
