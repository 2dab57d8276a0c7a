#pragma once
// A file that appears whole or not at all: written to a temporary file in
// the same folder, then renamed over the target, so a reader (or a crash)
// never meets half a schedule and an old file stays until the new one is done.
#include <filesystem>
#include <fstream>
#include <string>

namespace footing::cli {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the temporary file could not be created; error() says why.
    bool is_open() const { return stream_.is_open(); }
    const std::string& error() const { return error_; }

    std::ostream& stream() { return stream_; }

    // Closes the temporary file and renames it to the target; false with
    // error() set when a write or the rename failed.
    bool commit();

private:
    bool fail(const std::string& why);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream stream_;
    std::string error_;
    bool committed_ = false;
};

}  // namespace footing::cli
