#pragma once
// File names of the calculation sheets: the footing's mark made safe for
// any file system (no path separators, reserved characters or device names,
// no leading dot), or "row-N" without a usable mark; never the same name
// twice in one run, also where a file system ignores case.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace footing::cli {

// The mark as a file name stem; empty when nothing usable is left.
std::string safe_file_stem(std::string_view mark);

class SheetNames {
public:
    SheetNames(std::size_t row_count, std::string extension);

    // A name that no other file of this run takes (nor a reserved one).
    void reserve(std::string_view file_name);

    // "F3.pdf", "F3-2.pdf" for a repeated mark, "row-07.pdf" without a mark;
    // row_number counts from 1.
    std::string next(std::string_view mark, std::size_t row_number);

private:
    std::size_t number_width_;
    std::string extension_;
    std::set<std::string> taken_;  // lower-case, as a case-blind file system compares
};

}  // namespace footing::cli
