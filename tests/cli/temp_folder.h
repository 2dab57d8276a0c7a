/*
 * Gives each test its own folder under the system temporary directory, created in the constructor
 * and removed with all its contents in the destructor. Files are written and read as raw bytes, so
 * byte-order marks and CRLF pass through unchanged. path() and operator/ give paths inside the
 * folder, and names() lists it. Copying is deleted, so only one object ever removes a given
 * folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace footing::cli::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // Two random draws are joined to lower the chance that two tests pick the same folder
        // name.
        path_ = std::filesystem::temp_directory_path() / ("vellumor-cli-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps remove_all from throwing in a destructor, and any failure
        // is ignored.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path_ / name;
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every name in the folder, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) result.push_back(entry.path().filename().string());
        // directory_iterator gives no set order, so the names are sorted.
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::filesystem::path path_;
};

}  // namespace footing::cli::testing
