#pragma once
// The texts of the isolated footings under a load and a moment (Form12,
// Form13): the isolated footing's texts with the two projections along L
// as the sketch shows them.
#include "core/moment_footing.h"
#include "display/isolated_footing_texts.h"

namespace footing {

// The long projection to 2 decimals; the short one as the rest of the
// length beside the column, taken from the rounded long one, so the two
// shown add up to L - t/100.
IsolatedFootingTexts moment_footing_texts(const MomentFootingInput& in, const MomentFootingResult& r);

}  // namespace footing
