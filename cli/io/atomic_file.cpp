/*
 * Writes a file through a descriptor so that it replaces its target only on commit. The
 * constructor resolves symlinks, then opens one of three things: the target itself for a device or
 * FIFO, an unnamed O_TMPFILE in the target's folder, or a named mkostemp file registered for later
 * removal. Writes go through DescriptorBuffer, which keeps the first errno text. written() copies
 * that into error_. commit() names an unnamed file through /proc and renames it over the target.
 * The destructor unlinks a named temporary that was never committed, and fail keeps only the first
 * error.
 */
#include "cli/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "cli/io/temporary_files.h"

namespace footing::cli {
namespace {

mode_t new_file_mode() {
    // umask can only be read by setting it, so it is set to 0 and restored at once; a mask of 022
    // gives new files 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool DescriptorBuffer::write_all(const char* data, std::size_t size) {
    // Once a write has failed, every later call writes nothing and returns false, so error_ keeps
    // the first reason.
    while (size > 0 && error_.empty()) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_.empty();
}

int DescriptorBuffer::overflow(int c) {
    if (c == traits_type::eof()) return 0;
    const char byte = static_cast<char>(c);
    return write_all(&byte, 1) ? c : traits_type::eof();
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
    return write_all(data, static_cast<std::size_t>(size)) ? size : 0;
}

std::filesystem::path followed_links(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    // At most 40 hops, so a cycle of links ends with the last path reached instead of looping.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code status;
        if (!std::filesystem::is_symlink(current, status)) return current;
        const std::filesystem::path link = std::filesystem::read_symlink(current, status);
        if (status) return current;
        // A relative link is resolved against the folder holding the link, not the current
        // directory.
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current;
}

AtomicFile::AtomicFile(std::filesystem::path target) : target_(followed_links(target)) {
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        // A device, a FIFO or a terminal: written in place, as a shell redirection would.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) fail(std::strerror(errno));
        in_place_ = true;
    } else {
        const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
        remove_orphaned_temporaries(folder);
        // errno is preset so that, when /proc is missing and O_TMPFILE is never tried, the test
        // below takes the mkostemp branch.
        errno = EOPNOTSUPP;
        if (std::filesystem::exists("/proc/self/fd"))
            fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Errors such as EACCES or ENOSPC are reported at once instead of trying a named file.
        if (fd_ < 0 && errno != EACCES && errno != ENOENT && errno != ENOTDIR && errno != EROFS && errno != ENOSPC) {
            // No unnamed files here (or no /proc to name one at the end): a
            // short name of this run, which a later run removes if this one is killed.
            std::string name = temporary_pattern(folder);
            fd_ = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd_ >= 0) {
                temporary_ = name;
                register_temporary(name);
            }
        }
        if (fd_ < 0) fail(std::strerror(errno));
        if (fd_ >= 0) {
            // The replaced file's mode (and owner, where allowed), or a new file's usual one.
            if (exists) {
                ::fchmod(fd_, existing.st_mode & 07777);
                if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
                    // Not permitted for others than root: the file then becomes the writer's.
                }
            } else {
                ::fchmod(fd_, new_file_mode());
            }
        }
    }
    if (fd_ >= 0) {
        buffer_ = std::make_unique<DescriptorBuffer>(fd_);
        stream_.rdbuf(buffer_.get());
    }
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
        forget_temporary(temporary_.string());
    }
}

bool AtomicFile::written() {
    if (fd_ < 0) return false;
    stream_.flush();
    if (!buffer_->error().empty()) return fail(buffer_->error());
    if (!stream_) return fail("the write failed");
    return true;
}

// The unnamed file gets a name of this run (a link made through /proc), to
// be renamed over the target: a link cannot replace a file.
bool AtomicFile::name_unnamed() {
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // Each try replaces the pattern's last six characters with a process-wide counter, so counter
    // 7 gives 100007. EEXIST moves on to the next number, and any other error stops.
    for (int attempt = 0; attempt < 100; ++attempt) {
        static std::atomic<unsigned> made{0};
        std::string name = temporary_pattern(folder);
        name.replace(name.size() - 6, 6, std::to_string(100000 + made++ % 900000));
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = name;
            register_temporary(name);
            return true;
        }
        if (errno != EEXIST) return fail(std::strerror(errno));
    }
    // A hundred names in a row already taken.
    return fail(std::strerror(EEXIST));
}

bool AtomicFile::commit() {
    if (!written()) return false;
    // A named temporary or an in-place target needs no naming step.
    if (!in_place_ && temporary_.empty() && !name_unnamed()) return false;
    const int fd = fd_;
    // fd_ is cleared before the close, so the destructor never closes the descriptor a second
    // time, even when close fails.
    fd_ = -1;
    if (::close(fd) != 0) return fail(std::strerror(errno));
    if (!temporary_.empty()) {
        // After a failed rename committed_ stays false, so the destructor unlinks the temporary.
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(std::strerror(errno));
        forget_temporary(temporary_.string());
    }
    committed_ = true;
    return true;
}

bool AtomicFile::fail(const std::string& why) {
    if (error_.empty()) error_ = "cannot write " + target_.string() + ": " + why;
    return false;
}

}  // namespace footing::cli
