#pragma once
// The sheet's table of typed inputs, read from the design's input table:
// each field's symbol, the sheet's words for it, its value and its unit.
#include <string>
#include <string_view>
#include <vector>

#include "core/input_table.h"
#include "sheet/sheet.h"
#include "sheet/sheet_text.h"

namespace footing {

// A unit as the sheet prints it: a square is a superscript (kg/cm2 → kg/cm²).
std::string sheet_unit(std::string_view unit);

// One row per field in the table's order; a field without words of its own
// joins the row above, symbols and values both ("t × b", "60 × 30"). A tick
// box reads "yes" or "no".
template <class Input>
std::vector<InputRow> input_rows(InputTable<Input> table, const Input& in) {
    std::vector<InputRow> rows;
    for (const InputField<Input>& field : table) {
        const std::string value =
            field.flag ? std::string(in.*field.flag ? "yes" : "no") : ShortNumber(in.*field.number);
        if (field.meaning.empty() && !rows.empty()) {
            rows.back().symbol += " × " + std::string(field.symbol);
            rows.back().value += " × " + value;
            continue;
        }
        rows.push_back({std::string(field.symbol), std::string(field.meaning), value, sheet_unit(field.unit)});
    }
    return rows;
}

}  // namespace footing
