#pragma once
// A small stand-in design with the shapes the batch meets in the real ones:
// number boxes with defaults, a tick box, a stop without a correction (the
// input check) and a depth check that raises the thickness by 5 cm for the
// next press. Its defaults need two raises (t 25 -> 30 -> 35).
//
//   pad side   = RoundUpTo5cm(sqrt(P / (10 q)))  m
//   thickness >= 10 * side + cover               cm
#include "cli/design_adapter.h"

namespace footing::cli::testing {

enum FakeColumn { kLoad, kSoil, kThickness, kCover, kRound };

inline constexpr const char* kFakeDepthMessage = "depth is not adequate";

DesignAdapter fake_pad_design();
// The same design handing over its sheet as a document instead of HTML.
DesignAdapter fake_pad_sheet_design();

}  // namespace footing::cli::testing
