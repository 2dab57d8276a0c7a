#pragma once
// The schedule as a workbook: numbers as numbers, units in the header row,
// the header frozen, the columns sized to their texts, failed checks
// highlighted and a totals row of the quantities. Texts are written as texts,
// so none can become a formula.
#include <memory>
#include <ostream>
#include <string>

#include "cli/schedule.h"

namespace footing::cli {

// The workbook is built in a temporary file and copied into `out` by finish();
// nothing with `error` set when no temporary file can be made. `target`: the
// workbook's file name as messages give it.
std::unique_ptr<ScheduleSink> xlsx_schedule(std::ostream& out, const std::string& target, std::string& error);

}  // namespace footing::cli
