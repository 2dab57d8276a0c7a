#pragma once
// The words of a column's dowels as bars (core/dowel_bars.h).
#include <optional>
#include <string>

#include "core/dowel_bars.h"

namespace footing {

// "8 Ø16".
std::string dowel_bars_text(const DowelBars& bars);
// "8 Ø16, 55 cm into the footing, 64 cm above it".
std::string dowel_bars_in_place_text(const DowelBars& bars);
// The schedule's cell: "8 Ø16", empty when the column needs no dowels.
std::string dowel_cell(const std::optional<DowelBars>& bars);

}  // namespace footing
