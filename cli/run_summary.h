#pragma once
// The closing line of a batch on standard error: how many rows stopped, are
// not adequate or were warned of an implausible value, and which, by mark
// ("row 7" without one). Only the first few marks of each kind are kept, so
// memory stays flat however long the schedule.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace footing::cli {

class RunSummary {
public:
    enum class Kind { Stopped, NotAdequate, Warned };

    // `mark` empty: the row is named by its number among the rows.
    void add(Kind kind, const std::string& mark, std::size_t row);

    std::size_t count(Kind kind) const { return kinds_[static_cast<std::size_t>(kind)].count; }

    // "of 21 rows, 1 stopped: F3; 2 not adequate: F7, F9; 1 warned: F2; ..."; nothing when every row
    // is adequate and none was warned.
    std::optional<std::string> line(std::size_t rows) const;

private:
    struct Marks {
        std::size_t count = 0;
        std::vector<std::string> first;
    };
    Marks kinds_[3];
};

}  // namespace footing::cli
