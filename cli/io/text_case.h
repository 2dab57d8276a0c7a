#pragma once
// Comparing column names and words as spreadsheet users type them.
#include <string>
#include <string_view>

namespace footing::cli {

// ASCII letters compared without regard to case; other bytes exactly.
bool equal_ignoring_case(std::string_view a, std::string_view b);

std::string lower_ascii(std::string_view text);

// The text without leading and trailing blanks (spaces and tabs).
std::string_view trim_blanks(std::string_view text);

}  // namespace footing::cli
