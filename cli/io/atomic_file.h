#pragma once
// A file that appears whole or not at all: written to a file with no name in
// the target's folder (named only at the end, so a killed run leaves nothing),
// then renamed over the target, so a reader (or a crash) never meets half a
// schedule and an old file stays until the new one is done. A symlink is followed (its target replaced, the link kept) and an
// existing file keeps its mode. A device or a FIFO cannot be replaced: it is
// written directly.
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace footing::cli {

// A stream buffer over a file descriptor that keeps the reason of the first
// failed write (the errno text), which an ofstream forgets.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}
    const std::string& error() const { return error_; }

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override { return error_.empty() ? 0 : -1; }

private:
    bool write_all(const char* data, std::size_t size);
    int fd_;
    std::string error_;
};

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the file could not be created; error() says why.
    bool is_open() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

    std::ostream& stream() { return stream_; }

    // Flushes the stream; false with error() set when any write failed (a
    // full disk, a device that refuses), so nothing is committed after it.
    bool written();

    // Closes the file and renames it to the target; false with error() set
    // when a write, the close or the rename failed.
    bool commit();

private:
    bool fail(const std::string& why);

    bool name_unnamed();

    std::filesystem::path target_;     // symlinks resolved
    std::filesystem::path temporary_;  // a named temporary; empty for an unnamed one or the target itself
    bool in_place_ = false;            // a device or FIFO, written directly
    int fd_ = -1;
    std::unique_ptr<DescriptorBuffer> buffer_;
    std::ostream stream_{nullptr};
    std::string error_;
    bool committed_ = false;
};

// The file a path names once every symlink on the way is followed; a
// dangling link gives the file it would create.
std::filesystem::path followed_links(const std::filesystem::path& path);

}  // namespace footing::cli
