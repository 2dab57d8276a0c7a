/*
 * Reads a tick from a cell: the trimmed text is compared without case to the yes words, then to
 * the no words, and an empty cell counts as no.
 */
#include "cli/io/flag_text.h"

#include "cli/io/text_case.h"

namespace footing::cli {

std::optional<bool> read_flag(std::string_view text) {
    const std::string_view word = trim_blanks(text);
    for (std::string_view yes : {"yes", "true", "1"})
        if (equal_ignoring_case(word, yes)) return true;
    for (std::string_view no : {"no", "false", "0", ""})
        if (equal_ignoring_case(word, no)) return false;
    return std::nullopt;
}

}  // namespace footing::cli
