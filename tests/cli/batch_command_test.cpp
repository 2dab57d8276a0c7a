/*
 * Runs run_batch end to end against a registry holding a fake pad design, feeding it files written
 * into a temporary folder. Each test checks the exit code, the schedule on the out stream or in
 * files, the messages on err, and which names the folder holds afterwards. The fixture's run
 * empties both streams first, so every expectation sees only that run's text. Besides schedule
 * contents, the tests cover refusals of whole files, sheet naming and replacement, all-or-nothing
 * commits across several outputs, the hold on a sheets folder, and the SheetFiles, AtomicFile and
 * read_text_file helpers directly.
 */
#include "cli/batch_command.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "cli/io/atomic_file.h"
#include "cli/sheet_files.h"
#include "cli/xlsx_schedule.h"

#include "cli/io/text_file.h"
#include "fake_design.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// The registry starts with only the fake pad design; some tests add a sheet-writing design or a
// design without sheets before running.
class BatchCommand : public ::testing::Test {
protected:
    BatchCommand() { designs.add(testing::fake_pad_design()); }

    int run(BatchArguments arguments) {
        // Both streams are emptied on every call because several tests run twice on one fixture
        // and compare the whole of err or out.
        out.str("");
        err.str("");
        // A new environment is built on every call, so a writer assigned to sheet_pdf or a change
        // to terminal between runs takes effect on the next run.
        BatchEnvironment environment{out, err, terminal, {sheet_pdf}, [] { return 0.0; }};  // no progress line
        return run_batch(arguments, designs, environment);
    }

    // Only the design and the input are set; output, sheets, bar, defaults and the other options
    // keep their defaults unless a test sets them.
    BatchArguments batch(const std::filesystem::path& input) {
        BatchArguments arguments;
        arguments.design = "fake-pad";
        arguments.input = input.string();
        return arguments;
    }

    TempFolder folder;
    DesignRegistry designs;
    std::ostringstream out;
    std::ostringstream err;
    bool terminal = false;
    SheetPdfWriter sheet_pdf;
};

// kAll is a header naming every column the fake pad needs; kOneRow's single row completes only
// after the correction t 25 -> 35.
constexpr const char* kAll = "mark,P,q,t,cover,round\n";
const std::string kOneRow = std::string(kAll) + "F1,100,1.25,25,5,no\n";
// The input's columns followed by the result columns the batch appends, in the order a comma file
// writes them.
constexpr const char* kHeader =
    "mark,P,q,t,cover,round,rules,outcome,corrections,verdict,governing,current_code,warnings,side,thickness,bars,column\n";

TEST_F(BatchCommand, EveryRowAdequateWritesTheScheduleInTheFilesColumnOrderAndExitsZero) {
    // A semicolon file with headers spelled "Mark", "T" and "p", an extra Level column, decimal
    // commas and a blank line between rows.
    const auto input = folder.write("columns.csv", "Mark;T;p;Level;q;cover;round\nF1;40;100;+1,50;1,25;5;no\n\n"
                                                   "F2;25;100;;1.25;5;no\n");
    EXPECT_EQ(run(batch(input)), kExitAllAdequate);
    // Headers come back in the design's spelling but the file's column order; Level and the
    // decimal commas are copied as written; the blank line yields no row; F1 at t 40 needs no
    // correction while F2 is raised from 25 to 35.
    EXPECT_EQ(out.str(),
              "mark;t;P;Level;q;cover;round;rules;outcome;corrections;verdict;governing;current_code;warnings;side;thickness;bars;column\n"
              "F1;40;100;+1,50;1,25;5;no;classic;completed;;adequate;;;;2.85;40;11 bars, 12 mm;rectangular\n"
              "F2;35;100;;1,25;5;no;classic;completed;t 25 -> 35;adequate;;;;2.85;35;11 bars, 12 mm;rectangular\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(BatchCommand, AMissingColumnIsRefusedUnlessDefaultsFillItAndTheRunSaysWhich) {
    const auto input = folder.write("columns.csv", "mark,t,P\nF1,40,100\n");
    // Without --defaults the file is refused as a whole and the message lists every missing column
    // at once.
    EXPECT_EQ(run(batch(input)), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: " + input.string() +
                             ": the fake-pad design needs the columns q, cover, round; add them, or give --defaults "
                             "to take the screen's opening values\n");
    EXPECT_EQ(out.str(), "");

    BatchArguments arguments = batch(input);
    arguments.defaults = true;
    EXPECT_EQ(run(arguments), kExitAllAdequate);
    // With --defaults the run names each value it took, on err, and still exits as all adequate.
    EXPECT_EQ(err.str(), "vellumor: --defaults: the fake-pad design takes q = 1.25, cover = 5, round = no\n");
    EXPECT_EQ(out.str(), "mark,t,P,q,cover,round,rules,outcome,corrections,verdict,governing,current_code,warnings,side,thickness,bars,column\n"
                         "F1,40,100,1.25,5,no,classic,completed,,adequate,,,,2.85,40,\"11 bars, 12 mm\",rectangular\n");
}

TEST_F(BatchCommand, ABadRowAmongGoodOnesStopsOnlyItselfAndExitsOne) {
    const auto input = folder.write("columns.csv", std::string(kAll) +
                                                       "F1,100,1.25,25,5,no\n"
                                                       "F2,-5,1.25,25,5,no\n"
                                                       "F3,100,1.25,25,5,perhaps\n"
                                                       "\"F4, east\",100,1.25,25,5,1\n"
                                                       "F5,\"1,5\",1.25,25,5,no\n"
                                                       "=F6,12cm,1.25,25,5,no\n");
    EXPECT_EQ(run(batch(input)), kExitSomeStopped);
    // F2 completes reading but stops in design, so its reason stays in the outcome column only;
    // F4's "1" reads as a tick and gives a circular column; a mark holding a comma is quoted
    // again; =F6 is written with a leading apostrophe while the summary names it as typed.
    EXPECT_EQ(out.str(), std::string(kHeader) +
                             "F1,100,1.25,35,5,no,classic,completed,t 25 -> 35,adequate,,,,2.85,35,\"11 bars, 12 mm\",rectangular\n"
                             "F2,-5,1.25,25,5,no,classic,input data error,,stopped,,,,,,,\n"
                             "F3,100,1.25,25,5,perhaps,classic,\"line 4, column round: \"\"perhaps\"\" is not a tick; write yes or "
                             "no (true/false, 1/0)\",,stopped,,,,,,,\n"
                             "\"F4, east\",100,1.25,35,5,1,classic,completed,t 25 -> 35,adequate,,,,2.85,35,\"11 bars, 12 mm\",circular\n"
                             "F5,\"1,5\",1.25,25,5,no,classic,\"line 6, column P: \"\"1,5\"\" is not a number: the comma is no "
                             "decimal mark in a comma-separated file; write a point (1.5)\",,stopped,,,,,,,\n"
                             "'=F6,12cm,1.25,25,5,no,classic,\"line 7, column P: \"\"12cm\"\" is not a number: it holds more than "
                             "the number; write the value alone (units go in the header)\",,stopped,,,,,,,\n");
    // Only rows refused while reading get a line on err; the closing summary counts every stopped
    // row, F2 included.
    EXPECT_EQ(err.str(), "vellumor: " + input.string() + ", line 4, column round: \"perhaps\" is not a tick; write yes or no (true/false, 1/0)\n"
                         "vellumor: " + input.string() + ", line 6, column P: \"1,5\" is not a number: the comma is no decimal mark in a comma-separated file; write a point (1.5)\n"
                         "vellumor: " + input.string() + ", line 7, column P: \"12cm\" is not a number: it holds more than the number; write the value alone (units go in the header)\n"
                         "vellumor: of 6 rows, 4 stopped: F2, F3, F5, =F6; 0 not adequate; 0 warned; see their outcome, verdict and warnings\n");
}

TEST_F(BatchCommand, BarOptionPicksTheBarTexts) {
    const auto input = folder.write("columns.csv", kOneRow);
    BatchArguments arguments = batch(input);
    arguments.defaults = true;
    // --bar 16 changes the bar text from the default 11 bars of 12 mm to 6 bars of 16 mm.
    arguments.bar = "16";
    EXPECT_EQ(run(arguments), kExitAllCompleted);
    EXPECT_NE(out.str().find("\"6 bars, 16 mm\""), std::string::npos) << out.str();
}

// A row's bar cell (as a design file saves the screen's pick) overrides --bar;
// a blank cell keeps it; a list of boxes is read when its boxes agree.
TEST_F(BatchCommand, BarColumnPicksTheRowsBarOrStopsTheRowNamingTheCell) {
    struct Case {
        const char* cell;
        const char* bars;     // the row's bar text, or nothing when the row stops
        const char* message;  // after "line 2, column bar: "
    } cases[] = {
        {"16", "6 bars, 16 mm", ""},
        {"", "6 bars, 16 mm", ""},  // the run's --bar 16
        {"12 12 - -", "11 bars, 12 mm", ""},
        {"16 16 - -", nullptr, "\"16 16 - -\" picks different bars for the boxes; the batch shows every box in one "
                               "bar: write one diameter in mm"},
        {"17", nullptr, "\"17\" is not a bar; write one diameter in mm (12, 16, 18, 22, 25 or 28)"},
    };
    for (const Case& c : cases) {
        const auto input = folder.write("columns.csv", std::string("mark,P,q,t,cover,round,bar\nF1,100,1.25,25,5,no,") +
                                                           c.cell + "\n");
        BatchArguments arguments = batch(input);
        arguments.bar = "16";
        const int exit = run(arguments);
        // "12 12 - -" passes because "-" leaves a box at the design's own bar, 12 mm, so all four
        // boxes agree; "16 16 - -" puts two boxes at 16 and two at 12 and stops the row.
        if (c.bars) {
            EXPECT_EQ(exit, kExitAllAdequate) << c.cell << err.str();
            EXPECT_NE(out.str().find(c.bars), std::string::npos) << c.cell << out.str();
        } else {
            EXPECT_EQ(exit, kExitSomeStopped) << c.cell;
            EXPECT_NE(err.str().find(std::string("line 2, column bar: ") + c.message), std::string::npos)
                << c.cell << err.str();
        }
    }
}

struct FileErrorCase {
    const char* name;
    std::string text;
    // The remainder of the err line after the file name, starting with ", line ..." or ": ...".
    std::string message;  // after "vellumor: <file>"
};

// Gives gtest the case's name to print instead of raw bytes when a case fails.
void PrintTo(const FileErrorCase& c, std::ostream* os) { *os << c.name; }

class BatchFileErrors : public BatchCommand, public ::testing::WithParamInterface<FileErrorCase> {};

// Output and sheets are both requested so the test can check that a refused file creates neither
// the schedule nor the sheets folder.
TEST_P(BatchFileErrors, OneMessageNamingFileLineAndColumnExitTwoNothingWritten) {
    const FileErrorCase& c = GetParam();
    const auto input = folder.write("in.csv", c.text);
    BatchArguments arguments = batch(input);
    arguments.output = (folder / "schedule.csv").string();
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: " + input.string() + c.message + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"in.csv"});
}

// The utf16 and utf32 texts are built with an explicit length because a plain character pointer
// would end the string at the first zero byte and lose the pattern being detected. In
// missing_column the blank first line is skipped, the extra fcu column is ignored, and the missing
// names come in the design's order; repeated_column shows that "T" and "t" count as the same
// column.
INSTANTIATE_TEST_SUITE_P(
    Input, BatchFileErrors,
    ::testing::Values(
        FileErrorCase{"empty", "\xEF\xBB\xBF\r\n \r\n", ", line 1: no header row; the file holds no columns"},
        FileErrorCase{"missing_column", "\nmark;P;fcu\nF1;1;2\n",
                      ": the fake-pad design needs the columns q, t, cover, round; add them, or give --defaults to "
                      "take the screen's opening values"},
        FileErrorCase{"unknown_design", "mark,P,design\nF1,1,fake-pad\nF2,1,beam\n",
                      ", line 3, column 3: unknown design \"beam\"; the design column takes axial, moment-uniform, "
                      "moment-nonuniform, strap, combined"},
        FileErrorCase{"utf16", std::string("\xFF\xFEm\0a\0r\0k\0", 10),
                      ": the file is UTF-16 text; save the file as UTF-8 (CSV UTF-8) and run again"},
        FileErrorCase{"utf16_without_mark", std::string("m\0a\0r\0k\0", 8),
                      ": the file is UTF-16 text; save the file as UTF-8 (CSV UTF-8) and run again"},
        FileErrorCase{"utf32_without_mark", std::string("m\0\0\0a\0\0\0", 8),
                      ": the file is UTF-32 text; save the file as UTF-8 (CSV UTF-8) and run again"},
        FileErrorCase{"foreign_unit", "mark,P (kN)\nF1,1\n",
                      ", line 1, column 2: column \"P (kN)\" is in \"kN\"; the batch reads P without a unit: convert "
                      "the values and write \"P\""},
        FileErrorCase{"repeated_column", "t,P,T\n", ", line 1, column 3: column \"T\" repeats column 1"},
        FileErrorCase{"unbalanced_quote", "mark,P\nF1,100\n\"F2,100\nF3,100\n",
                      ", line 3, column 1: a quoted cell opened here is never closed"},
        FileErrorCase{"not_utf8", "mark,P\nF1,100\nF\xD8,100\n",
                      ", line 3, column 1: \"F\\xD8\" is not UTF-8 text (the file is likely in a Windows code page); "
                      "save as CSV UTF-8 and run again"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchCommand, AFileThatCannotBeReadIsNamedWithTheReason) {
    // A missing file gives the system's reason text; a folder gets a reason of its own.
    EXPECT_EQ(run(batch(folder / "missing.csv")), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: cannot read " + (folder / "missing.csv").string() + ": No such file or directory\n");
    EXPECT_EQ(run(batch(folder.path())), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: cannot read " + folder.path().string() + ": it is a folder\n");
}

TEST_F(BatchCommand, OutputIsWrittenWholeKeepingTheSpreadsheetsByteOrderMark) {
    // A tab-separated file with a leading byte order mark, CRLF endings and a decimal comma.
    const auto input = folder.write("in.csv", "\xEF\xBB\xBFmark\tt\tP\tq\tcover\tround\r\nF1\t40\t100\t1,25\t5\tno\r\n");
    const auto schedule = folder.write("schedule.csv", "old schedule\n");
    BatchArguments arguments = batch(input);
    arguments.output = schedule.string();
    // With --output set, the schedule goes only to the file and out stays empty.
    EXPECT_EQ(run(arguments), kExitAllCompleted);
    EXPECT_EQ(out.str(), "");
    // The mark is copied to the schedule, lines end in LF alone, and the old content is replaced
    // entirely.
    EXPECT_EQ(TempFolder::read(schedule),
              "\xEF\xBB\xBFmark\tt\tP\tq\tcover\tround\trules\toutcome\tcorrections\tverdict\tgoverning\tcurrent_code\twarnings\tside\t"
              "thickness\tbars\tcolumn\n"
              "F1\t40\t100\t1,25\t5\tno\tclassic\tcompleted\t\tadequate\t\t\t\t2.85\t40\t11 bars, 12 mm\trectangular\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "schedule.csv"}));  // no temporary left
}

TEST_F(BatchCommand, AFailedRunLeavesTheOldOutputAndNoTemporaryFile) {
    const auto input = folder.write("in.csv", kOneRow);
    const auto schedule = folder.write("schedule.csv", "old schedule\n");
    BatchArguments arguments = batch(input);
    arguments.output = schedule.string();
    // The sheets path names an existing file, so the run fails while making the folder, after the
    // schedule could have been written; the old schedule must survive.
    arguments.sheets = (folder / "in.csv").string();  // a file, not a folder: the sheets cannot be written
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_NE(err.str().find("cannot make the sheets folder"), std::string::npos) << err.str();
    EXPECT_EQ(TempFolder::read(schedule), "old schedule\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "schedule.csv"}));
}

TEST_F(BatchCommand, AnOutputInAMissingFolderIsRefused) {
    const auto input = folder.write("in.csv", kOneRow);
    BatchArguments arguments = batch(input);
    arguments.output = (folder / "no" / "schedule.csv").string();
    EXPECT_EQ(run(arguments), kExitUnusable);
    // The reason after the path varies by system, so only the prefix is checked: rfind from
    // position 0 returns 0 only when err starts with it.
    EXPECT_EQ(err.str().rfind("vellumor: cannot write " + (folder / "no" / "schedule.csv").string() + ": ", 0), 0u)
        << err.str();
}

TEST_F(BatchCommand, NeverWritesOverTheInput) {
    const std::string text = kOneRow;
    const auto input = folder.write("in.csv", text);
    std::filesystem::create_symlink(input, folder / "link.csv");
    // The same file named four ways: directly, through ".", through a symlink and through sub/..;
    // sub is created before any run so that path resolves.
    const std::filesystem::path same_names[] = {input, folder / "." / "in.csv", folder / "link.csv",
                                                folder / "sub" / ".." / "in.csv"};
    std::filesystem::create_directory(folder / "sub");
    for (const std::filesystem::path& output : same_names) {
        BatchArguments arguments = batch(input);
        arguments.output = output.string();
        // Each spelling is refused up front and the input is left byte for byte as written.
        EXPECT_EQ(run(arguments), kExitUnusable) << output;
        EXPECT_EQ(err.str(), "vellumor: --output " + output.string() + " is the input file; choose another name\n");
    }
    EXPECT_EQ(TempFolder::read(input), text);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "link.csv", "sub"}));
}

TEST_F(BatchCommand, AnOutputThatIsAFolderIsRefusedBeforeTheRun) {
    const auto input = folder.write("in.csv", kOneRow);
    BatchArguments arguments = batch(input);
    arguments.output = folder.path().string();
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: --output " + folder.path().string() + " is a folder; name the schedule file\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"in.csv"});
}

TEST_F(BatchCommand, SheetsOnePerRowNamedFromTheMarkOrTheRowNumber) {
    // Four rows: F1 and f1 differ only in case, the third has no mark, and the fourth's mark is
    // "../x" with a P that stops it.
    const auto input = folder.write("in.csv", std::string(kAll) + "F1,100,1.25,25,5,no\nf1,100,1.25,25,5,no\n"
                                                                  ",100,1.25,25,5,no\n../x,-1,1.25,25,5,no\n");
    BatchArguments arguments = batch(input);
    arguments.sheets = (folder / "sheets" / "all").string();
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitSomeStopped);
    const std::filesystem::path sheets = folder / "sheets" / "all";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sheets)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // f1 takes "-2" because it clashes with F1 ignoring case; the unmarked third row is named
    // row-3; "../x" loses its path so the sheet stays inside the folder; a stopped row still gets
    // a sheet.
    EXPECT_EQ(names, (std::vector<std::string>{"F1.html", "f1-2.html", "row-3.html", "x.html"}));
    EXPECT_EQ(TempFolder::read(sheets / "f1-2.html"),
              "<!DOCTYPE html><html><body><h1>pad f1</h1><p>100 1.25 35 5 no </p><p>completed</p></body></html>\n");
    EXPECT_EQ(TempFolder::read(sheets / "x.html"),
              "<!DOCTYPE html><html><body><h1>pad ../x</h1><p>-1 1.25 25 5 no </p><p>input data error</p></body></html>\n");
}

TEST_F(BatchCommand, SheetsNeverTakeTheNameOfTheInputOrTheSchedule) {
    // The input itself is named F1.html and lives in the sheets folder, and the schedule is
    // SCHEDULE.html there too.
    const std::string text = std::string(kAll) + "F1,100,1.25,25,5,no\nschedule,100,1.25,25,5,no\n";
    const auto input = folder.write("F1.html", text);
    BatchArguments arguments = batch(input);
    arguments.output = (folder / "SCHEDULE.html").string();
    arguments.sheets = folder.path().string();
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitAllCompleted);
    EXPECT_EQ(TempFolder::read(input), text);
    // The F1 sheet moves to F1-2.html and the row marked "schedule" to schedule-2.html, clashing
    // with SCHEDULE.html ignoring case; the input keeps its text.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"F1-2.html", "F1.html", "SCHEDULE.html", "schedule-2.html"}));
}

TEST_F(BatchCommand, ADesignsSheetDocumentGivesBothItsHtmlAndItsPdf) {
    designs.add(testing::fake_pad_sheet_design());
    const auto input = folder.write("in.csv", kOneRow);
    BatchArguments arguments = batch(input);
    arguments.sheets = (folder / "html").string();
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitAllCompleted);
    EXPECT_NE(TempFolder::read(folder / "html" / "F1.html").find("Stand-in pad footing"), std::string::npos);

    arguments.sheet_format = "pdf";
    arguments.sheets = (folder / "pdf").string();
    // The default writer cannot print, so the PDF run is refused before any row; assigning a
    // writer that returns text makes the next run write that text as F1.pdf.
    EXPECT_EQ(run(arguments), kExitUnusable);  // no PDF writer: the document cannot be laid out
    EXPECT_EQ(err.str(), "vellumor: this build cannot print PDF sheets; use --sheet-format html\n");
    sheet_pdf = [](const Sheet& sheet) { return std::optional<std::string>("%PDF " + sheet.title.design); };
    EXPECT_EQ(run(arguments), kExitAllCompleted);
    EXPECT_EQ(TempFolder::read(folder / "pdf" / "F1.pdf"), "%PDF Stand-in pad footing");
}

TEST_F(BatchCommand, SheetsThatCannotBeMadeAreRefusedBeforeAnythingIsWritten) {
    const auto input = folder.write("in.csv", kOneRow);
    BatchArguments arguments = batch(input);
    arguments.sheets = (folder / "sheets").string();
    // No format is given here and the message is the PDF refusal, so the default format is PDF and
    // the default writer cannot serve it.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: this build cannot print PDF sheets; use --sheet-format html\n");

    // A design whose press function always completes but which has no sheet maker, registered
    // under "no-sheets".
    designs.add({"no-sheets", {{"P", "1"}, {"q", "1"}, {"t", "1"}, {"cover", "1"}, {"round", "1"}}, {},
                 [](const auto&, int) { return PressOutcome{true, {}, {}, {}}; }, {}});
    arguments.design = "no-sheets";
    arguments.sheet_format = "html";
    EXPECT_EQ(run(arguments), kExitUnusable);
    // Refused before any row is designed, so out is empty and no sheets folder appears.
    EXPECT_EQ(err.str(), "vellumor: the no-sheets design writes no calculation sheets yet\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"in.csv"});
}

TEST_F(BatchCommand, TheSummaryNamesTheRowsThatFailedOnATerminalOrNotAndQuietOrNot) {
    std::string rows = kAll;
    // Fifty rows marked F0 to F49; only F7 has P = 0 and stops.
    for (int i = 0; i < 50; ++i) rows += "F" + std::to_string(i) + (i == 7 ? ",0" : ",100") + ",1.25,25,5,no\n";
    const auto input = folder.write("in.csv", rows);
    const std::string summary =
        "vellumor: of 50 rows, 1 stopped: F7; 0 not adequate; 0 warned; see their outcome, verdict and warnings\n";

    EXPECT_EQ(run(batch(input)), kExitSomeStopped);
    EXPECT_EQ(err.str(), summary);

    // The summary reads the same on a terminal and with --quiet.
    terminal = true;
    BatchArguments quiet = batch(input);
    quiet.quiet = true;
    EXPECT_EQ(run(quiet), kExitSomeStopped);
    EXPECT_EQ(err.str(), summary);

    // A run where every row is adequate writes no summary at all.
    EXPECT_EQ(run(batch(folder.write("good.csv", kOneRow))), kExitAllAdequate);
    EXPECT_EQ(err.str(), "");
}

// The schedule's file, whatever the name leads to.
class OutputFiles : public BatchCommand {
protected:
    // Writes a fresh in.csv holding kOneRow for each call and points --output at the given path.
    BatchArguments to(const std::filesystem::path& output) {
        BatchArguments arguments = batch(folder.write("in.csv", kOneRow));
        arguments.output = output.string();
        return arguments;
    }
    static constexpr const char* kSchedule =
        "mark,P,q,t,cover,round,rules,outcome,corrections,verdict,governing,current_code,warnings,side,thickness,bars,column\n"
        "F1,100,1.25,35,5,no,classic,completed,t 25 -> 35,adequate,,,,2.85,35,\"11 bars, 12 mm\",rectangular\n";
};

TEST_F(OutputFiles, ASymlinkIsFollowedItsTargetReplacedAndTheModeOfAnExistingFileKept) {
    const auto target = folder.write("real.csv", "old\n");
    // Mode 0640 on the target; the run must keep it after replacing the file.
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    std::filesystem::create_symlink("real.csv", folder / "link.csv");
    EXPECT_EQ(run(to(folder / "link.csv")), kExitAllAdequate) << err.str();
    // The link stays a link and only its target's content changes.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.csv"));
    EXPECT_EQ(TempFolder::read(target), kSchedule);
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "link.csv", "real.csv"}));
}

TEST_F(OutputFiles, ADeviceIsWrittenInPlaceAndTheLongestNameFits) {
    EXPECT_EQ(run(to("/dev/null")), kExitAllAdequate);
    // A character device is written into directly and stays a device.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    // With ".csv" the name is 255 bytes long; the test expects a file of that length to be written
    // and read back.
    const std::string longest(255 - 4, 'n');
    EXPECT_EQ(run(to(folder / (longest + ".csv"))), kExitAllAdequate) << err.str();
    EXPECT_EQ(TempFolder::read(folder / (longest + ".csv")), kSchedule);
}

TEST_F(OutputFiles, AFolderThatCannotBeWrittenGivesTheReasonAndLeavesNothing) {
    // Folder permissions do not stop the superuser, so the test cannot provoke the refusal there.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    std::filesystem::create_directory(folder / "locked");
    std::filesystem::permissions(folder / "locked", std::filesystem::perms(0500));
    EXPECT_EQ(run(to(folder / "locked" / "out.csv")), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: cannot write " + (folder / "locked" / "out.csv").string() + ": Permission denied\n");
    // Write permission is restored so the temporary folder can be removed afterwards.
    std::filesystem::permissions(folder / "locked", std::filesystem::perms(0700));
}

TEST_F(OutputFiles, AFullDiskIsExitTwoWithTheReason) {
    // Writes to /dev/full fail with "No space left on device"; the test skips where the device
    // cannot be opened.
    std::ofstream full("/dev/full");
    if (!full) GTEST_SKIP() << "no /dev/full here";
    full.close();
    BatchArguments arguments = to("/dev/full");
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: cannot write /dev/full: No space left on device\n");
}

TEST_F(OutputFiles, SheetsReplaceAFileTheRunDidNotWriteOnlyWithOverwriteAndNeverTheInput) {
    std::filesystem::create_directory(folder / "sheets");
    const auto users = folder.write("sheets/F1.html", "the user's own notes\n");
    BatchArguments arguments = to(folder / "schedule.csv");
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    // Without --overwrite a file already in the sheets folder stops the whole run and is named in
    // the message.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: the sheet " + users.string() +
                             " would replace a file already there; give --overwrite to replace it, or another "
                             "--sheets folder\n");
    EXPECT_EQ(TempFolder::read(users), "the user's own notes\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "sheets"}));

    arguments.overwrite = true;
    // With --overwrite the user's file is replaced by the F1 sheet.
    EXPECT_EQ(run(arguments), kExitAllAdequate);
    EXPECT_NE(TempFolder::read(users).find("<h1>pad F1</h1>"), std::string::npos);

    // The input reached through a link in the sheets folder, under the sheet's name.
    std::filesystem::remove(users);
    // Now F1.html is a symlink to the input: the run must leave the input alone and put the sheet
    // under F1-2.html.
    std::filesystem::create_symlink(folder / "in.csv", users);
    EXPECT_EQ(run(arguments), kExitAllAdequate);
    EXPECT_EQ(TempFolder::read(folder / "in.csv"), kOneRow);
    EXPECT_TRUE(std::filesystem::exists(folder / "sheets" / "F1-2.html"));
}

TEST_F(OutputFiles, ASheetThatFailsHalfwayLeavesNoScheduleAndNoSheet) {
    const auto input = folder.write("in.csv", std::string(kAll) + "F1,100,1.25,25,5,no\nF2,100,1.25,25,5,no\n");
    designs.add(testing::fake_pad_sheet_design());
    // F2's sheet fails whichever worker prints it first.
    sheet_pdf = [](const Sheet& sheet) {
        // The writer refuses only F2, so whichever order the rows print in, the run holds one
        // sheet that succeeded and one that failed.
        return sheet.title.footing_mark == "F2" ? std::nullopt : std::optional<std::string>("%PDF");
    };
    BatchArguments arguments = batch(input);
    arguments.output = (folder / "schedule.csv").string();
    arguments.sheets = (folder / "sheets").string();
    // The failed sheet stops everything: no schedule file appears and the sheets folder, made by
    // the run, is left empty.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: cannot print the sheet " + (folder / "sheets" / "F2.pdf").string() + "\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "sheets"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "sheets"));
}

TEST_F(OutputFiles, ARunThatFailsOnAnyOutputPutsNoFileInPlace) {
    std::ofstream full("/dev/full");
    if (!full) GTEST_SKIP() << "no /dev/full here";
    full.close();
    // The device fails before or after the file: either way the old schedule and the empty folders stay.
    for (const bool device_first : {false, true}) {
        const auto old = folder.write("schedule.csv", "old\n");
        std::filesystem::create_directories(folder / "sheets");
        BatchArguments arguments = to(device_first ? "/dev/full" : old.string());
        arguments.more_outputs = {device_first ? old.string() : "/dev/full"};
        arguments.sheets = (folder / "sheets").string();
        arguments.sheet_format = "html";
        EXPECT_EQ(run(arguments), kExitUnusable) << device_first;
        EXPECT_EQ(err.str(), "vellumor: cannot write /dev/full: No space left on device\n") << device_first;
        EXPECT_EQ(TempFolder::read(old), "old\n") << device_first;
        EXPECT_TRUE(std::filesystem::is_empty(folder / "sheets")) << device_first;
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "schedule.csv", "sheets"})) << device_first;
    }
}

TEST_F(OutputFiles, ASecondRunIntoAFolderInUseStopsAndTouchesNothing) {
    std::filesystem::create_directory(folder / "sheets");
    const auto theirs = folder.write("sheets/F1.html", "the other run's sheet\n");
    // The other run's hold on the folder, as the program takes it.
    const int other = ::open((folder / "sheets").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    BatchArguments arguments = to(folder / "schedule.csv");
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.overwrite = true;
    // The hold is honoured even with --overwrite, and the other run's sheet is left as it was.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: another run is writing into " + (folder / "sheets").string() +
                             "; wait until it ends, or choose another folder\n");
    EXPECT_EQ(TempFolder::read(theirs), "the other run's sheet\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.csv", "sheets"}));
    ::close(other);
    // Once the descriptor is closed the hold is gone and the same run succeeds.
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
}

TEST_F(OutputFiles, MoreRowsThanAWorksheetHoldsAreRefusedBeforeAnyRowIsDesigned) {
    std::string rows = kAll;
    // The loop writes kWorkbookRows + 1 data rows; the message below shows that as 1048575 rows
    // against a limit of 1048574.
    for (std::size_t row = 0; row <= kWorkbookRows; ++row) rows += "F,100,1.25,25,5,no\n";
    BatchArguments arguments = batch(folder.write("in.csv", rows));
    arguments.output = (folder / "schedule.csv").string();
    arguments.more_outputs = {(folder / "schedule.xlsx").string()};
    // The xlsx output makes the row limit apply; the file is refused before any row is designed
    // and no output appears.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: " + (folder / "in.csv").string() +
                             " has 1048575 rows, more than a worksheet holds (1048574); write the schedule as CSV, "
                             "or split the file\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"in.csv"});
}

TEST(SheetFilesCommit, AFileThatAppearsDuringTheRunIsNeverReplacedAndTheSheetsMovedInGoBack) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "sheets");
    const auto before = folder.write("sheets/B.txt", "there at the start\n");
    // --overwrite replaces B, which was there; C appears during the run and stays.
    SheetFiles files(folder / "sheets", ".txt", true, "drawing", "--drawings");
    std::string error;
    // C is absent when prepare runs, so it only becomes a clash when it appears later.
    ASSERT_TRUE(files.prepare({"A", "B", "C"}, {}, error)) << error;
    // The run's sheets share the folder with its drawings: its own hold does not refuse itself.
    SheetFiles sheets(folder / "sheets", ".html", true, "sheet", "--sheets");
    ASSERT_TRUE(sheets.prepare({"A"}, {}, error)) << error;
    for (std::size_t row = 0; row < 3; ++row)
        ASSERT_TRUE(files.write_file(row, [](const std::filesystem::path& file) {
            return static_cast<bool>(std::ofstream(file) << "made by the run\n");
        }, error));
    const auto appeared = folder.write("sheets/C.txt", "another program's file\n");
    // Commit checks every target before moving any: C's late appearance cancels the whole commit,
    // A included, and B keeps its original text.
    EXPECT_FALSE(files.commit(error));
    EXPECT_EQ(error, "the drawing " + appeared.string() +
                         " would replace a file that appeared during the run; nothing was moved in");
    EXPECT_EQ(TempFolder::read(appeared), "another program's file\n");
    EXPECT_EQ(TempFolder::read(before), "there at the start\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "sheets" / "A.txt"));
}

TEST(Temporaries, AnOutputHasNoNameUntilCommittedAndALaterRunClearsAKilledRunsLeftovers) {
    TempFolder folder;
    {
        // Until commit the file has no name in the folder, so a killed run leaves nothing under
        // out.csv.
        AtomicFile file(folder / "out.csv");
        ASSERT_TRUE(file.is_open()) << file.error();
        file.stream() << "a schedule\n";
        EXPECT_EQ(folder.names(), std::vector<std::string>{});  // nothing a SIGKILL could leave
        ASSERT_TRUE(file.commit()) << file.error();
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"out.csv"});

    // The child exits at once and is reaped, giving a process id that no longer names a running
    // process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".vellumor-" + std::to_string(gone) + "-Ab12Cd";
    const std::string living = ".vellumor-1-Ab12Cd";  // init never ends
    const std::string unknown = ".vellumor-Ab12Cd";  // an older run's name: whose is unknown
    folder.write(dead, "half a schedule");
    std::filesystem::create_directories(folder / (dead + "x") / "sheet.pdf");
    folder.write(living, "another run's schedule");
    folder.write(unknown, "?");
    // A leftover folder under the dead run's id, holding a subfolder, must be cleared as well as
    // the leftover file.
    std::filesystem::rename(folder / (dead + "x"), folder / (".vellumor-" + std::to_string(gone) + "-Folder"));
    // Opening the next AtomicFile clears leftovers whose owner is dead; the file of process 1 and
    // the one without an id are kept.
    AtomicFile next(folder / "out.csv");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{living, unknown, "out.csv"}));
}

TEST(TextFile, AnEndlessInputIsRefusedAtTheLimitNotReadUntilMemoryRunsOut) {
    std::string error;
    // /dev/zero never ends; the limit of 1 << 20 bytes makes the read stop and report the size.
    EXPECT_FALSE(read_text_file("/dev/zero", error, std::size_t{1} << 20));
    EXPECT_EQ(error, "it is larger than 1 MB, too large for a column schedule");
}

TEST_F(BatchCommand, MessagesShowControlBytesAndBrokenUtf8Escaped) {
    // An escape byte in a number cell stops only that row; the message shows it as \x1B, and no
    // raw escape reaches err.
    const auto input = folder.write("in.csv", std::string(kAll) + "F1,\x1b[31mred,1.25,25,5,no\n");
    EXPECT_EQ(run(batch(input)), kExitSomeStopped);
    EXPECT_NE(err.str().find("column P: \"\\x1B[31mred\" is not a number"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    // A byte that is not valid UTF-8 makes the whole file unusable, not just its row, and is shown
    // as \xFF.
    EXPECT_EQ(run(batch(folder.write("broken.csv", std::string(kAll) + "F2,\xff,1.25,25,5,no\n"))), kExitUnusable);
    EXPECT_NE(err.str().find("column 2: \"\\xFF\" is not UTF-8 text"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace footing::cli
