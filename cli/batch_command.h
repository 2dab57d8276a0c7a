#pragma once
// `vellumor batch`: every row of a column schedule designed as on the screen,
// the footing schedule written as CSV or as a workbook, optionally a
// calculation sheet per row.
#include <ostream>

#include "cli/batch_options.h"
#include "cli/design_registry.h"
#include "cli/progress.h"
#include "cli/sheet_files.h"

namespace footing::cli {

inline constexpr int kExitAllAdequate = 0;
inline constexpr int kExitSomeStopped = 1;   // some row stopped or is not adequate; the rest are written
inline constexpr int kExitUnusable = 2;      // bad options, input or output; nothing designed or written
inline constexpr int kExitAllCompleted = kExitAllAdequate;

struct BatchEnvironment {
    std::ostream& out;             // the schedule when no --output is given (or "-")
    std::ostream& err;             // messages and the progress line
    bool err_is_terminal = false;  // the progress line is drawn only on a terminal
    PdfOutput pdf;                 // empty: PDF sheets cannot be written
    Progress::Clock clock = Progress::steady_seconds;
};

int run_batch(const BatchArguments& arguments, const DesignRegistry& designs, BatchEnvironment& environment);

// `vellumor batch --columns DESIGN`: the design's input columns with symbol,
// unit, default and meaning.
int print_columns(const std::string& design, const DesignRegistry& designs, std::ostream& out, std::ostream& err);

}  // namespace footing::cli
