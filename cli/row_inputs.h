#pragma once
// A row's input cells as the batch takes them: read strictly, in the
// design's input order, defaults where the file has no column; and the
// plausibility warnings of the values taken.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/io/csv_reader.h"
#include "cli/design_adapter.h"

namespace footing::cli {

// The texts the design reads (numbers written with a decimal point); the
// first cell holding no number (or no tick) names itself in `problem` and
// stops the row.
struct RowInputs {
    std::vector<std::string> texts;
    std::string problem;  // "line 4, column fy: "3.600" is not a number: ..."
};

// `cells`: per design input, its cell in the row (ColumnMap::cells_of).
// An input without a cell takes its default, or, added after the row's
// `version`, its default for older files.
RowInputs row_inputs(const CsvRecord& record, const DesignAdapter& design,
                     const std::vector<std::optional<std::size_t>>& cells, char decimal_mark, int version = 1);

// "fy 60000 kg/cm2 is outside 2400 to 6000 kg/cm2; Pw 12000 t is above 10000 t":
// values a design takes that are most likely typed in other units or by a slip.
std::string plausibility_warnings(const DesignAdapter& design, const std::vector<std::string>& inputs, char mark);

}  // namespace footing::cli
