/*
 * Reads a whole file into memory in 64 KiB blocks and refuses, with a reason in words, a folder, a
 * file that cannot be opened, a failed read or a size past the limit. encoding_problem looks at
 * the first four bytes for a UTF-16 or UTF-32 byte-order mark, or for the zero bytes ASCII text
 * has in those encodings, and tells the user to save as UTF-8.
 */
#include "cli/io/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace footing::cli {

std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error, std::size_t limit) {
    std::error_code status;
    if (std::filesystem::is_directory(file, status)) {
        error = "it is a folder";
        return std::nullopt;
    }
    // errno is cleared so that an fopen failure that sets no errno gets the fallback message
    // instead of a stale one.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        error = errno ? std::strerror(errno) : "it cannot be opened";
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        // The check runs before the append, so the text never grows past limit; with the default
        // 256 MiB limit the message says 256 MB (limit >> 20).
        if (text.size() + got > limit) {
            error = "it is larger than " + std::to_string(limit >> 20) + " MB, too large for a column schedule";
            return std::nullopt;
        }
        text.append(buffer, got);
    }
    if (std::ferror(stream.get())) {
        error = errno ? std::strerror(errno) : "a read failed";
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> encoding_problem(std::string_view text) {
    const auto starts = [&](std::string_view mark) { return text.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    const char* name = nullptr;
    // UTF-32 is tested first because the UTF-32 little-endian mark FF FE 00 00 begins with the
    // UTF-16 one. Without a mark, "A" in UTF-32 little-endian is 41 00 00 00: one nonzero byte of
    // four, at the start.
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv)) name = "UTF-32";
    else if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) name = "UTF-16";
    // Without a byte-order mark: ASCII text in UTF-32 has three bytes 0 of four,
    // in UTF-16 every other byte.
    else if (text.size() >= 4 && (text[0] != '\0') + (text[1] != '\0') + (text[2] != '\0') + (text[3] != '\0') == 1 &&
             (text[0] != '\0' || text[3] != '\0'))
        name = "UTF-32";
    else if (text.size() >= 4 && (text[0] == '\0') != (text[1] == '\0') && (text[2] == '\0') != (text[3] == '\0'))
        name = "UTF-16";
    if (!name) return std::nullopt;
    return std::string("the file is ") + name + " text; save the file as UTF-8 (CSV UTF-8) and run again";
}

}  // namespace footing::cli
