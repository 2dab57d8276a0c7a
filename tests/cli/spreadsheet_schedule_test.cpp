// The real designs on a schedule as a decimal-comma spreadsheet exports it:
// byte-order mark, CRLF, ";", decimal commas, columns of its own and a design
// column mixing axial and moment footings. Every value designed is the value
// typed, the schedule holds numbers in the file's decimal mark, and a sheet
// per row is named in it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// Holds the texts typed into one schedule row for the cells the test checks afterwards; Mw stays
// empty on axial rows.
struct Typed {
    std::string design, Pw, Mw, t, qall, tRC;
};

// 20 footings: loads and pressures with decimals, a few moment footings.
std::vector<Typed> typed_rows() {
    std::vector<Typed> rows;
    const char* loads[] = {"82,5", "120", "95,5", "150", "60,25", "110", "135", "88", "101,5", "75"};
    for (int i = 0; i < 20; ++i) {
        // Rows 0, 4, 8, 12 and 16 are moment footings, and row 8 is the only non-uniform one.
        // Axial names alternate case by parity, so design names must match without regard to case.
        const bool moment = i % 4 == 0;
        // Loads repeat every ten rows, t is 40 on every third row and 50 otherwise, and qall is
        // 1,5 on odd rows and 1,25 on even rows.
        rows.push_back({moment ? (i == 8 ? "moment-nonuniform" : "Moment-Uniform") : (i % 2 ? "Axial" : "axial"),
                        loads[i % 10], moment ? "8,5" : "", i % 3 == 0 ? "40" : "50", i % 2 ? "1,5" : "1,25", "80"});
    }
    return rows;
}

std::string schedule_text(const std::vector<Typed>& rows) {
    // The header starts with the UTF-8 byte-order mark, uses ';' and CRLF, and mixes the unit
    // spellings "(t)" and "[t.m]"; Level and Notes are not design inputs.
    std::string text = "\xEF\xBB\xBFLevel;Mark;Design;Pw (t);Mw [t.m];t (cm);b (cm);fcu;fy;qall (kg/cm2);t1;tRC;cover;"
                       "circular;Notes\r\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Typed& r = rows[i];
        // Row index 3 (F4) gets a note starting with "=", so the output can be checked for the
        // quote that keeps a spreadsheet from reading it as a formula.
        text += "-1,50;F" + std::to_string(i + 1) + ";" + r.design + ";" + r.Pw + ";" + r.Mw + ";" + r.t + ";30;250;3600;" +
                r.qall + ";40;" + r.tRC + ";5;no;" + (i == 3 ? "=see sketch" : "cast in phase 2") + "\r\n";
    }
    return text;
}

struct Finished {
    int exit_code = -1;
    std::string out, err;
};

Finished run(const BatchArguments& arguments) {
    // The registry is a function-local static, built once and shared by every call.
    static const DesignRegistry designs = builtin_designs();
    std::ostringstream out, err;
    // Both streams are captured in memory, and the last member is a callable that returns 0.0 on
    // every call.
    BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
    Finished finished;
    finished.exit_code = run_batch(arguments, designs, environment);
    finished.out = out.str();
    finished.err = err.str();
    return finished;
}

// `text` as the column schedule of `design`, the footing schedule to the standard output.
Finished run_schedule(const std::string& text, const char* design) {
    // The folder and its input file are removed when this function returns, which is after run has
    // read them.
    TempFolder folder;
    BatchArguments arguments;
    // No output path is set, so the footing schedule ends up in Finished::out.
    arguments.input = folder.write("columns.csv", text).string();
    arguments.design = design;
    return run(arguments);
}

// Pairs each header name with the cell at the same position and fills "" where the row is shorter;
// a repeated header name keeps the cell of its last position.
std::map<std::string, std::string> cells_by_name(const CsvRecord& header, const CsvRecord& row) {
    std::map<std::string, std::string> cells;
    for (std::size_t k = 0; k < header.fields.size(); ++k)
        cells[header.fields[k]] = k < row.fields.size() ? row.fields[k] : "";
    return cells;
}

TEST(SpreadsheetSchedule, MixedDecimalCommaScheduleGivesOneScheduleAndASheetPerRowEveryValueAsTyped) {
    TempFolder folder;
    const std::vector<Typed> rows = typed_rows();
    const auto input = folder.write("columns.csv", schedule_text(rows));
    BatchArguments arguments;
    arguments.input = input.string();
    arguments.output = (folder / "footings.csv").string();
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    const Finished finished = run(arguments);
    // The error stream is printed on failure, so a stopped row shows why.
    ASSERT_EQ(finished.exit_code, kExitAllAdequate) << finished.err;
    EXPECT_EQ(finished.err, "");

    const std::string written = TempFolder::read(folder / "footings.csv");
    // The written schedule starts with the byte-order mark, as the input does.
    ASSERT_EQ(written.rfind("\xEF\xBB\xBF", 0), 0u);
    CsvParse parse = parse_csv(written);
    ASSERT_TRUE(std::holds_alternative<CsvTable>(parse));
    const CsvTable& table = std::get<CsvTable>(parse);
    EXPECT_EQ(table.separator, ';');
    ASSERT_EQ(table.records.size(), rows.size() + 1);
    const CsvRecord& header = table.records[0];
    // The input columns come first, in input order, with units rewritten in brackets and Mark and
    // Design lowercased, followed by rules and outcome; every later column is found by name.
    EXPECT_EQ(std::vector<std::string>(header.fields.begin(), header.fields.begin() + 17),
              (std::vector<std::string>{"Level", "mark", "design", "Pw [t]", "Mw [t.m]", "t [cm]", "b [cm]",
                                        "fcu [kg/cm2]", "fy [kg/cm2]", "qall [kg/cm2]", "t1 [cm]", "tRC [cm]",
                                        "cover [cm]", "circular", "Notes", "rules", "outcome"}));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto cells = cells_by_name(header, table.records[i + 1]);
        const std::string mark = "F" + std::to_string(i + 1);
        EXPECT_EQ(cells.at("mark"), mark);
        // Level is not a design input, yet it comes back exactly as typed.
        EXPECT_EQ(cells.at("Level"), "-1,50");
        EXPECT_EQ(cells.at("Pw [t]"), rows[i].Pw) << mark;
        EXPECT_EQ(cells.at("Mw [t.m]"), rows[i].Mw) << mark;
        EXPECT_EQ(cells.at("qall [kg/cm2]"), rows[i].qall) << mark;
        EXPECT_EQ(cells.at("tRC [cm]"), rows[i].tRC) << mark;
        // F4's note comes back with a leading quote, so it is not read as a formula.
        EXPECT_EQ(cells.at("Notes"), i == 3 ? "'=see sketch" : "cast in phase 2");
        EXPECT_EQ(cells.at("outcome"), "completed") << mark;
        EXPECT_EQ(cells.at("verdict"), "adequate") << mark;
        EXPECT_EQ(cells.at("sheet"), mark + ".html");
        EXPECT_EQ(cells.at("shear"), "safe") << mark;
        // Numbers alone, in decimal commas.
        for (const char* number : {"pc_L1 [m]", "As [cm2/m]", "bars_per_m", "pc_volume [m3]", "steel_weight [kg]"}) {
            // Design results hold only digits and commas; a point would show the number was
            // written in the wrong decimal mark.
            EXPECT_EQ(cells.at(number).find_first_not_of("0123456789,"), std::string::npos) << mark << " " << number;
            EXPECT_EQ(cells.at(number).find('.'), std::string::npos);
        }
        // The sheet shows the load as typed.
        std::string load = rows[i].Pw;
        // The sheet shows the load with a point, so "82,5" is searched for as ">82.5<" and "120"
        // as ">120<".
        if (load.find(',') != std::string::npos) load[load.find(',')] = '.';
        EXPECT_NE(TempFolder::read(folder / "sheets" / (mark + ".html")).find(">" + load + "<"), std::string::npos)
            << mark << " " << load;
    }
    // There must be exactly one sheet per row and no other file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "sheets"), {}), 20);
}

// A row stopped on a cell it could not read keeps every cell as typed: the
// refused "3.600" (3.6 or 3600?) must not come back as "3,600", which the
// spreadsheet would take for 3.6.
TEST(SpreadsheetSchedule, ARowStoppedOnAnUnreadableCellEchoesItsCellsAsTyped) {
    // F1's Pw "3.600" and F2's qall "1.250" use a point in a comma file and are refused, while F3
    // uses commas throughout and designs.
    const Finished finished = run_schedule("mark;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\n"
                                           "F1;3.600;60;30;250;3600;1,25;40;60;5;no\n"
                                           "F2;82,5;60;30;250;3600;1.250;40;60;5;no\n"
                                           "F3;82,5;60;30;250;3600;1,25;40;60;5;no\n",
                                           "axial");
    // One designed row and two stopped rows give the "some stopped" exit code.
    EXPECT_EQ(finished.exit_code, kExitSomeStopped) << finished.err;
    CsvParse parse = parse_csv(finished.out);
    ASSERT_TRUE(std::holds_alternative<CsvTable>(parse)) << finished.out;
    const CsvTable& table = std::get<CsvTable>(parse);
    ASSERT_EQ(table.records.size(), 4u);
    const auto F1 = cells_by_name(table.records[0], table.records[1]);
    const auto F2 = cells_by_name(table.records[0], table.records[2]);
    const auto F3 = cells_by_name(table.records[0], table.records[3]);
    // A stopped row echoes every cell as typed, including its readable ones, such as F1's "1,25".
    EXPECT_EQ(F1.at("Pw [t]"), "3.600");
    EXPECT_EQ(F1.at("qall [kg/cm2]"), "1,25");
    EXPECT_EQ(F1.at("verdict"), "stopped");
    EXPECT_EQ(F2.at("Pw [t]"), "82,5");
    EXPECT_EQ(F2.at("qall [kg/cm2]"), "1.250");
    EXPECT_EQ(F2.at("verdict"), "stopped");
    EXPECT_EQ(F3.at("Pw [t]"), "82,5");
    EXPECT_EQ(F3.at("verdict"), "adequate");
}

TEST(SpreadsheetSchedule, ASeparatorLineIsHonouredAndWrittenBackAndScreenTextsStayAvailable) {
    TempFolder folder;
    // The first line "sep=;" names the separator ahead of the header.
    const auto input = folder.write(
        "columns.csv", "sep=;\nmark;Pw;t;b;fcu;fy;qall;t1;tRC;cover;circular\nF1;100;60;30;250;3600;1,25;40;60;5;no\n");
    BatchArguments arguments;
    arguments.input = input.string();
    // "AXIAL" in capitals still finds the axial design.
    arguments.design = "AXIAL";
    Finished finished = run(arguments);
    EXPECT_EQ(finished.exit_code, kExitAllAdequate) << finished.err;
    // The output repeats the sep line before its own header.
    EXPECT_EQ(finished.out.rfind("sep=;\nmark;Pw [t];t [cm];", 0), 0u) << finished.out;
    // By default the results are plain numbers in decimal commas, followed by verdict words.
    EXPECT_NE(finished.out.find(";3;2,7;0,4;2,2;1,9;0,6;0,8;0,8;8,25;12;8;17;15;safe;safe;safe;;3,24;2,508;86,42;\n"),
              std::string::npos)
        << finished.out;

    // With screen_texts set, the screen's own strings are written instead, spacing included.
    arguments.screen_texts = true;
    finished = run(arguments);
    EXPECT_NE(finished.out.find(";use 8 bars/m; 17  bar/L; 15  bar/B;shear stress is safe ;"), std::string::npos)
        << finished.out;
}

TEST(SpreadsheetSchedule, InputErrorsNameTheRuleAndImplausibleValuesAreWarned) {
    // Here a ',' separator with decimal points: F1's Mw of 0 breaks an input rule, and F2 and F3
    // carry values outside plausible ranges.
    const Finished finished = run_schedule("mark,Pw,Mw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n"
                                           "F1,100,0,60,30,250,3600,1.25,40,60,5,no\n"
                                           "F2,100,10,60,30,250,36000,1.25,40,60,5,no\n"
                                           "F3,12000,10,60,30,25,3600,12.5,40,60,1,no\n",
                                           "moment-uniform");
    // F1 alone is enough to give the "some stopped" exit code.
    EXPECT_EQ(finished.exit_code, kExitSomeStopped);
    // Lines are read raw, without CSV parsing, so the exact cell text can be searched.
    std::istringstream lines(finished.out);
    std::string header, f1, f2, f3;
    std::getline(lines, header);
    std::getline(lines, f1);
    std::getline(lines, f2);
    std::getline(lines, f3);
    // The rule's message stands as its own cell between commas.
    EXPECT_NE(f1.find(",input data error: Mw: must be greater than 0,"), std::string::npos) << f1;
    EXPECT_NE(f2.find("fy 36000 kg/cm2 is outside 2400 to 6000 kg/cm2"), std::string::npos) << f2;
    // Several warnings in one row are joined by "; " in input column order: Pw, fcu, qall, cover.
    EXPECT_NE(f3.find(",Pw 12000 t is above 10000 t; fcu 25 kg/cm2 is outside 150 to 600 kg/cm2; qall 12.5 kg/cm2 "
                      "is outside 0.3 to 10 kg/cm2; cover 1 cm is outside 2.5 to 10 cm,"),
              std::string::npos)
        << f3;
}

}  // namespace
}  // namespace footing::cli
