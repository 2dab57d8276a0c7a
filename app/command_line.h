#pragma once
// The program's uses without a window: `vellumor batch ...`, --help, --version.

// True when there are any arguments: they all go to the command line (an
// unknown one is an error there); only a start without arguments opens the menu.
bool wants_command_line(int argc, char* argv[]);

// The design file of `vellumor FILE.footing` (the desktop's double-click),
// which opens in the window; nullptr for any other argument list.
const char* design_file_argument(int argc, char* argv[]);

namespace footing::cli {
class DesignRegistry;
}

// Runs the command line without a display; returns the exit code.
int run_command_line(int argc, char* argv[]);
// The same over the given designs (the program passes its built-in ones).
int run_command_line(int argc, char* argv[], const footing::cli::DesignRegistry& designs);
