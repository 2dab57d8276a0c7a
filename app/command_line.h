#pragma once
// The program's uses without a window: `vellumor batch ...`, --help, --version.

// True when the arguments ask for the command line rather than the menu
// (a command or an option of the batch); any other start opens the menu.
bool wants_command_line(int argc, char* argv[]);

namespace footing::cli {
class DesignRegistry;
}

// Runs the command line without a display; returns the exit code.
int run_command_line(int argc, char* argv[]);
// The same over the given designs (the program passes its built-in ones).
int run_command_line(int argc, char* argv[], const footing::cli::DesignRegistry& designs);
