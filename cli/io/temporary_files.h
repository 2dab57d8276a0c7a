#pragma once
// Temporary files and folders of a run, removed when the run is interrupted
// (INT, TERM, HUP) so Ctrl-C never leaves a hidden partial schedule or a
// folder of half-made sheets behind. The handler only unlinks and re-raises.
#include <filesystem>
#include <string>

namespace footing::cli {

// A file with no name in `folder`: it vanishes with its last descriptor,
// whatever ends the run, SIGKILL included (O_TMPFILE; else a file removed as
// soon as it is made). -1 with errno set when none can be made.
int unnamed_file(const std::filesystem::path& folder);

// The mkstemp/mkdtemp pattern of a named temporary of this run in `folder`:
// ".vellumor-<pid>-XXXXXX", so a later run knows whose it is.
std::string temporary_pattern(const std::filesystem::path& folder);

// Removes the named temporaries in `folder` whose run is gone (killed before
// it could clean up); those of a running process stay.
void remove_orphaned_temporaries(const std::filesystem::path& folder);

// Installs the handlers once; later calls do nothing.
void remove_temporaries_on_signals();

// The path is removed on a signal until forgotten (a folder with its files).
void register_temporary(const std::string& path, bool folder = false);
void forget_temporary(const std::string& path);

}  // namespace footing::cli
