/*
 * Writes a file so that it appears whole or not at all. The constructor opens a randomly named
 * temporary beside the target, the caller writes through stream(), and commit() flushes, closes
 * and renames the temporary over the target. Every failure becomes a message through fail(), and
 * the destructor removes the temporary unless commit() succeeded.
 */
#include "cli/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace footing::cli {
namespace {

std::string random_suffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix;
    // Each pass turns the low four bits of one 64-bit draw into a hex digit; twelve digits use 48
    // of its 64 bits, so one draw is enough.
    for (std::uint64_t bits = generator(); suffix.size() < 12; bits >>= 4) suffix.push_back(kDigits[bits & 15]);
    return suffix;
}

// ".name.3f9a…tmp" beside the target: same folder, so the rename stays on one file system.
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    std::error_code ignored;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate =
            folder / ("." + target.filename().string() + "." + random_suffix() + ".tmp");
        if (!std::filesystem::exists(candidate, ignored)) return candidate;
    }
    return folder / ("." + target.filename().string() + ".tmp");
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    temporary_ = temporary_beside(target_);
    // errno is cleared first so that a nonzero value after the open can be reported as its reason;
    // otherwise a generic text is used.
    errno = 0;
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!stream_.is_open()) fail(errno ? std::strerror(errno) : "cannot create a file there");
}

AtomicFile::~AtomicFile() {
    if (committed_) return;
    if (stream_.is_open()) stream_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

bool AtomicFile::commit() {
    if (!stream_.is_open()) return false;
    errno = 0;
    stream_.flush();
    const bool written = stream_.good();
    stream_.close();
    if (!written || stream_.fail()) return fail(errno ? std::strerror(errno) : "the write failed");
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) return fail(error.message());
    committed_ = true;
    return true;
}

bool AtomicFile::fail(const std::string& why) {
    error_ = "cannot write " + target_.string() + ": " + why;
    return false;
}

}  // namespace footing::cli
