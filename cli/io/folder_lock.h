#pragma once
// A run's hold on an output folder (--sheets, --drawings): a second run into
// the same folder stops at its start instead of mixing its files with this
// run's. The hold is an advisory lock on the folder, released when the run
// ends, however it ends.
#include <filesystem>
#include <string>

namespace footing::cli {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False with `error` set when another run holds the folder or it cannot be
    // opened; this run's second hold on one folder (sheets and drawings together) is granted.
    bool lock(const std::filesystem::path& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace footing::cli
