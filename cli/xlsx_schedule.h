#pragma once
// The schedule as a workbook: numbers as numbers, units in the header row,
// the header frozen, the columns sized to their texts, failed checks
// highlighted and a totals row of the quantities. Texts are written as texts,
// so none can become a formula; the carried columns stay as typed. The rows
// stream to the disk as they come (the library's constant-memory mode), so a
// million rows take no more memory than ten.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "cli/schedule.h"

namespace footing::cli {

// The rows of a schedule a worksheet holds below its header and above its totals.
inline constexpr std::size_t kWorkbookRows = 1048576 - 2;

// The workbook is built in a file with no name and copied into `out` by
// finish(); nothing with `error` set when it cannot be made. `rows` is the
// schedule's row count (a very large workbook needs the larger zip format).
std::unique_ptr<ScheduleSink> xlsx_schedule(std::ostream& out, std::size_t rows, std::string& error);

}  // namespace footing::cli
