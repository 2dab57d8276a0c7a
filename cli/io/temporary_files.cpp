/*
 * Keeps a fixed table of slots for a run's temporary paths, filled by register_temporary and
 * cleared by forget_temporary. A handler for INT, TERM and HUP removes them without allocating: a
 * file is unlinked, and a folder is emptied with raw directory reads and then removed. The handler
 * then re-raises the signal with its default action. unnamed_file and temporary_pattern make the
 * temporaries; the pattern carries the process id so that remove_orphaned_temporaries can later
 * delete those whose process no longer exists.
 */
#include "cli/io/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <system_error>

namespace footing::cli {
namespace {

constexpr std::string_view kTemporaryPrefix = ".vellumor-";

// A run holds at most the schedule's temporary and the sheets' folder.
constexpr int kSlots = 8;

struct Slot {
    // Registration sets used only after the path is copied, and the handler checks used first, so
    // it skips a slot that is still being filled.
    volatile std::sig_atomic_t used = 0;
    bool folder = false;
    // The path is copied into the slot, so the handler reads only this static table.
    char path[PATH_MAX] = {};
};
Slot slots[kSlots];

// The files of a temporary folder, listed with the raw system call: the
// library's directory reading allocates, which a signal handler must not.
void remove_files_in(const char* path) {
    const int fd = open(path, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        alignas(8) char buffer[4096];
        long got = 0;
        // getdents64 packs records of varying length into the buffer; each record's length field
        // gives the offset of the next.
        while ((got = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                // The layout of a getdents64 record: inode, offset, record length, type, then the
                // NUL-terminated name.
                struct Entry {
                    unsigned long long inode;
                    long long offset;
                    unsigned short length;
                    unsigned char type;
                    char name[1];
                };
                const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
                const char* name = buffer + at + offsetof(Entry, name);
                // The entries . and .. are skipped; every other name is unlinked relative to the
                // folder's descriptor.
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) unlinkat(fd, name, 0);
                at += entry->length;
            }
        }
        close(fd);
    }
}

// Sheets may still be written on other threads meanwhile: the folder is
// emptied again until it can go.
void remove_folder(const char* path) {
    // At most 100 rounds: removal stops as soon as rmdir succeeds, or fails for any reason other
    // than the folder still holding entries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        remove_files_in(path);
        if (rmdir(path) == 0 || errno != ENOTEMPTY) return;
    }
}

extern "C" void on_signal(int signal_number) {
    for (Slot& slot : slots) {
        if (!slot.used) continue;
        if (slot.folder) remove_folder(slot.path);
        else unlink(slot.path);
    }
    // With the default action restored, raising the signal again ends the process as the signal
    // would have, so its exit status still reports it.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void remove_temporaries_on_signals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, nullptr);
    }
}

int unnamed_file(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // These errors are returned as they stand; any other error, such as a file system without
    // O_TMPFILE, falls through to a named file.
    if (fd >= 0 || errno == EACCES || errno == ENOENT || errno == ENOTDIR || errno == EROFS || errno == ENOSPC)
        return fd;
    // A file system without unnamed files: the name goes the moment the file is made.
    std::string name = temporary_pattern(folder);
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    // Unlinking right away leaves the descriptor as the only reference; if the run is killed
    // before the unlink, the pid in the name lets a later run remove the file.
    if (named >= 0) ::unlink(name.c_str());
    return named;
}

std::string temporary_pattern(const std::filesystem::path& folder) {
    return (folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
}

void remove_orphaned_temporaries(const std::filesystem::path& folder) {
    std::error_code status;
    for (std::filesystem::directory_iterator entry(folder, status), end; !status && entry != end;
         entry.increment(status)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(kTemporaryPrefix)) continue;
        // ".vellumor-<pid>-XXXXXX": older runs' names without a pid are left alone.
        const std::size_t digits = kTemporaryPrefix.size();
        const std::size_t dash = name.find('-', digits);
        // For a name such as the prefix, then "1234-" and six characters: one to nine digits lie
        // between the prefix and the dash, and exactly six characters follow the dash, where
        // mkstemp filled XXXXXX.
        if (dash == std::string::npos || dash == digits || dash - digits > 9 || name.size() != dash + 7) continue;
        if (name.find_first_not_of("0123456789", digits) != dash) continue;
        const pid_t owner = static_cast<pid_t>(std::stol(name.substr(digits, dash - digits)));
        // kill with signal 0 only tests whether the process exists. The entry is removed only on
        // ESRCH, so a live process, or one this run may not signal (EPERM), keeps its files.
        if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry->path(), ignored);
    }
}

void register_temporary(const std::string& path, bool folder) {
    // A path that does not fit, or a table whose eight slots are all used, is not registered and
    // gets no removal on a signal.
    if (path.size() >= PATH_MAX) return;
    for (Slot& slot : slots) {
        if (slot.used) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.folder = folder;
        slot.used = 1;
        return;
    }
}

void forget_temporary(const std::string& path) {
    for (Slot& slot : slots)
        if (slot.used && path == slot.path) slot.used = 0;
}

}  // namespace footing::cli
