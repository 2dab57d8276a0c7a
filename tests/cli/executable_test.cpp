// The built program on the command line: no window, no display needed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <vector>
#include <cstdio>
#include <string>

#include "info/program_info.h"

namespace {

// The result of one shell command; exit_code stays -1 when popen fails or the command does not end
// by a normal exit, as when a signal kills it.
struct Finished {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

// A shell command as it stands, its output and exit code.
Finished run_program_raw(const std::string& command) {
    Finished finished;
    // popen runs the string through the shell, so quoting, redirections and background jobs in it
    // take effect; only standard output comes back unless the command itself adds 2>&1.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return finished;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) finished.output += buffer.data();
    // pclose waits for the shell and returns its wait status, which the macros decode: a normal
    // exit gives its code, a death by signal gives -1.
    const int status = pclose(pipe);
    finished.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

// Runs the built program with the given arguments, which the shell splits as written, so callers
// quote any path themselves. The display variables are removed and the platform is forced to xcb,
// so anything that opens a window fails; stderr joins stdout and stdin is /dev/null, so nothing
// waits for typed input. The reading after the command works the same way as in run_program_raw.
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

// Each of the three help spellings must exit 0 and print the batch usage line.
TEST(Executable, HelpDescribesTheBatchCommand) {
    for (const char* asked : {"--help", "-h", "--help-all"}) {
        const Finished help = run_program(asked);
        EXPECT_EQ(help.exit_code, 0) << asked << "\n" << help.output;
        EXPECT_NE(help.output.find("vellumor [options] batch INPUT.csv"), std::string::npos) << help.output;
    }
    // The options, the design list, the exit codes and the rule sets are all looked for in one
    // --help output.
    const Finished help = run_program("--help");
    for (const char* option : {"--design", "--output", "--sheets", "--sheet-format", "--bar", "--quiet", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_NE(help.output.find("axial|moment-uniform|moment-nonuniform|strap|combined"), std::string::npos);
    for (const char* part : {"Exit codes:", "  0  every row designed and adequate", "  1  some row stopped",
                             "  2  nothing designed", "vellumor batch --columns DESIGN", "--defaults", "--overwrite",
                             "--screen-texts", ".xlsx", "--rules", "--drawings", "\n  classic      ",
                             "\n  ecp203-2007  ", "README.md, \"Rule sets\""})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
}

// The design is given as Moment-Uniform and the expected lines are those of moment-uniform, so the
// name is matched regardless of case. Each line is column, symbol, unit, default, rule and
// meaning, split by tabs; circular has no unit, hence two tabs in a row.
TEST(Executable, ColumnsOfADesignComeFromItsInputTable) {
    const Finished columns = run_program("batch --columns Moment-Uniform");
    EXPECT_EQ(columns.exit_code, 0) << columns.output;
    for (const char* line : {"column\tsymbol\tunit\tdefault\trule\tmeaning\n", "Pw\tPw\tt\t100\t> 0\tcolumn load Pw (ton)\n",
                             "Mw\tMw\tt.m\t10\t> 0\tcolumn moment Mw (ton.m)\n",
                             "cover\tcover\tcm\t5\t>= 0\tconcrete cover (cm)\n",
                             "circular\tcircular\t\tno\tyes/no\tcircular column\n"})
        EXPECT_NE(columns.output.find(line), std::string::npos) << line;
}

// The output must be exactly the program name, its label and kProgramVersion followed by one
// newline.
TEST(Executable, VersionIsTheProgramVersion) {
    const Finished version = run_program("--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, std::string("vellumor (Footing calculator) ") + footing::kProgramVersion + "\n");
}

// The cases that also name no-such.csv show that argument checks come first: the file is never
// opened, or the message would say it cannot be read. Every case must exit 2.
TEST(Executable, BadArgumentsExitTwoWithAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"batch", "vellumor: batch takes one input file"},
        {"batch --design axial", "vellumor: batch takes one input file"},
        {"batch --design axial a.csv b.csv", "vellumor: batch takes one input file"},
        {"batch no-such.csv", "vellumor: cannot read no-such.csv: No such file or directory"},
        {"no-such.csv", "vellumor: the only command is batch"},
        {"--desing axial in.csv", "vellumor: Unknown option 'desing'."},
        {"batch --columns slab", "vellumor: unknown design \"slab\"; --columns takes axial, moment-uniform"},
        {"batch --design axial --bar 13 no-such.csv", "vellumor: --bar takes 12, 16, 18, 22, 25 or 28 (mm), not \"13\""},
        {"batch --design beam no-such.csv", "vellumor: unknown design \"beam\""},
        {"batch --design axial --sheet-format docx no-such.csv", "vellumor: --sheet-format takes pdf or html"},
        {"batch --design axial --frobnicate no-such.csv", "vellumor: Unknown option 'frobnicate'."},
        {"--design axial no-such.csv", "vellumor: the only command is batch"},
        // Only a lone design file opens the window; with anything else it is a command line.
        {"a.footing b.footing", "vellumor: the only command is batch"},
        {"a.footing.csv", "vellumor: the only command is batch"},
        {"batch --bar", "vellumor: Missing value after '--bar'."},
    };
    for (const auto& [arguments, message] : cases) {
        const Finished finished = run_program(arguments);
        EXPECT_EQ(finished.exit_code, 2) << arguments << "\n" << finished.output;
        // rfind(message, 0) == 0 checks that the output begins with the message and allows more
        // text after it, such as the rest of the design list.
        EXPECT_EQ(finished.output.rfind(message, 0), 0u) << arguments << "\n" << finished.output;
    }
}

// A schedule file and a place for the outputs, removed afterwards.
class ExecutableRun : public ::testing::Test {
protected:
    // The process id and a counter make each fixture's folder distinct, even across test processes
    // run at the same time. in.csv uses semicolons and decimal commas (1,25 and 82,5), so the
    // tests below also show that the schedule keeps the input's style.
    ExecutableRun() : folder("/tmp/vellumor-exe-" + std::to_string(::getpid()) + "-" + std::to_string(++count)) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "in.csv") << "mark;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\n"
                                            "F1;100;60;30;250;3600;1,25;40;60;5;no\n"
                                            "F2;82,5;50;30;250;3600;1,5;40;60;5;no\n";
    }
    // Runs even when a test fails, so no folder is left behind in /tmp.
    ~ExecutableRun() override { std::filesystem::remove_all(folder); }
    // Single-quoted for the shell, like every path these tests pass to it.
    std::string in() const { return "'" + (folder / "in.csv").string() + "'"; }
    // Every entry at any depth whose name begins with .vellumor-, the prefix by which these tests
    // find the program's temporaries; an empty list means a run cleaned up after itself.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().filename().string().rfind(".vellumor-", 0) == 0) names.push_back(entry.path().string());
        return names;
    }
    // A Python script run on the workbook and the CSV schedule written (argv 1 and 2).
    Finished read_outputs(const std::string& script) const {
        // read.py is overwritten on each call; the script gets the workbook path as argv[1] and
        // the CSV path as argv[2], and the tests compare its printed lines.
        std::ofstream(folder / "read.py") << script;
        return run_program_raw("/usr/bin/python3 '" + (folder / "read.py").string() + "' '" +
                               (folder / "out.xlsx").string() + "' '" + (folder / "out.csv").string() + "'");
    }
    // Shared by all fixtures and only ever incremented.
    static inline int count = 0;
    std::filesystem::path folder;
};

TEST_F(ExecutableRun, AFailedWriteToTheStandardOutputIsExitTwoWithTheReason) {
    const std::string batch = "'" + std::string(VELLUMOR_EXECUTABLE) + "' batch --design axial " + in();
    // 2>&1 comes before >/dev/full, so errors still reach the pipe while the schedule goes to a
    // device where every write fails with ENOSPC.
    const Finished full = run_program_raw(batch + " 2>&1 >/dev/full");
    EXPECT_EQ(full.exit_code, 2) << full.output;
    EXPECT_EQ(full.output, "vellumor: cannot write the schedule to the standard output: No space left on device\n");
    // >&- closes standard output outright, so the write fails with EBADF instead.
    const Finished closed = run_program_raw(batch + " 2>&1 >&-");
    EXPECT_EQ(closed.exit_code, 2) << closed.output;
    EXPECT_EQ(closed.output, "vellumor: cannot write the schedule to the standard output: Bad file descriptor\n");
    // --output - names standard output. With it going to /dev/null the run succeeds, so the exit 2
    // above comes from the failed writes and not from the option.
    const Finished dash = run_program_raw(batch + " --output - 2>&1 >/dev/null");
    EXPECT_EQ(dash.exit_code, 0) << dash.output;
}

TEST_F(ExecutableRun, AWorkbookHoldsNumbersAUnitHeaderAndTheTotals) {
    const Finished made = run_program("batch --design axial --output '" + (folder / "out.xlsx").string() +
                                      "' --output '" + (folder / "out.csv").string() + "' " + in());
    ASSERT_EQ(made.exit_code, 0) << made.output;
    std::ifstream csv(folder / "out.csv");
    std::string header, f1, f2;
    std::getline(csv, header);
    std::getline(csv, f1);
    std::getline(csv, f2);
    // The CSV keeps the input's semicolons and decimal commas, and appends the rule set and the
    // row's status after the input columns.
    EXPECT_EQ(f2.rfind("F2;82,5;50;30;250;3600;1,5;40;60;5;no;classic;completed;", 0), 0u) << f2;
    // Prints the freeze point and the row count (header, F1, F2 and total make 4); F2's Pw and
    // qall, which must read back as the numbers 82.5 and 1.5 despite the commas; the total row's
    // pc_volume against the rounded sum of the two rows; F1's shear verdict; and whether column A
    // has a width.
    const std::string script =
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "h=[c.value for c in ws[1]]\n"
        "col=lambda n: h.index(n)+1\n"
        "print(ws.freeze_panes, ws.max_row)\n"
        "print(repr(ws.cell(3,col('Pw [t]')).value), repr(ws.cell(3,col('qall [kg/cm2]')).value), ws.cell(2,1).value)\n"
        "v=[ws.cell(r,col('pc_volume [m3]')).value for r in (2,3)]\n"
        "print(ws.cell(4,1).value, ws.cell(4,col('pc_volume [m3]')).value == round(sum(v),6), type(v[0]).__name__)\n"
        "print(ws.cell(2,col('shear')).value, ws.column_dimensions['A'].width > 0)\n";
    const Finished read = read_outputs(script);
    // The script's lines in order: A2 and 4; 82.5 1.5 F1; total True float; safe True.
    EXPECT_EQ(read.output, "A2 4\n82.5 1.5 F1\ntotal True float\nsafe True\n");
}

// The combined footing's transverse bars per metre, which its screen shows
// only in the sketch's mark, are a number in the schedule and the workbook.
TEST_F(ExecutableRun, TheCombinedScheduleAndWorkbookCountTheTransverseBarsPerMetre) {
    struct Row {
        const char* cells;  // mark,rules,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover
        const char* bars;
    };
    // Two pairs that differ only in rule set, each with its expected bar count per metre as text.
    const Row rows[] = {
        {"C1,classic,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5", "8"},
        {"C2,ecp203-2007,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5", "9"},
        {"C3,classic,150,60,40,250,80,40,3600,1.5,300,5,90,40,50,5", "12"},
        {"C4,ecp203-2007,150,60,40,250,80,40,2400,1.5,300,5,90,40,50,5", "19"},  // 0.6/fy governs
    };
    {
        // The braces close the file before the program reads it.
        std::ofstream csv(folder / "combined.csv");
        csv << "mark,rules,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n";
        for (const Row& row : rows) csv << row.cells << "\n";
    }
    const Finished made = run_program("batch --design combined --output '" + (folder / "out.xlsx").string() +
                                      "' --output '" + (folder / "out.csv").string() + "' '" +
                                      (folder / "combined.csv").string() + "'");
    // Exit 1 still writes both outputs, so only exit 2 stops the test.
    ASSERT_NE(made.exit_code, 2) << made.output;
    // Prints the workbook's transverse_bars_per_m cells in rows 2 to 5 as type and value, then the
    // same column of the CSV.
    const std::string script =
        "import csv,openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "h=[c.value for c in ws[1]]\n"
        "c=h.index('transverse_bars_per_m')+1\n"
        "print(*[type(ws.cell(r,c).value).__name__ + ' ' + str(ws.cell(r,c).value) for r in range(2, 6)], sep=';')\n"
        "print(*[r['transverse_bars_per_m'] for r in csv.DictReader(open(sys.argv[2]))], sep=';')\n";
    const Finished read = read_outputs(script);
    std::string workbook, schedule;
    // For C1 to C4 this builds "int 8;int 9;int 12;int 19" for the workbook and "8;9;12;19" for
    // the CSV, so the workbook cells must be integers, not floats.
    for (const Row& row : rows) {
        workbook += (workbook.empty() ? "int " : ";int ") + std::string(row.bars);
        schedule += (schedule.empty() ? "" : ";") + std::string(row.bars);
    }
    EXPECT_EQ(read.output, workbook + "\n" + schedule + "\n");
}

TEST_F(ExecutableRun, PdfSheetsOnAServerPrintNoQtNotesAndInterruptedRunsLeaveNoTemporaries) {
    // Without XDG_RUNTIME_DIR, a platform or a display, and with stderr joined, the output must be
    // empty: no notes from Qt. The sheet of F2 is named for its mark.
    const Finished pdf = run_program_raw("env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u DISPLAY '" +
                                         std::string(VELLUMOR_EXECUTABLE) + "' batch --design axial --output '" +
                                         (folder / "out.csv").string() + "' --sheets '" + (folder / "sheets").string() +
                                         "' " + in() + " 2>&1");
    EXPECT_EQ(pdf.exit_code, 0);
    EXPECT_EQ(pdf.output, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "sheets" / "F2.pdf"));

    // A long run stopped by TERM, then by INT and HUP.
    {
        std::ofstream rows(folder / "long.csv");
        rows << "mark,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
        // 40000 rows keep the run going long enough to be signalled while it is still writing.
        for (int i = 0; i < 40000; ++i) rows << "F" << i << ",100,60,30,250,3600,1.25,40,60,5,no\n";
    }
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        // The run goes to the background, and the loop polls up to 400 times, 0.05 s apart, for a
        // .vellumor- entry before sending the signal. wait reports the run's status and echo
        // prints it: 128 plus the signal number for a death by signal.
        const Finished stopped = run_program_raw(
            "'" + std::string(VELLUMOR_EXECUTABLE) + "' batch --design axial --sheet-format html --output '" +
            (folder / "long-out.csv").string() + "' --sheets '" + (folder / signal).string() + "' '" +
            (folder / "long.csv").string() + "' & " +
            // Signal once the run holds a temporary (a loaded machine can take long to get there).
            "for i in $(seq 400); do find '" + folder.string() +
            "' -name '.vellumor-*' | grep -q . && break; sleep 0.05; done; kill -" + signal +
            " $!; wait $! 2>/dev/null; echo $?");
        // A 0 means the run finished first, and the checks below would then prove nothing.
        EXPECT_NE(stopped.output, "0\n") << signal << ": the run ended before the signal";
        // Neither temporaries nor the schedule file may remain after any of the three signals.
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << signal;
        EXPECT_FALSE(std::filesystem::exists(folder / "long-out.csv")) << signal;
    }
}

// Every design's row carries its quantities in the same columns, and the
// workbook's totals add up every row, whatever its design.
TEST_F(ExecutableRun, EveryDesignsQuantitiesAreInTheWorkbooksTotals) {
    // Each row names its own design in a design column and gives no inputs; --defaults lets the
    // batch fill them in, so --design is not given.
    std::ofstream(folder / "mixed.csv") << "mark,design\nI1,axial\nS1,strap\nC1,combined\nM1,moment-uniform\n";
    const Finished made = run_program("batch --quiet --defaults --output '" + (folder / "out.xlsx").string() + "' '" +
                                      (folder / "mixed.csv").string() + "'");
    ASSERT_NE(made.exit_code, 2) << made.output;
    // For each quantity, rows 2 to 5 are the four designs and row 6 is the total. The script
    // prints the cell types, the label in column 1, whether all four values are positive and
    // whether the total matches their sum within 1e-6.
    std::ofstream(folder / "read.py") << "import openpyxl,sys\n"
                                         "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                         "h=[c.value for c in ws[1]]\n"
                                         "for n in ('pc_volume [m3]','rc_volume [m3]','steel_weight [kg]'):\n"
                                         "  v=[ws.cell(r,h.index(n)+1).value for r in range(2,6)]\n"
                                         "  t=ws.cell(6,h.index(n)+1).value\n"
                                         "  print(n, [type(x).__name__ for x in v], ws.cell(6,1).value,\n"
                                         "        all(x>0 for x in v), abs(t-sum(v))<1e-6)\n";
    const Finished read = run_program_raw("/usr/bin/python3 '" + (folder / "read.py").string() + "' '" +
                                          (folder / "out.xlsx").string() + "'");
    for (const char* quantity : {"pc_volume [m3]", "rc_volume [m3]", "steel_weight [kg]"})
        EXPECT_NE(read.output.find(std::string(quantity) + " ['float', 'float', 'float', 'float'] total True True"),
                  std::string::npos)
            << read.output;
}

// A row of every design, at the defaults and with loads that call for dowels:
// the workbook's BBS weighs what the schedule's steel_weight column adds up
// to, and each PDF sheet opens a page with the schedule.
TEST_F(ExecutableRun, TheBarBendingScheduleWeighsTheSteelWeightAndHasItsOwnPage) {
    // I2 and C2 carry higher loads than I1 and C1; a blank cell is an input that the row's design
    // does not take.
    std::ofstream(folder / "mixed.csv") << "mark,design,Pw,P1,P2\nI1,axial,100,,\nI2,axial,400,,\nS1,strap,,70,90\n"
                                           "C1,combined,,80,160\nC2,combined,,160,300\nM1,moment-uniform,100,,\n"
                                           "N1,moment-nonuniform,100,,\n";
    // PDF sheets are laid out without a display, as on a server.
    const Finished made = run_program_raw("env -u QT_QPA_PLATFORM -u DISPLAY '" + std::string(VELLUMOR_EXECUTABLE) +
                                          "' batch --quiet --defaults --output '" + (folder / "out.xlsx").string() +
                                          "' --sheets '" + (folder / "sheets").string() + "' '" +
                                          (folder / "mixed.csv").string() + "' 2>&1");
    // Exit 1 still leaves the workbook and the sheets, so only exit 2 stops here.
    ASSERT_NE(made.exit_code, 2) << made.output;
    // steel sums steel_weight over rows 2 to max_row - 1, leaving out the last row and counting
    // empty cells as 0. In the BBS sheet, the row starting with total holds its weight at index 9.
    // The script prints the number of distinct marks among rows with a second cell (7, one per
    // schedule row), whether the total is within 0.5% of steel, whether those rows add up to it
    // within 0.01, and whether any of them has an index-10 value.
    std::ofstream(folder / "read.py") << "import openpyxl,sys\n"
                                         "wb=openpyxl.load_workbook(sys.argv[1])\n"
                                         "ws=wb['schedule']\n"
                                         "h=[c.value for c in ws[1]]\n"
                                         "steel=sum(ws.cell(r,h.index('steel_weight [kg]')+1).value or 0\n"
                                         "          for r in range(2,ws.max_row))\n"
                                         "bbs=list(wb['BBS'].iter_rows(values_only=True))\n"
                                         "total=[r[9] for r in bbs if r[0]=='total'][0]\n"
                                         "rows=sum(r[9] or 0 for r in bbs[1:] if r[1])\n"
                                         "print(len({r[0] for r in bbs[1:] if r[1]}), abs(total-steel)<=0.005*steel,\n"
                                         "      abs(rows-total)<0.01, any(r[10] for r in bbs[1:]))\n";
    const Finished read = run_program_raw("/usr/bin/python3 '" + (folder / "read.py").string() + "' '" +
                                          (folder / "out.xlsx").string() + "'");
    EXPECT_EQ(read.output, "7 True True True\n");
    // I2 and C2 have sheets too but are not checked here.
    for (const char* mark : {"I1", "S1", "C1", "M1", "N1"}) {
        // Each page of the text is one form feed apart; the schedule's page opens with its heading.
        const Finished text = run_program_raw("pdftotext '" + (folder / "sheets" / (std::string(mark) + ".pdf")).string() +
                                              "' - | tr '\\f' '\\036' | awk 'BEGIN{RS=\"\\036\"} "
                                              "/Bar bending schedule/ && !/Quantities/ {print \"page\"}'");
        // A single "page" line means exactly one page has the heading without the word Quantities
        // on it.
        EXPECT_EQ(text.output, "page\n") << mark;
    }
}

// Carried columns and marks reach the workbook as typed, never read as numbers
// or cut; a cell longer than a workbook cell holds stops the run naming it.
TEST_F(ExecutableRun, TheWorkbookKeepsCarriedTextAsTypedAndRefusesACellItCannotHold) {
    // Binary mode keeps the NUL in A\0B. The other cells are text that looks like something else:
    // leading zeros, a signed decimal with a comma, 1E3, an _x0041_ escape and a formula.
    std::ofstream(folder / "typed.csv", std::ios::binary)
        << "mark;job;Level;Code;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\n"
        << std::string("A") + '\0' + "B;001;+0,00;1E3;100;60;30;250;3600;1,25;40;60;5;no\n"
        << "_x0041_;007;-1,50;=1+1;100;60;30;250;3600;1,25;40;60;5;no\n";
    const Finished made = run_program("batch --quiet --design axial --output '" + (folder / "out.xlsx").string() +
                                      "' --output '" + (folder / "out.csv").string() + "' '" +
                                      (folder / "typed.csv").string() + "'");
    ASSERT_EQ(made.exit_code, 0) << made.output;
    std::ifstream csv(folder / "out.csv");
    std::string header, first, second;
    std::getline(csv, header);
    std::getline(csv, first);
    std::getline(csv, second);
    // A std::string with an embedded NUL is built by concatenation, so the prefix check covers the
    // byte after it as well.
    EXPECT_EQ(first.rfind(std::string("A") + '\0' + "B;001;+0,00;1E3;100;", 0), 0u) << first;  // the CSV as before
    // In the CSV the formula gains a leading apostrophe, while the workbook below keeps =1+1 as
    // plain text.
    EXPECT_EQ(second.rfind("_x0041_;007;-1,50;'=1+1;100;", 0), 0u) << second;
    // unzip -p prints the first sheet's XML. Each value must appear there as a text node, so none
    // became a number or a formula; the NUL is written as _x0000_, and the literal _x0041_ gains
    // _x005F_ so a reader keeps it as typed instead of unescaping it.
    const Finished sheet = run_program_raw("unzip -p '" + (folder / "out.xlsx").string() + "' xl/worksheets/sheet1.xml");
    for (const char* typed : {"<t>A_x0000_B</t>", "<t>001</t>", "<t>+0,00</t>", "<t>1E3</t>", "<t>_x005F_x0041_</t>",
                              "<t>007</t>", "<t>-1,50</t>", "<t>=1+1</t>"})
        EXPECT_NE(sheet.output.find(typed), std::string::npos) << typed;

    // 32768 characters is one more than the 32767 a workbook cell holds.
    std::ofstream(folder / "long.csv") << "mark,Notes,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n"
                                       << "F1,short,100,60,30,250,3600,1.25,40,60,5,no\n"
                                       << "F2," << std::string(32768, 'n') << ",100,60,30,250,3600,1.25,40,60,5,no\n";
    const Finished refused = run_program("batch --quiet --design axial --output '" + (folder / "long.xlsx").string() +
                                         "' '" + (folder / "long.csv").string() + "'");
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.output, "vellumor: cannot write the workbook " + (folder / "long.xlsx").string() +
                                  ": row 2, column Notes holds 32768 characters, more "
                                  "than a workbook cell holds (32767); shorten it, or write the schedule as CSV\n");
    // A refused workbook leaves no file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(folder / "long.xlsx"));
}

// A reader that stops early (`| head`) is a failed write: exit 2, the
// temporaries gone, not a death by SIGPIPE; a run killed outright leaves
// nothing that the next run into the same places does not clear.
TEST_F(ExecutableRun, AClosedPipeIsExitTwoAndAKilledRunsLeftoversGoWithTheNextRun) {
    {
        std::ofstream rows(folder / "long.csv");
        rows << "mark,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
        // 20000 rows give more schedule than head reads and leave time to kill the run below.
        for (int i = 0; i < 20000; ++i) rows << "F" << i << ",100,60,30,250,3600,1.25,40,60,5,no\n";
    }
    const std::string program = "'" + std::string(VELLUMOR_EXECUTABLE) + "' batch --quiet --design axial ";
    // The shared outputs: HTML sheets and a workbook in fixed places, so the killed run and the
    // next run write into the same ones.
    const auto outputs = [&](const char* input) {
        return " --sheet-format html --sheets '" + (folder / "sheets").string() + "' --output '" +
               (folder / "out.xlsx").string() + "' '" + (folder / input).string() + "'";
    };
    // The subshell writes the schedule into head, which takes 100 bytes and exits; the exit code
    // and the errors go to files, which are printed afterwards. A death by SIGPIPE would give 141,
    // not 2.
    const Finished piped = run_program_raw("(" + program + "--output -" + outputs("long.csv") + " 2>'" +
                                           (folder / "err.txt").string() + "'; echo $? >'" +
                                           (folder / "code.txt").string() + "') | head -c 100 >/dev/null; cat '" +
                                           (folder / "code.txt").string() + "' '" + (folder / "err.txt").string() + "'");
    EXPECT_EQ(piped.output, "2\nvellumor: cannot write the schedule to the standard output: Broken pipe\n");
    // After the broken pipe, no temporaries and no workbook remain, and the sheets folder is
    // empty.
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(folder / "out.xlsx"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "sheets"));

    // Polls the same way as the signal test, then sends KILL, which the program cannot catch; 137
    // is 128 + 9.
    const Finished killed = run_program_raw(
        program + outputs("long.csv") + " >/dev/null 2>&1 & for i in $(seq 400); do find '" + folder.string() +
        "' -name '.vellumor-*' | grep -q . && break; sleep 0.05; done; kill -KILL $!; wait $! 2>/dev/null; echo $?");
    EXPECT_EQ(killed.output, "137\n");
    EXPECT_EQ(leftovers().size(), 1u);  // the sheets' hidden folder, named for its run
    // A short run into the same sheets folder and workbook removes what the killed run left.
    const Finished next = run_program_raw(program + outputs("in.csv") + " 2>&1");
    EXPECT_EQ(next.exit_code, 0) << next.output;
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST(Executable, JobsIsAWholeNumberOfWorkers) {
    EXPECT_NE(run_program("--help").output.find("--jobs <N>"), std::string::npos);
    // A zero, negative, non-numeric, fractional, above-64 and empty value are each refused before
    // the missing file is read.
    for (const char* jobs : {"0", "-1", "two", "2.5", "65", ""}) {
        const Finished finished = run_program(std::string("batch --design axial --jobs '") + jobs + "' no-such.csv");
        EXPECT_EQ(finished.exit_code, 2) << jobs << "\n" << finished.output;
        EXPECT_EQ(finished.output.rfind("vellumor: --jobs takes a whole number from 1 to 64, not \"" +
                                            std::string(jobs) + "\"", 0), 0u) << finished.output;
    }
}

// Sheets rendered on several workers are the sheets of one worker, and the
// schedule is the same bytes: rows that are corrected, stop, hold a bad cell
// (no sheet) or share a mark (numbered names) keep their places.
TEST_F(ExecutableRun, JobsGiveTheSameScheduleAndSheetsAsOneJob) {
    // Seven rows, among them a bad cell in F3, a zero load in F4, a repeated F1 and a row with no
    // mark; the batch exits 1 and writes six sheets.
    std::ofstream(folder / "rows.csv") << "mark,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n"
                                          "F1,100,60,30,250,3600,1.25,40,60,5,no\n"
                                          "F2,400,60,30,250,3600,1.25,40,30,5,no\n"
                                          "F3,x,60,30,250,3600,1.25,40,60,5,no\n"
                                          "F4,0,60,30,250,3600,1.25,40,60,5,no\n"
                                          "F1,150,60,30,250,3600,1.5,40,60,5,yes\n"
                                          ",90,50,30,250,3600,1.25,40,60,5,no\n"
                                          "F7,120,60,30,250,3600,1.25,40,60,5,no\n";
    // directory_iterator lists in no set order, so the names are sorted before the two runs are
    // compared.
    const auto listing = [](const std::filesystem::path& sheets) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sheets)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto text_of = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* format : {"html", "pdf"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> names[2];
        // Each run writes to its own schedule file and sheets folder, named by format and job
        // count, such as html1 and html2.
        for (int jobs : {1, 2}) {
            const std::string run = std::string(format) + std::to_string(jobs);
            // PDF sheets start their own offscreen platform.
            const Finished finished = run_program_raw(
                "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(VELLUMOR_EXECUTABLE) +
                "' batch --quiet --design axial --sheet-format " + format + " --jobs " + std::to_string(jobs) +
                " --output '" + (folder / (run + ".csv")).string() + "' --sheets '" + (folder / run).string() + "' '" +
                (folder / "rows.csv").string() + "' 2>&1 </dev/null");
            // Exit 1 because some rows stop, as the exit codes in the help describe.
            EXPECT_EQ(finished.exit_code, 1) << finished.output;
            names[jobs - 1] = listing(folder / run);
        }
        const std::string one = std::string(format) + "1", two = std::string(format) + "2";
        // The schedule from two jobs must be the same bytes as the one from one job.
        EXPECT_EQ(text_of(folder / (one + ".csv")), text_of(folder / (two + ".csv")));
        ASSERT_EQ(names[0], names[1]);
        EXPECT_EQ(names[0].size(), 6u);
        for (const std::string& name : names[0]) {
            // HTML sheets must match byte for byte.
            if (std::string(format) == "html") {
                EXPECT_EQ(text_of(folder / one / name), text_of(folder / two / name)) << name;
                continue;
            }
            // A PDF carries its time of making: its text is compared.
            const Finished a = run_program_raw("pdftotext '" + (folder / one / name).string() + "' -");
            const Finished b = run_program_raw("pdftotext '" + (folder / two / name).string() + "' -");
            EXPECT_EQ(a.exit_code, 0);
            EXPECT_EQ(a.output, b.output) << name;
            // Guards against both texts being empty and therefore equal.
            EXPECT_NE(a.output.find("F"), std::string::npos) << name;
        }
    }
    // Nothing temporary remains after all four runs.
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

}  // namespace
