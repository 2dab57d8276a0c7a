#pragma once
// Texts from a file as a message may repeat them: control bytes and bytes
// that are not UTF-8 written as \xNN, so a cell can never drive the terminal.
#include <string>
#include <string_view>

namespace footing::cli {

std::string printable(std::string_view text);

}  // namespace footing::cli
