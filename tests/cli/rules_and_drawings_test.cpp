// The batch under a chosen rule set (--rules, a rules column per row) and
// its DXF drawings (--drawings), with the real designs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/builtin_designs.h"
#include "cli/csv_reader.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// The axial footing's screen defaults, one row per mark, with an optional rules cell.
std::string axial_rows(const std::vector<std::pair<std::string, std::string>>& marks_and_rules, bool rules_column) {
    std::string csv = std::string("mark,") + (rules_column ? "rules," : "") + "Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
    for (const auto& [mark, rules] : marks_and_rules)
        csv += mark + "," + (rules_column ? rules + "," : "") + "100,60,30,250,3600,1.25,40,60,5,no\n";
    return csv;
}

class RulesAndDrawings : public ::testing::Test {
protected:
    int run(BatchArguments arguments) {
        out.str("");
        err.str("");
        BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
        return run_batch(arguments, builtin_designs(), environment);
    }

    BatchArguments batch(const std::string& csv) {
        BatchArguments arguments;
        arguments.design = "axial";
        arguments.input = folder.write("columns.csv", csv).string();
        return arguments;
    }

    // The schedule's cell of `column` in every row.
    std::vector<std::string> column(const std::string& name) const {
        const CsvTable table = std::get<CsvTable>(parse_csv(out.str()));
        const std::vector<std::string>& header = table.records.at(0).fields;
        std::size_t at = 0;
        while (at < header.size() && header[at] != name) ++at;
        EXPECT_LT(at, header.size()) << name << " not in the schedule:\n" << out.str();
        std::vector<std::string> cells;
        for (std::size_t row = 1; row < table.records.size(); ++row)
            cells.push_back(at < table.records[row].fields.size() ? table.records[row].fields[at] : "?");
        return cells;
    }

    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RulesAndDrawings, TheRulesOptionDesignsEveryRowUnderItsSetAndTheScheduleStatesIt) {
    struct Case {
        const char* option;  // nullptr: not given
        const char* id;
        const char* As;
        const char* bars_per_m;
    };
    for (const Case& c : {Case{nullptr, "classic", "8.25", "8"}, Case{"classic", "classic", "8.25", "8"},
                          Case{"ecp203-2007", "ecp203-2007", "9.17", "9"}, Case{"ECP 203-2007", "ecp203-2007", "9.17", "9"}}) {
        BatchArguments arguments = batch(axial_rows({{"F1", ""}}, false));
        if (c.option) arguments.rules = c.option;
        EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
        EXPECT_EQ(column("rules"), std::vector<std::string>{c.id}) << (c.option ? c.option : "none");
        EXPECT_EQ(column("As [cm2/m]"), std::vector<std::string>{c.As}) << (c.option ? c.option : "none");
        EXPECT_EQ(column("bars_per_m"), std::vector<std::string>{c.bars_per_m}) << (c.option ? c.option : "none");
    }
}

TEST_F(RulesAndDrawings, ARulesCellOverridesTheOptionAndABlankOneTakesIt) {
    BatchArguments arguments = batch(axial_rows({{"F1", "ecp203-2007"}, {"F2", ""}, {"F3", " Classic "}, {"F4", "ECP 203-2007"}}, true));
    arguments.rules = "classic";
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"ecp203-2007", "classic", "classic", "ecp203-2007"}));
    EXPECT_EQ(column("As [cm2/m]"), (std::vector<std::string>{"9.17", "8.25", "8.25", "9.17"}));

    arguments.rules = "ecp203-2007";
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"ecp203-2007", "ecp203-2007", "classic", "ecp203-2007"}));
}

TEST_F(RulesAndDrawings, ABadRulesOptionIsExitTwoNamingItAndABadCellStopsOnlyItsRow) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}}, false));
    arguments.rules = "ecp2020";
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: --rules takes classic or ecp203-2007, not \"ecp2020\"\n");
    EXPECT_EQ(out.str(), "");

    EXPECT_EQ(run(batch(axial_rows({{"F1", "classic"}, {"F2", "aci"}}, true))), kExitSomeStopped);
    EXPECT_EQ(err.str(), "vellumor: " + (folder / "columns.csv").string() +
                             ", line 3, column rules: \"aci\" is not a rule set; write classic or ecp203-2007\n");
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"classic", "aci"}));
    EXPECT_EQ(column("verdict"), (std::vector<std::string>{"adequate", "stopped"}));
    EXPECT_EQ(column("As [cm2/m]"), (std::vector<std::string>{"8.25", ""}));
}

TEST_F(RulesAndDrawings, OneDrawingPerCompletedRowNamedLikeItsSheet) {
    std::string csv = axial_rows({{"F 1/A", ""}, {"F2", ""}, {"", ""}}, false);
    csv += "F4,-100,60,30,250,3600,1.25,40,60,5,no\n";  // stops: no drawing
    BatchArguments arguments = batch(csv);
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.drawings = (folder / "dxf").string();
    EXPECT_EQ(run(arguments), kExitSomeStopped) << err.str();

    std::vector<std::string> dxf;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "dxf")) dxf.push_back(entry.path().filename().string());
    std::sort(dxf.begin(), dxf.end());
    EXPECT_EQ(dxf, (std::vector<std::string>{"F2.dxf", "F_1_A.dxf", "row-3.dxf"}));
    EXPECT_EQ(column("drawing"), (std::vector<std::string>{"F_1_A.dxf", "F2.dxf", "row-3.dxf", ""}));
    const std::vector<std::string> sheets = column("sheet");
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(sheets[row].substr(0, sheets[row].size() - 5), column("drawing")[row].substr(0, column("drawing")[row].size() - 4));

    // A DXF of the footing: its outline's layer and the entities' section are there.
    const std::string drawing = TempFolder::read(folder / "dxf" / "F2.dxf");
    for (const char* part : {"SECTION", "ENTITIES", "RC", "REINFORCEMENT", "EOF"})
        EXPECT_NE(drawing.find(part), std::string::npos) << part;
}

TEST_F(RulesAndDrawings, TheTitleBlockOptionsFillEverySheet) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}, {"F2", ""}}, false));
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.particulars = {"Clinic <block B>", "24-107", "", "R. Engineer", "S. Checker", "C", ""};
    EXPECT_EQ(run(arguments), 0) << err.str();
    for (const char* name : {"F1.html", "F2.html"}) {
        const std::string html = TempFolder::read(folder / "sheets" / name);
        for (const char* field : {"Clinic &lt;block B&gt;", "24-107", "R. Engineer", "S. Checker"})
            EXPECT_NE(html.find(field), std::string::npos) << name << ": " << field;
        EXPECT_NE(html.find(std::string(name).substr(0, 2)), std::string::npos) << "the row's mark stays";
    }
}

TEST_F(RulesAndDrawings, ASheetStatesTheRulesItsRowWasDesignedUnder) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}}, false));
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.rules = "ecp203-2007";
    EXPECT_EQ(run(arguments), 0) << err.str();
    const std::string html = TempFolder::read(folder / "sheets" / "F1.html");
    EXPECT_NE(html.find("Rules: ECP 203-2007"), std::string::npos);
    EXPECT_EQ(html.find("Rules: classic"), std::string::npos);
    EXPECT_NE(html.find("9.17"), std::string::npos);  // the current code's slab minimum governs
}

TEST_F(RulesAndDrawings, ADrawingReplacesAFileTheRunDidNotWriteOnlyWithOverwrite) {
    std::filesystem::create_directories(folder / "dxf");
    const auto foreign = folder.write("dxf/F1.dxf", "someone's drawing");
    BatchArguments arguments = batch(axial_rows({{"F1", ""}, {"F2", ""}}, false));
    arguments.drawings = (folder / "dxf").string();
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: the drawing " + foreign.string() +
                             " would replace a file already there; give --overwrite to replace it, or another "
                             "--drawings folder\n");
    EXPECT_EQ(TempFolder::read(foreign), "someone's drawing");
    EXPECT_FALSE(std::filesystem::exists(folder / "dxf" / "F2.dxf"));
    EXPECT_EQ(out.str(), "");

    arguments.overwrite = true;
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_NE(TempFolder::read(foreign), "someone's drawing");
    EXPECT_TRUE(std::filesystem::exists(folder / "dxf" / "F2.dxf"));

    // The input itself is never a drawing's target, not even with --overwrite.
    const auto input = folder.write("dxf/F3.dxf", axial_rows({{"F3", ""}}, false));
    arguments.input = input.string();
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(TempFolder::read(input), axial_rows({{"F3", ""}}, false));
    EXPECT_EQ(column("drawing"), std::vector<std::string>{"F3-2.dxf"});
}

}  // namespace
}  // namespace footing::cli
