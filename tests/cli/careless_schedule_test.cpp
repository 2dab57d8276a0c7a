// The real designs on schedules as careless hands and other spreadsheets
// write them: a Windows code page, values in columns the row's design does
// not read, sizes in the wrong unit, cells a decimal comma split, headers
// that only resemble an input. Each is refused, stops its row or is warned
// of, and said on standard error; none is designed silently from a wrong value.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "cli/io/utf8_text.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// The captured result of one batch run: its exit code, the path of its input, the schedule written
// to standard output and the text written to standard error.
struct Finished {
    int exit_code = -1;
    std::string input, out, err;
    // The schedule's cell of a column in the 1-based row, "?" when there is none.
    std::string cell(std::size_t row, const std::string& column) const {
        // Parses out again on every call. A failed parse, a row past the end or an unknown column
        // gives "?", but a known column that the row is too short to reach gives an empty string.
        // Records[0] is the header, so row 1 is the first data row.
        const CsvParse parse = parse_csv(out);
        const auto* table = std::get_if<CsvTable>(&parse);
        if (!table || row >= table->records.size()) return "?";
        const auto& header = table->records[0].fields;
        for (std::size_t k = 0; k < header.size(); ++k)
            if (header[k] == column) return k < table->records[row].fields.size() ? table->records[row].fields[k] : "";
        return "?";
    }
};

// A null design leaves arguments.design unset, so each row's own design column picks its design.
// Defaults and strict are passed on to BatchArguments unchanged.
struct Options {
    const char* design = "axial";
    bool defaults = false;
    bool strict = false;
};

Finished run_text(const std::string& text, Options options = {}) {
    // Static, so the builtin registry is built once and shared by every run in these tests.
    static const DesignRegistry designs = builtin_designs();
    TempFolder folder;
    BatchArguments arguments;
    arguments.input = folder.write("columns.csv", text).string();
    if (options.design) arguments.design = options.design;
    arguments.defaults = options.defaults;
    arguments.strict = options.strict;
    std::ostringstream out, err;
    // The final member is a function that always returns 0.0, so every run sees the same value
    // from it.
    BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
    Finished finished;
    finished.exit_code = run_batch(arguments, designs, environment);
    // Kept so that a test can put the real temporary path into an expected message before
    // comparing it.
    finished.input = arguments.input;
    finished.out = out.str();
    finished.err = err.str();
    return finished;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kAxialHeader = "mark,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular";
// Holds no mark; each case adds its own mark, such as "F1,", in front. That gives the 11 values
// the header names.
constexpr const char* kAxialRow = "100,60,30,250,3600,1.25,40,60,5,no";

TEST(CarelessSchedule, ACellThatIsNotUtf8RefusesTheFileWithTheWayToSaveIt) {
    struct Case {
        const char* name;
        std::string text;
        const char* where;
    };
    const Case cases[] = {
        {"cp1252 bar sign in a mark", std::string(kAxialHeader) + "\nF-\xD8" "16," + kAxialRow + "\n", "line 2, column 1"},
        {"cp1252 degree sign in a note", std::string(kAxialHeader) + ",Notes\nF1," + kAxialRow + ",at 5\xB0\n",
         "line 2, column 12"},
        {"cp1256 Arabic in a note", std::string(kAxialHeader) + ",Notes\nF1," + kAxialRow + ",\xE3\xE1\xC7\xCD\xD9\xC9\n",
         "line 2, column 12"},
        {"a header in cp1252", std::string(kAxialHeader) + ",\xDC" "berdeckung\nF1," + kAxialRow + ",x\n",
         "line 1, column 12"},
        {"a lone continuation byte", std::string(kAxialHeader) + "\nF\x80," + kAxialRow + "\n", "line 2, column 1"},
    };
    for (const Case& c : cases) {
        const Finished finished = run_text(c.text);
        EXPECT_EQ(finished.exit_code, kExitUnusable) << c.name;
        EXPECT_TRUE(holds(finished.err, c.where)) << c.name << ": " << finished.err;
        EXPECT_TRUE(holds(finished.err, "save as CSV UTF-8")) << c.name << ": " << finished.err;
        // first_non_utf8 must find nothing, so the error message itself stays valid UTF-8 while it
        // points at the bad cell.
        EXPECT_EQ(first_non_utf8(finished.err), std::string::npos) << c.name << ": the message shows the bytes escaped";
        EXPECT_EQ(finished.out, "") << c.name;
    }
    // When the extra bytes form valid UTF-8 sequences, the file completes with every row adequate
    // and the mark comes back unchanged.
    const Finished utf8 = run_text(std::string(kAxialHeader) + ",Notes\nF-\xC3\x98" "16," + kAxialRow + ",5\xC2\xB0 \xD9\x85\n");
    EXPECT_EQ(utf8.exit_code, kExitAllAdequate) << utf8.err;
    EXPECT_EQ(utf8.cell(1, "mark"), "F-\xC3\x98" "16");
}

TEST(CarelessSchedule, AValueInAnInputColumnTheRowsDesignDoesNotReadStopsTheRowNamingTheColumn) {
    struct Case {
        const char* name;
        std::string text;
        const char* design;
        const char* outcome;  // empty: the row completes
    };
    // The header has a design column. With Options design null, each row names its own design and
    // so decides which inputs are read.
    const std::string mixed = "mark,design,Pw,Mw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
    // A cell holding only a space counts as empty, so it does not stop an axial row even in a
    // column axial does not read.
    const Case cases[] = {
        {"a moment in an axial row", mixed + "F1,axial,100,25,60,30,250,3600,1.25,40,60,5,no\n", nullptr,
         "line 2, column Mw: \"25\" is not read by the axial design; empty the cell, or name a design that reads Mw"},
        {"a moment in a moment row", mixed + "F1,moment-uniform,100,25,60,30,250,3600,1.25,40,60,5,no\n", nullptr, ""},
        {"a blank moment in an axial row", mixed + "F1,axial,100, ,60,30,250,3600,1.25,40,60,5,no\n", nullptr, ""},
        {"a strap load in an axial file", std::string(kAxialHeader) + ",P2\nF1," + kAxialRow + ",90\n", "axial",
         "line 2, column P2: \"90\" is not read by the axial design"},
    };
    for (const Case& c : cases) {
        const Finished finished = run_text(c.text, {c.design});
        const std::string outcome = finished.cell(1, "outcome");
        // An empty expected outcome means the row must complete. Otherwise the run must exit with
        // kExitSomeStopped, the outcome must contain the message and the verdict must be
        // "stopped".
        if (*c.outcome == '\0') {
            EXPECT_EQ(outcome, "completed") << c.name;
            continue;
        }
        EXPECT_EQ(finished.exit_code, kExitSomeStopped) << c.name;
        EXPECT_TRUE(holds(outcome, c.outcome)) << c.name << ": " << outcome;
        EXPECT_EQ(finished.cell(1, "verdict"), "stopped") << c.name;
    }
}

TEST(CarelessSchedule, EveryInputOfTheTablesIsWarnedOutsideItsPlausibleRange) {
    struct Case {
        const char* design;
        std::string header, row;
        const char* warning;
    };
    const std::string strap = "mark,P1,t1,b1,P2,t2,b2,fy,fy_stirrups,qall,fcu,spacing,strap_thickness,strap_width,"
                              "footing1_thickness,footing2_thickness,pc_extension,eccentricity,cover,"
                              "stirrups_per_metre,stirrup_diameter,stirrup_branches\n";
    const std::string combined = "mark,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n";
    // Each expected warning lists every out-of-range input of its row in header order, joined by
    // "; " and given with its unit. An input that has only an upper limit is worded "is above".
    const Case cases[] = {
        {"axial", kAxialHeader, "F1,100,0.6,0.3,250,3600,1.25,40,60,5,no",
         "t 0.6 cm is outside 15 to 300 cm; b 0.3 cm is outside 15 to 300 cm"},
        {"axial", kAxialHeader, "F1,100,60,30,250,3600,1.25,1e15,60,5,no", "t1 1e15 cm is outside 10 to 300 cm"},
        {"axial", kAxialHeader, "F1,100,60,30,250,3600,1.25,40,3000,5,no", "tRC 3000 cm is outside 10 to 300 cm"},
        {"moment-uniform", "mark,Pw,Mw,t,b,fcu,fy,qall,t1,tRC,cover,circular",
         "F1,100,100000,60,30,250,3600,1.25,40,60,5,no", "Mw 100000 t.m is above 5000 t.m"},
        {"strap", strap, "F1,70,70,30,90,90,30,3600,2800,1.5,250,600,120,3,60,60,30,100,5,60,80,2",
         "spacing 600 m is outside 0.5 to 30 m; strap_width 3 cm is outside 15 to 300 cm; stirrups_per_metre 60 "
         "1/m is outside 2 to 20 1/m; stirrup_diameter 80 mm is outside 6 to 32 mm"},
        {"strap", strap, "F1,70,70,30,90,90,30,3600,2800,1.5,250,6,1200,30,6,60,3,1000,5,6,8,20",
         "strap_thickness 1200 cm is outside 10 to 300 cm; footing1_thickness 6 cm is outside 10 to 300 cm; "
         "pc_extension 3 cm is outside 10 to 300 cm; eccentricity 1000 cm is above 500 cm; "
         "stirrup_branches 20 is outside 2 to 12"},
        {"combined", combined, "F1,80,5,30,160,75,3000,3600,1.137,250,4,65,40,5000,5",
         "t1 5 cm is outside 15 to 300 cm; b2 3000 cm is outside 15 to 300 cm; ex 5000 cm is above 500 cm"},
    };
    for (const Case& c : cases) {
        const Finished finished = run_text(c.header + "\n" + c.row + "\n", {c.design});
        // The whole warnings cell is compared, so one warning too many or too few fails the case.
        EXPECT_EQ(finished.cell(1, "warnings"), c.warning) << c.design << ": " << c.row;
    }
    // The screen's opening values are all plausible.
    for (const char* design : {"axial", "moment-uniform", "strap", "combined"}) {
        // Only the mark is given and defaults is on, so every other input takes its opening value
        // and no warning is expected.
        const Finished defaults = run_text("mark\nF1\n", {design, true});
        EXPECT_EQ(defaults.cell(1, "warnings"), "") << design;
    }
}

TEST(CarelessSchedule, ANegativeLoadsWarningStatesTheRangeItChecks) {
    // A negative load is reported with the full range it broke, 0 to 10000 t; a load over the
    // limit is reported only as "above".
    const Finished finished = run_text(std::string(kAxialHeader) + "\nF1,-100,60,30,250,3600,1.25,40,60,5,no\n");
    EXPECT_EQ(finished.cell(1, "warnings"), "Pw -100 t is outside 0 to 10000 t");
    const Finished above = run_text(std::string(kAxialHeader) + "\nF1,12000,60,30,250,3600,1.25,40,60,5,no\n");
    EXPECT_EQ(above.cell(1, "warnings"), "Pw 12000 t is above 10000 t");
}

TEST(CarelessSchedule, WarnedRowsAreToldOnStandardErrorWithAClosingSummaryAndStrictMakesThemFail) {
    const std::string header = "sep=;\nmark;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\n";
    // Starts with the separator so that each case can put its mark in front.
    const std::string good = ";100;60;30;250;3600;1,25;40;60;5;no\n";
    struct Case {
        const char* name;
        std::string rows;
        bool strict;
        int exit_code;
        std::string err;
    };
    const Case cases[] = {
        {"all adequate, none warned", "F1" + good + "F2" + good, false, kExitAllAdequate, ""},
        {"a pressure a decade off", "F1" + good + "F2;100;60;30;250;3600;12,5;40;60;5;no\n", false, kExitAllAdequate,
         "vellumor: IN, line 4, F2: qall 12,5 kg/cm2 is outside 0,3 to 10 kg/cm2\n"
         "vellumor: of 2 rows, 0 stopped; 0 not adequate; 1 warned: F2; see their outcome, verdict and warnings\n"},
        {"the same, strict", "F1" + good + "F2;100;60;30;250;3600;12,5;40;60;5;no\n", true, kExitSomeStopped,
         "vellumor: IN, line 4, F2: qall 12,5 kg/cm2 is outside 0,3 to 10 kg/cm2\n"
         "vellumor: of 2 rows, 0 stopped; 0 not adequate; 1 warned: F2; see their outcome, verdict and warnings\n"},
        {"a stopped row without a mark", "F1" + good + ";0;60;30;250;3600;1,25;40;60;5;no\n", true, kExitSomeStopped,
         "vellumor: of 2 rows, 1 stopped: row 2; 0 not adequate; 0 warned; see their outcome, verdict and warnings\n"},
    };
    for (const Case& c : cases) {
        const Finished finished = run_text(header + c.rows, {"axial", false, c.strict});
        EXPECT_EQ(finished.exit_code, c.exit_code) << c.name;
        std::string expected = c.err;
        // Puts the run's real input path in place of the two letters of "IN,". The expected line
        // must then equal standard error exactly.
        if (const std::size_t at = expected.find("IN,"); at != std::string::npos) expected.replace(at, 2, finished.input);
        EXPECT_EQ(finished.err, expected) << c.name;
    }
}

TEST(CarelessSchedule, ACellADecimalCommaSplitStopsItsRowSayingSo) {
    const std::string header = std::string(kAxialHeader) + ",Notes\n";
    struct Case {
        const char* name;
        std::string row;
        const char* outcome;  // empty: the row completes
    };
    // The header has 12 columns. A value that spills past them stops the row, while trailing blank
    // cells and a quoted note do not.
    const Case cases[] = {
        {"more cells than the header", "F1,100,60,30,250,3600,1,25,40,60,5,no,edge column\n",
         "line 2: \"edge column\" is a value beyond the header's 12 columns; a decimal comma may have split a cell"},
        {"blank cells beyond the header", "F1,100,60,30,250,3600,1.25,40,60,5,no,,,\n", ""},
        {"a quoted note is a note", "F1,100,60,30,250,3600,1.25,40,60,5,no,\"5 bars\"\n", ""},
    };
    for (const Case& c : cases) {
        const Finished finished = run_text(header + c.row);
        const std::string outcome = finished.cell(1, "outcome");
        if (*c.outcome == '\0') {
            EXPECT_EQ(outcome, "completed") << c.name << finished.err;
            continue;
        }
        EXPECT_EQ(finished.exit_code, kExitSomeStopped) << c.name << finished.err;
        EXPECT_TRUE(holds(outcome, c.outcome)) << c.name << ": " << outcome;
    }
    // The header's last input, then the notes: "1,5" typed for qall.
    const std::string last = "mark,Pw,t,b,fcu,fy,t1,tRC,cover,circular,qall,Notes\n";
    struct Split {
        std::string row;
        const char* outcome;
    };
    // An unquoted note that starts with a digit right after qall is flagged, even when qall
    // already holds "1.5". A quoted "5", a note starting with words, or an empty note completes.
    const Split splits[] = {
        {"F1,100,60,30,250,3600,40,60,5,no,1,5\n",
         "line 2, columns qall and \"Notes\": \"1,5\" may be one number; a decimal comma may have split a cell"},
        {"F1,100,60,30,250,3600,40,60,5,no,1,\"5\"\n", "completed"},
        {"F1,100,60,30,250,3600,40,60,5,no,1.5,5 m deep\n",
         "line 2, columns qall and \"Notes\": \"1.5,5 m deep\" may be one number"},
        {"F1,100,60,30,250,3600,40,60,5,no,1.5,see sketch\n", "completed"},
        {"F1,100,60,30,250,3600,40,60,5,no,1.5,\n", "completed"},
    };
    for (const Split& c : splits) {
        const Finished finished = run_text(last + c.row);
        // Uses holds rather than equality, so "completed" must appear in the outcome and a longer
        // message only needs to contain the expected part.
        EXPECT_TRUE(holds(finished.cell(1, "outcome"), c.outcome)) << c.row << finished.cell(1, "outcome");
    }
}

TEST(CarelessSchedule, AHeaderThatOnlyResemblesAnInputIsThatInputOrRefusedNamingBothNeverCarried) {
    // Supplies every other axial column and a row whose Pw cell is 224. An accepted header
    // therefore shows 224 under Pw.
    const std::string rest = ",t,b,fcu,fy,qall,t1,tRC,cover,circular\nF1,224,60,30,250,3600,1.25,40,60,5,no\n";
    struct Case {
        std::string header;
        const char* refusal;  // empty: read as Pw
    };
    // The first two headers, with the unit in parentheses or brackets after the name, are read as
    // Pw. Punctuation, a repeated unit, an inner space or a different spelling is refused with the
    // exact name to use.
    const Case cases[] = {
        {"Pw\xC2\xA0(t)", ""},
        {"Pw\xE2\x80\xAF[t]", ""},
        {"Pw:", "column \"Pw:\" looks like Pw; name it Pw"},
        {"Pw (t) (t)", "column \"Pw (t) (t)\" looks like Pw; name it Pw"},
        {"P w", "column \"P w\" looks like Pw; name it Pw"},
        {"pw.", "column \"pw.\" looks like Pw; name it Pw"},
        {"fy stirrups", "column \"fy stirrups\" looks like fy_stirrups; name it fy_stirrups"},
    };
    for (const Case& c : cases)
        for (const bool defaults : {false, true}) {
            const Finished finished = run_text("mark," + c.header + rest, {"axial", defaults});
            if (*c.refusal == '\0') {
                // Output columns carry their unit, so Pw is written under "Pw [t]".
                EXPECT_EQ(finished.cell(1, "Pw [t]"), "224") << c.header;
                continue;
            }
            EXPECT_EQ(finished.exit_code, kExitUnusable) << c.header;
            EXPECT_TRUE(holds(finished.err, c.refusal)) << c.header << ": " << finished.err;
            EXPECT_EQ(finished.out, "") << c.header;
        }
}

TEST(CarelessSchedule, WeakMessagesAndGuards) {
    // Formulas behind a tab or a line break are guarded too.
    const Finished guarded =
        run_text(std::string(kAxialHeader) + ",Notes\nF1," + kAxialRow + ",\"\t=1+1\"\nF2," + kAxialRow + ",\"\r@SUM(A1)\"\n");
    EXPECT_EQ(guarded.cell(1, "Notes"), "'\t=1+1");
    EXPECT_EQ(guarded.cell(2, "Notes"), "'\r@SUM(A1)");

    // Every design's missing columns in one message.
    const Finished missing = run_text("mark,design,Pw\nF1,axial,100\nF2,strap,\n", {nullptr});
    EXPECT_EQ(missing.exit_code, kExitUnusable);
    EXPECT_TRUE(holds(missing.err, "the axial design needs the columns t, b,")) << missing.err;
    EXPECT_TRUE(holds(missing.err, "; the strap design needs the columns P1, t1,")) << missing.err;

    struct Cell {
        std::string file;
        const char* outcome;
    };
    // In the semicolon file "0.125" is refused because a point before three digits could group
    // thousands. An empty cell asks for a value, and 1e308 is refused as beyond what the design
    // can compute.
    const Cell cells[] = {
        {"sep=;\nmark;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\nF1;100;60;30;250;3600;0.125;40;60;5;no\n",
         "line 3, column qall: \"0.125\" is not a number: a point before three digits could group thousands; write "
         "0,125 with the decimal comma"},
        {std::string(kAxialHeader) + "\nF1,,60,30,250,3600,1.25,40,60,5,no\n",
         "line 2, column Pw: the cell is empty; type the value"},
        {std::string(kAxialHeader) + "\nF1,1e308,60,30,250,3600,1.25,40,60,5,no\n",
         "input data error: Pw: 1e308 t is beyond what the design can compute; keep it within 0 to 10000 t"},
    };
    // Only the first data row's outcome is checked, and it must equal the expected message
    // exactly.
    for (const Cell& c : cells) EXPECT_EQ(run_text(c.file).cell(1, "outcome"), c.outcome);
}

}  // namespace
}  // namespace footing::cli
