#include "cli/row_bar.h"

#include <optional>
#include <sstream>

#include "cli/batch_options.h"
#include "cli/message_text.h"
#include "cli/text_case.h"

namespace footing::cli {

RowBar row_bar(const CsvRecord& record, const ColumnMap& columns, int given) {
    RowBar row{given, {}};
    if (!columns.bar()) return row;
    const std::string& typed = cell_or_empty(record, *columns.bar());
    if (trim_blanks(typed).empty()) return row;
    std::optional<int> taken;
    bool mixed = false;
    std::istringstream words{typed};
    for (std::string word; words >> word;) {
        const std::optional<int> position = word == "-" ? std::optional<int>(0) : bar_position(word);
        if (!position) {
            row.problem = "line " + std::to_string(record.line) + ", column " + kBarColumn + ": \"" + printable(typed) +
                          "\" is not a bar; write one diameter in mm (" + bar_choices() + ")";
            return row;
        }
        mixed = mixed || (taken && *taken != *position);
        taken = position;
    }
    if (mixed) {
        row.problem = "line " + std::to_string(record.line) + ", column " + kBarColumn + ": \"" + printable(typed) +
                      "\" picks different bars for the boxes; the batch shows every box in one bar: write one "
                      "diameter in mm";
        return row;
    }
    row.position = *taken;
    return row;
}

}  // namespace footing::cli
