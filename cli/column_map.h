#pragma once
// Which cell of a row feeds which input box: the header's names matched
// against the design's columns (and an optional "mark") without regard to
// case, in any order. A column the file leaves out takes the screen's default.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/design_adapter.h"

namespace footing::cli {

inline constexpr const char* kMarkColumn = "mark";

class ColumnMap {
public:
    // The header matched against the design's columns; an error names the
    // offending header cell (line and column).
    static std::variant<ColumnMap, CsvError> match(const CsvRecord& header, const DesignAdapter& design);

    // A value beyond the header's columns or under a column without a name.
    std::optional<CsvError> check_row(const CsvRecord& row) const;

    // The row's texts in the design's column order, defaults for missing columns.
    std::vector<std::string> inputs(const CsvRecord& row) const;
    std::string mark(const CsvRecord& row) const;

private:
    std::vector<std::string> defaults_;                // per design column: the screen's text
    std::optional<std::size_t> mark_;
    std::vector<std::optional<std::size_t>> inputs_;  // per design column: its cell in the row
    std::vector<bool> unnamed_;                       // per header cell: the header left it empty
};

}  // namespace footing::cli
