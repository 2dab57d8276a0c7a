/*
 * Reads a row's bar position from its bar cell. It falls back to the given --bar when the file has
 * no bar column or the cell is blank. When the cell does not read, or names different bars, the
 * given position is kept and problem says why.
 */
#include "cli/row_bar.h"

#include <optional>
#include <vector>

#include "cli/bar_cell.h"
#include "cli/batch_options.h"
#include "cli/message_text.h"
#include "cli/io/text_case.h"

namespace footing::cli {

RowBar row_bar(const CsvRecord& record, const ColumnMap& columns, int given) {
    RowBar row{given, {}};
    if (!columns.bar()) return row;
    const std::string& typed = cell_or_empty(record, *columns.bar());
    if (trim_blanks(typed).empty()) return row;
    const std::optional<std::vector<BarWord>> words = read_bar_cell(typed);
    // A cell read_bar_cell cannot read is quoted through printable, so control bytes never reach
    // the terminal.
    if (!words) {
        row.problem = "line " + std::to_string(record.line) + ", column " + kBarColumn + ": \"" + printable(typed) +
                      "\" is not a bar; write one diameter in mm (" + bar_choices() + ")";
        return row;
    }
    // A box left at the design's own bar shows the 12 mm bar, position 0.
    std::optional<int> taken;
    bool mixed = false;
    for (const BarWord& word : *words) {
        // A box left at "-" counts as position 0, so a blank box next to a word for any other
        // position is refused as mixed.
        const int position = word.value_or(0);
        mixed = mixed || (taken && *taken != position);
        taken = position;
    }
    if (mixed) {
        row.problem = "line " + std::to_string(record.line) + ", column " + kBarColumn + ": \"" + printable(typed) +
                      "\" picks different bars for the boxes; the batch shows every box in one bar: write one "
                      "diameter in mm";
        return row;
    }
    // Every box named the same position, so that one position becomes the row's bar.
    row.position = *taken;
    return row;
}

}  // namespace footing::cli
