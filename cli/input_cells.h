#pragma once
// A design's input table as the batch uses it: the table's rows as input
// columns, a row's cells read into the input record member by member, and a
// box found by the member it sets. The cells are in the table's order (the
// column map puts them there by name).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/design_adapter.h"
#include "cli/io/flag_text.h"
#include "core/input_table.h"
#include "core/numbers.h"
#include "display/input_captions.h"

namespace footing::cli {

template <class Input>
std::vector<InputColumn> input_columns(InputTable<Input> table) {
    std::vector<InputColumn> columns;
    for (const InputField<Input>& row : table)
        columns.push_back({std::string(row.column), std::string(row.default_text),
                           row.rule == FieldRule::Flag ? ColumnKind::Flag : ColumnKind::Number, std::string(row.unit),
                           std::string(row.symbol), std::string(caption_of(row).accessible_name), row.rule,
                           row.plausible, row.since, std::string(row.default_for_older_files())});
    return columns;
}

// The record as the screen fills it from its boxes; a number cell is already
// checked and written with a decimal point, so the screen's reading takes it whole.
template <class Input>
Input read_record(InputTable<Input> table, const std::vector<std::string>& cells) {
    Input in;
    for (std::size_t k = 0; k < table.size() && k < cells.size(); ++k) {
        if (table[k].flag) table[k].set(in, read_flag(cells[k]).value_or(false));
        else table[k].set(in, read_number(cells[k]));
    }
    return in;
}

// The position of the box that sets `field`.
template <class Input>
std::size_t column_of(InputTable<Input> table, std::string_view field) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].field == field) return k;
    return table.size();
}

}  // namespace footing::cli
