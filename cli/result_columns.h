#pragma once
// A design's result table (display/result_table.h) as the batch reads it:
// the screen texts' columns, the schedule's columns, and a completed run's
// numbers as the screen rounds them.
#include <optional>
#include <string>
#include <vector>

#include "cli/design_adapter.h"
#include "display/result_table.h"

namespace footing::cli {

// The names of the screen's texts, in the order the press writes them.
template <class Run>
std::vector<std::string> result_names(ResultTable<Run> table) {
    std::vector<std::string> names;
    for (const ResultField<Run>& row : table)
        if (!row.name.empty()) names.emplace_back(row.name);
    return names;
}

// The schedule's columns: a number from the press's numbers, a verdict or a
// text from the row's own screen text.
template <class Run>
std::vector<ScheduleColumn> result_schedule(ResultTable<Run> table) {
    std::vector<ScheduleColumn> columns;
    std::size_t screen = 0;
    std::size_t number = 0;
    for (const ResultField<Run>& row : table) {
        if (!row.column.empty()) {
            if (row.cell == ResultCell::Number) columns.push_back({std::string(row.column), std::string(row.unit),
                                                                   CellKind::Number, 0, number++});
            else columns.push_back({std::string(row.column), std::string(row.unit),
                                    row.cell == ResultCell::Verdict ? CellKind::Verdict : CellKind::Text, screen});
        }
        if (!row.name.empty()) ++screen;
    }
    return columns;
}

// A completed run's numbers, one per number column of result_schedule().
template <class Run>
std::vector<std::optional<double>> result_numbers(ResultTable<Run> table, const Run& run) {
    std::vector<std::optional<double>> numbers;
    for (const ResultField<Run>& row : table)
        if (!row.column.empty() && row.cell == ResultCell::Number) numbers.push_back(row.shown(run));
    return numbers;
}

}  // namespace footing::cli
