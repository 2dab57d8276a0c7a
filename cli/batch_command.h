#pragma once
// `vellumor batch`: every row of a column schedule designed as on the screen,
// the footing schedule written as CSV, optionally a calculation sheet per row.
#include <ostream>

#include "cli/batch_options.h"
#include "cli/design_registry.h"
#include "cli/progress.h"
#include "cli/sheet_files.h"

namespace footing::cli {

inline constexpr int kExitAllCompleted = 0;
inline constexpr int kExitSomeStopped = 1;   // their outcome cells say why
inline constexpr int kExitUnusable = 2;      // bad options or input file; nothing written

struct BatchEnvironment {
    std::ostream& out;             // the schedule when no --output is given
    std::ostream& err;             // messages and the progress line
    bool err_is_terminal = false;  // the progress line is drawn only on a terminal
    PdfOutput pdf;                 // empty: PDF sheets cannot be written
    Progress::Clock clock = Progress::steady_seconds;
};

int run_batch(const BatchArguments& arguments, const DesignRegistry& designs, BatchEnvironment& environment);

}  // namespace footing::cli
