/*
 * Turns a unit ending in a lowercase letter and "2" into a superscript square; other units stay as
 * typed.
 */
#include "sheet/input_rows.h"

namespace footing {

std::string sheet_unit(std::string_view unit) {
    std::string text(unit);
    if (text.size() > 1 && text.back() == '2' && text[text.size() - 2] >= 'a' && text[text.size() - 2] <= 'z') {
        text.pop_back();
        text += "²";
    }
    return text;
}

}  // namespace footing
