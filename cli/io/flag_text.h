#pragma once
// A tick box written as a cell: yes/no, true/false, 1/0 or empty (not ticked).
#include <optional>
#include <string_view>

namespace footing::cli {

// The tick read from a cell, ignoring case and surrounding blanks;
// nothing when the text is none of the accepted words.
std::optional<bool> read_flag(std::string_view text);

}  // namespace footing::cli
