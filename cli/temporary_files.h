#pragma once
// Temporary files and folders of a run, removed when the run is interrupted
// (INT, TERM, HUP) so Ctrl-C never leaves a hidden partial schedule or a
// folder of half-made sheets behind. The handler only unlinks and re-raises.
#include <string>

namespace footing::cli {

// Installs the handlers once; later calls do nothing.
void remove_temporaries_on_signals();

// The path is removed on a signal until forgotten (a folder with its files).
void register_temporary(const std::string& path, bool folder = false);
void forget_temporary(const std::string& path);

}  // namespace footing::cli
