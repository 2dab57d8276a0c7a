#pragma once
// Reading a whole input file, with the reason when it cannot be read.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace footing::cli {

// Far above any column schedule; a bigger input (or an endless one such as
// /dev/zero) is refused before it can exhaust the memory.
inline constexpr std::size_t kInputLimitBytes = std::size_t{256} << 20;

// The file's bytes; nothing with `error` set ("No such file or directory", ...).
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error,
                                          std::size_t limit = kInputLimitBytes);

// Why a text is not UTF-8 the batch can read (a UTF-16 or UTF-32 file); nothing when it is.
std::optional<std::string> encoding_problem(std::string_view text);

}  // namespace footing::cli
