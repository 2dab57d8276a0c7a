// The built program on the command line: no window, no display needed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "info/program_info.h"

namespace {

struct Finished {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

Finished run_program(const std::string& arguments) {
    // No display at all: a window opened by mistake fails instead of showing.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
                                std::string(VELLUMOR_EXECUTABLE) + "' " + arguments + " 2>&1 </dev/null";
    Finished finished;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return finished;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) finished.output += buffer.data();
    const int status = pclose(pipe);
    finished.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

TEST(Executable, HelpDescribesTheBatchCommand) {
    for (const char* asked : {"--help", "-h", "--help-all"}) {
        const Finished help = run_program(asked);
        EXPECT_EQ(help.exit_code, 0) << asked << "\n" << help.output;
        EXPECT_NE(help.output.find("vellumor [options] batch INPUT.csv"), std::string::npos) << help.output;
    }
    const Finished help = run_program("--help");
    for (const char* option : {"--design", "--output", "--sheets", "--sheet-format", "--bar", "--quiet", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_NE(help.output.find("axial|moment-uniform|moment-nonuniform|strap|combined"), std::string::npos);
}

TEST(Executable, VersionIsTheProgramVersion) {
    const Finished version = run_program("--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, std::string("vellumor (Footing calculator) ") + footing::kProgramVersion + "\n");
}

TEST(Executable, BadArgumentsExitTwoWithAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"batch", "vellumor: batch takes one input file"},
        {"batch --design axial", "vellumor: batch takes one input file"},
        {"batch --design axial a.csv b.csv", "vellumor: batch takes one input file"},
        {"batch no-such.csv", "vellumor: --design is required: axial, moment-uniform"},
        {"batch --design axial --bar 13 no-such.csv", "vellumor: --bar takes 12, 16, 18, 22, 25 or 28 (mm), not \"13\""},
        {"batch --design beam no-such.csv", "vellumor: unknown design \"beam\""},
        {"batch --design axial --sheet-format docx no-such.csv", "vellumor: --sheet-format takes pdf or html"},
        {"batch --design axial --frobnicate no-such.csv", "vellumor: Unknown option 'frobnicate'."},
        {"--design axial no-such.csv", "vellumor: the only command is batch"},
        {"batch --bar", "vellumor: Missing value after '--bar'."},
    };
    for (const auto& [arguments, message] : cases) {
        const Finished finished = run_program(arguments);
        EXPECT_EQ(finished.exit_code, 2) << arguments << "\n" << finished.output;
        EXPECT_EQ(finished.output.rfind(message, 0), 0u) << arguments << "\n" << finished.output;
    }
}

}  // namespace
