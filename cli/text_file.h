#pragma once
// Reading a whole input file, with the reason when it cannot be read.
#include <filesystem>
#include <optional>
#include <string>

namespace footing::cli {

// The file's bytes; nothing with `error` set ("No such file or directory", ...).
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error);

}  // namespace footing::cli
