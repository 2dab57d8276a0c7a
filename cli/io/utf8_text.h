#pragma once
// UTF-8 as the schedule's outputs require it: a workbook's XML, a PDF's text
// and a DXF's strings are corrupt with a byte that is not UTF-8.
#include <cstddef>
#include <string_view>

namespace footing::cli {

// The length of the valid UTF-8 sequence at `at` (1 to 4); 0 when none starts there.
std::size_t utf8_length(std::string_view text, std::size_t at);

// Where the first byte that is not UTF-8 stands; npos when the text is all UTF-8.
std::size_t first_non_utf8(std::string_view text);

}  // namespace footing::cli
