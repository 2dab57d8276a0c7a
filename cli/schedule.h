#pragma once
// The footing schedule: one row per input row, in order, under the header
// mark, <the design's inputs>, outcome, corrections, <the design's results>.
#include <string_view>

#include "cli/correction_loop.h"
#include "cli/csv_writer.h"
#include "cli/design_adapter.h"

namespace footing::cli {

void write_schedule_header(CsvWriter& writer, const DesignAdapter& design);

void write_schedule_row(CsvWriter& writer, std::string_view mark, const RowRun& run);

}  // namespace footing::cli
