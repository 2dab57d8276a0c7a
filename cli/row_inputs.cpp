/*
 * Turns a row's cells into the texts a design reads and warns of values outside each column's
 * plausible range. row_inputs walks the design's inputs in order. An input the file lacks takes a
 * default; a typed cell is checked by the column's kind. The first bad cell sets problem, and
 * every later cell is then copied unchecked, so texts still holds one entry per input.
 */
#include "cli/row_inputs.h"

#include "cli/io/flag_text.h"
#include "cli/message_text.h"
#include "cli/column_map.h"
#include "cli/io/number_cell.h"
#include "cli/io/text_case.h"
#include "core/numbers.h"
#include "display/number_texts.h"

namespace footing::cli {

std::string plausibility_warnings(const DesignAdapter& design, const std::vector<std::string>& inputs, char mark) {
    std::string warnings;
    // Stops at the shorter of the two lists, so an input without a text is neither read nor warned
    // of.
    for (std::size_t k = 0; k < design.inputs.size() && k < inputs.size(); ++k) {
        const InputColumn& column = design.inputs[k];
        const double value = read_number(inputs[k]);
        if (!column.implausible(value)) continue;
        const PlausibleRange range = column.plausible;
        const std::string unit = column.unit.empty() ? "" : " " + column.unit;
        const auto number = [&](double x) { return with_decimal_mark(PlainNumber(x), mark); };
        if (!warnings.empty()) warnings += "; ";
        // A range with a low of 0 and a value above high reads "Pw 12000 t is above 10000 t";
        // every other case names both ends, as in "is outside 2400 to 6000 kg/cm2".
        warnings += column.name + " " + with_decimal_mark(inputs[k], mark) + unit +
                    (range.low == 0 && value > range.high ? " is above " + number(range.high) + unit
                                                          : " is outside " + number(range.low) + " to " +
                                                                number(range.high) + unit);
    }
    return warnings;
}

RowInputs row_inputs(const CsvRecord& record, const DesignAdapter& design,
                     const std::vector<std::optional<std::size_t>>& cells, char decimal_mark, int version) {
    RowInputs row;
    row.texts.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const InputColumn& column = design.inputs[k];
        if (!cells[k]) {
            // An input added after the file's version takes older_default: an input added in
            // version 2, read from a version 1 file, takes the older default, so the old file
            // designs as before.
            row.texts.push_back(column.since > version ? column.older_default : column.default_text);
            continue;
        }
        const std::string& typed = cell_or_empty(record, *cells[k]);
        // Once one cell has failed the row stops, so the rest are echoed raw, which keeps texts
        // aligned with the design's inputs.
        if (!row.problem.empty()) {
            row.texts.push_back(typed);
            continue;
        }
        std::string why;
        if (column.kind == ColumnKind::Flag) {
            if (read_flag(typed)) {
                row.texts.push_back(typed);
                continue;
            }
            why = "not a tick; write yes or no (true/false, 1/0)";
        } else if (decimal_mark == '.' && is_number_text(typed)) {
            // With the point as the mark a number cell is read as it is typed.
            row.texts.emplace_back(trim_blanks(typed));
            continue;
        } else {
            // Any other mark, or a point cell that is not plain number text, goes through
            // read_number_cell, which gives either the number text or a CellProblem carrying the
            // reason.
            auto read = read_number_cell(typed, decimal_mark);
            if (std::string* number = std::get_if<std::string>(&read)) {
                row.texts.push_back(std::move(*number));
                continue;
            }
            why = std::get<CellProblem>(read).message;
        }
        // A blank cell gets only the reason; otherwise the typed text is quoted through printable,
        // as in "3.600" is not a number: ....
        row.problem = "line " + std::to_string(record.line) + ", column " + column.name + ": " +
                      (trim_blanks(typed).empty() ? why : "\"" + printable(typed) + "\" is " + why);
        row.texts.push_back(typed);
    }
    return row;
}

}  // namespace footing::cli
