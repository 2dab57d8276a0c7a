/*
 * Words a column's dowels as bars: count and diameter such as '8 Ø16', the same followed by the
 * lengths into and above the footing rounded to one decimal, or an empty cell when there are no
 * dowels.
 */
#include "display/dowel_texts.h"

#include "core/numbers.h"
#include "display/number_texts.h"

namespace footing {

std::string dowel_bars_text(const DowelBars& bars) {
    return PlainNumber(bars.count) + " Ø" + PlainNumber(bars.diameter);
}

std::string dowel_bars_in_place_text(const DowelBars& bars) {
    return dowel_bars_text(bars) + ", " + PlainNumber(RoundEven(bars.into_footing, 1)) + " cm into the footing, " +
           PlainNumber(RoundEven(bars.above_footing, 1)) + " cm above it";
}

std::string dowel_cell(const std::optional<DowelBars>& bars) { return bars ? dowel_bars_text(*bars) : std::string(); }

}  // namespace footing
