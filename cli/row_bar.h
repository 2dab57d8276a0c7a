#pragma once
// The bar a row is designed with: its `bar` cell when the file has one and
// it is not blank (as a design file saves the screen's pick), else the run's
// --bar. A design file may list one diameter per bar box ("16 16 - -", "-"
// for a box left at the design's own 12 mm); the batch shows every box in one
// bar, so a list naming different bars is refused rather than half followed.
#include <string>

#include "cli/column_map.h"
#include "cli/io/csv_reader.h"

namespace footing::cli {

struct RowBar {
    int position = 0;     // 0..5 in the bar catalogue
    std::string problem;  // "line 4, column bar: ..."; empty when read
};

RowBar row_bar(const CsvRecord& record, const ColumnMap& columns, int given);

}  // namespace footing::cli
