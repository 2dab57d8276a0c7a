/*
 * Reads a whole file's bytes into a string, refusing folders and turning each failure into the
 * reason placed in `error`.
 */
#include "cli/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace footing::cli {

std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error) {
    std::error_code status;
    // A failing status query counts as not a folder, so fopen below then gives the reason.
    if (std::filesystem::is_directory(file, status)) {
        error = "it is a folder";
        return std::nullopt;
    }
    // Cleared so that an fopen failure which sets no errno gets the fallback text rather than a
    // stale reason.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        error = errno ? std::strerror(errno) : "it cannot be opened";
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) text.append(buffer, got);
    if (std::ferror(stream.get())) {
        error = errno ? std::strerror(errno) : "a read failed";
        return std::nullopt;
    }
    return text;
}

}  // namespace footing::cli
