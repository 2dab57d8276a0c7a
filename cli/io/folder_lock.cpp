/*
 * Takes an exclusive, non-blocking flock on a descriptor of the folder and keeps that descriptor
 * open for the lock object's life. A process-wide set of (device, inode) pairs, guarded by a
 * mutex, records the folders already held, so a second lock() on the same folder is granted
 * without a second flock that would conflict with the first.
 */
#include "cli/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

namespace footing::cli {
namespace {

// The folders this process holds: a lock taken twice through two descriptors
// would refuse itself.
std::mutex held_mutex;
std::set<std::pair<dev_t, ino_t>> held;

std::pair<dev_t, ino_t> identity(int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    return {info.st_dev, info.st_ino};
}

}  // namespace

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    {
        const std::lock_guard lock(held_mutex);
        held.erase(identity(fd_));
    }
    ::close(fd_);  // releases the lock
}

bool FolderLock::lock(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    const std::lock_guard lock(held_mutex);
    // The folder is matched by device and inode rather than by path. A second holder keeps fd_ at
    // -1, so only the first lock's destructor erases the entry and releases the lock.
    if (held.contains(identity(fd))) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close() can overwrite it, so the message reports why flock failed.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "another run is writing into " + folder.string() +
                                         "; wait until it ends, or choose another folder"
                                   : "cannot lock the folder " + folder.string() + ": " + std::strerror(why);
        return false;
    }
    held.insert(identity(fd));
    fd_ = fd;
    return true;
}

}  // namespace footing::cli
