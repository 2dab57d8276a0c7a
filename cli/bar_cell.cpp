/*
 * Splits a bar cell on blanks into words, mapping "-" to no bar, "auto" to kAutoBar and any other
 * word through bar_position; one unknown word rejects the whole cell.
 */
#include "cli/bar_cell.h"

#include <sstream>
#include <string>

#include "cli/batch_options.h"

namespace footing::cli {

std::optional<std::vector<BarWord>> read_bar_cell(std::string_view cell) {
    std::vector<BarWord> words;
    std::istringstream in{std::string(cell)};
    for (std::string word; in >> word;) {
        if (word == "-") {
            words.push_back(std::nullopt);
            continue;
        }
        if (word == kAutoBarWord) {
            words.push_back(kAutoBar);
            continue;
        }
        const std::optional<int> position = bar_position(word);
        if (!position) return std::nullopt;
        words.push_back(position);
    }
    return words;
}

}  // namespace footing::cli
