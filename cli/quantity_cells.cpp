/*
 * Formats the three quantities for the screen: volumes rounded to 3 places as plain numbers, steel
 * to 2 places and padded; no quantities gives three empty texts.
 */
#include "cli/quantity_cells.h"

#include "core/numbers.h"
#include "display/number_texts.h"

namespace footing::cli {

std::vector<std::string> quantity_texts(const std::optional<FootingQuantities>& quantities) {
    if (!quantities) return {"", "", ""};
    return {PlainNumber(RoundEven(quantities->pc_volume, 3)) + "  m3 of pc",
            PlainNumber(RoundEven(quantities->rc_volume, 3)) + "  m3 of Rc",
            PaddedNumber(RoundEven(quantities->steel_weight, 2)) + "  Kg steel"};
}

}  // namespace footing::cli
