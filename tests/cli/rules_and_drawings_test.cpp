// The batch under a chosen rule set (--rules, a rules column per row), its
// DXF drawings (--drawings) and what its sheets carry beyond the design (the
// title block, the tries corrected on the way), with the real designs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// The axial footing's screen defaults, one row per mark, with an optional rules cell.
std::string axial_rows(const std::vector<std::pair<std::string, std::string>>& marks_and_rules, bool rules_column) {
    // The rules column, when present, sits right after mark. Every row carries the same axial
    // defaults, so only the rules can differ.
    std::string csv = std::string("mark,") + (rules_column ? "rules," : "") + "Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
    for (const auto& [mark, rules] : marks_and_rules)
        csv += mark + "," + (rules_column ? rules + "," : "") + "100,60,30,250,3600,1.25,40,60,5,no\n";
    return csv;
}

class RulesAndDrawings : public ::testing::Test {
protected:
    // Clearing out and err first keeps column() and the error checks to this run alone; the
    // environment's clock always returns 0.
    int run(BatchArguments arguments) {
        out.str("");
        err.str("");
        BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
        return run_batch(arguments, builtin_designs(), environment);
    }

    // Each call rewrites columns.csv in the shared folder, so a later batch replaces an earlier
    // input.
    BatchArguments batch(const std::string& csv) {
        BatchArguments arguments;
        arguments.design = "axial";
        arguments.input = folder.write("columns.csv", csv).string();
        return arguments;
    }

    // The schedule's cell of `column` in every row.
    std::vector<std::string> column(const std::string& name) const {
        // std::get throws if the schedule does not parse as CSV, which ends the test; record 0 is
        // the header.
        const CsvTable table = std::get<CsvTable>(parse_csv(out.str()));
        const std::vector<std::string>& header = table.records.at(0).fields;
        std::size_t at = 0;
        while (at < header.size() && header[at] != name) ++at;
        // When the name is missing, at equals the header's size, so every cell below comes out as
        // ?.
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
    // No option means classic. The option is matched loosely, so ECP 203-2007 is stored as the id
    // ecp203-2007. Under that set the axial defaults need 9.17 instead of 8.25, and 9 bars per
    // metre instead of 8.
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
    // F1 and F4 keep their own cells whatever the option. F2's blank cell takes the option, and
    // F3's padded, capitalised Classic still reads as classic.
    BatchArguments arguments = batch(axial_rows({{"F1", "ecp203-2007"}, {"F2", ""}, {"F3", " Classic "}, {"F4", "ECP 203-2007"}}, true));
    arguments.rules = "classic";
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"ecp203-2007", "classic", "classic", "ecp203-2007"}));
    EXPECT_EQ(column("As [cm2/m]"), (std::vector<std::string>{"9.17", "8.25", "8.25", "9.17"}));

    // Only the blank row F2 follows the change of option.
    arguments.rules = "ecp203-2007";
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"ecp203-2007", "ecp203-2007", "classic", "ecp203-2007"}));
}

TEST_F(RulesAndDrawings, ABadRulesOptionIsExitTwoNamingItAndABadCellStopsOnlyItsRow) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}}, false));
    // An unknown option stops the whole run before any schedule is written.
    arguments.rules = "ecp2020";
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: --rules takes classic or ecp203-2007, not \"ecp2020\"\n");
    EXPECT_EQ(out.str(), "");

    EXPECT_EQ(run(batch(axial_rows({{"F1", "classic"}, {"F2", "aci"}}, true))), kExitSomeStopped);
    EXPECT_EQ(err.str(), "vellumor: " + (folder / "columns.csv").string() +
                             ", line 3, column rules: \"aci\" is not a rule set; write classic or ecp203-2007\n"
                             "vellumor: of 2 rows, 1 stopped: F2; 0 not adequate; 0 warned; see their outcome, "
                             "verdict and warnings\n");
    // The schedule keeps the bad cell as typed, marks the row stopped and leaves its results
    // blank.
    EXPECT_EQ(column("rules"), (std::vector<std::string>{"classic", "aci"}));
    EXPECT_EQ(column("verdict"), (std::vector<std::string>{"adequate", "stopped"}));
    EXPECT_EQ(column("As [cm2/m]"), (std::vector<std::string>{"8.25", ""}));
}

TEST_F(RulesAndDrawings, OneDrawingPerCompletedRowNamedLikeItsSheet) {
    // F 1/A becomes F_1_A in file names, and the blank mark becomes row-3 after its place among
    // the data rows. F4's negative Pw stops its row, so it gets no drawing and an empty drawing
    // cell.
    std::string csv = axial_rows({{"F 1/A", ""}, {"F2", ""}, {"", ""}}, false);
    csv += "F4,-100,60,30,250,3600,1.25,40,60,5,no\n";  // stops: no drawing
    BatchArguments arguments = batch(csv);
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.drawings = (folder / "dxf").string();
    EXPECT_EQ(run(arguments), kExitSomeStopped) << err.str();

    std::vector<std::string> dxf;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "dxf")) dxf.push_back(entry.path().filename().string());
    // Sorted because directory_iterator yields entries in no set order.
    std::sort(dxf.begin(), dxf.end());
    EXPECT_EQ(dxf, (std::vector<std::string>{"F2.dxf", "F_1_A.dxf", "row-3.dxf"}));
    EXPECT_EQ(column("drawing"), (std::vector<std::string>{"F_1_A.dxf", "F2.dxf", "row-3.dxf", ""}));
    const std::vector<std::string> sheets = column("sheet");
    // Dropping .html (5 characters) from each sheet and .dxf (4 characters) from each drawing
    // leaves the same stem.
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(sheets[row].substr(0, sheets[row].size() - 5), column("drawing")[row].substr(0, column("drawing")[row].size() - 4));

    // A DXF of the footing: its outline's layer and the entities' section are there.
    const std::string drawing = TempFolder::read(folder / "dxf" / "F2.dxf");
    // Only these texts are looked for, not the drawing's geometry.
    for (const char* part : {"SECTION", "ENTITIES", "RC", "REINFORCEMENT", "EOF"})
        EXPECT_NE(drawing.find(part), std::string::npos) << part;
}

TEST_F(RulesAndDrawings, TheTitleBlockOptionsFillEverySheet) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}, {"F2", ""}}, false));
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    // The < and > of the first field must reach the HTML escaped.
    arguments.particulars = {"Clinic <block B>", "24-107", "", "R. Engineer", "S. Checker", "C", ""};
    EXPECT_EQ(run(arguments), 0) << err.str();
    for (const char* name : {"F1.html", "F2.html"}) {
        const std::string html = TempFolder::read(folder / "sheets" / name);
        for (const char* field : {"Clinic &lt;block B&gt;", "24-107", "R. Engineer", "S. Checker"})
            EXPECT_NE(html.find(field), std::string::npos) << name << ": " << field;
        // The first two characters of the file name are the row's mark.
        EXPECT_NE(html.find(std::string(name).substr(0, 2)), std::string::npos) << "the row's mark stays";
    }
}

// A row's cells of the title block win over the run's options; a blank cell
// keeps the option's value, and the schedule carries the columns as typed.
TEST_F(RulesAndDrawings, TitleBlockColumnsOverrideTheRunsOptionsPerRow) {
    std::string csv = "mark,Project,designer,job,checked_by,revision,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n";
    csv += "F1,Tower A,M. K.,24-200,A. S.,D,100,60,30,250,3600,1.25,40,60,5,no\n";
    // F2's title-block cells are empty or, for designer, a single space, and each of them falls
    // back to the option's value.
    csv += "F2,, ,,,,100,60,30,250,3600,1.25,40,60,5,no\n";
    BatchArguments arguments = batch(csv);
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.particulars = {"Clinic", "24-107", "", "R. Engineer", "S. Checker", "C", ""};
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();

    const auto title_block = [&](const char* name) {
        const std::string html = TempFolder::read(folder / "sheets" / name);
        std::vector<std::string> found;
        // found lists only the fields present, in this order, so F1 must show none of the options'
        // values and F2 none of F1's.
        for (const char* field : {"Tower A", "M. K.", "24-200", "A. S.", "Clinic", "R. Engineer", "24-107", "S. Checker"})
            if (html.find(field) != std::string::npos) found.emplace_back(field);
        return found;
    };
    EXPECT_EQ(title_block("F1.html"), (std::vector<std::string>{"Tower A", "M. K.", "24-200", "A. S."}));
    EXPECT_EQ(title_block("F2.html"), (std::vector<std::string>{"Clinic", "R. Engineer", "24-107", "S. Checker"}));
    // The schedule repeats the cells as typed, blank for F2, not the values the sheet used.
    EXPECT_EQ(column("Project"), (std::vector<std::string>{"Tower A", ""}));
    EXPECT_EQ(column("checked_by"), (std::vector<std::string>{"A. S.", ""}));
}

// Finds each of `texts` in `html` from `from` on, in order; the position after the last.
std::size_t find_in_order(const std::string& html, const std::vector<std::string>& texts, std::size_t from = 0) {
    for (const std::string& text : texts) {
        const std::size_t at = html.find(text, from);
        EXPECT_NE(at, std::string::npos) << "\"" << text << "\" not after position " << from;
        // On a miss the search position does not move, so the later texts are still sought after
        // the last match.
        if (at == std::string::npos) return from;
        from = at + text.size();
    }
    return from;
}

// A row the loop designed again after stops: its sheet lists each try with
// the member, the failed limit and the change, as a screen's sheet does
// (the combined footing's PC refusal among them); the schedule's corrections
// cell stays the first and last text of each box.
TEST_F(RulesAndDrawings, ARowCorrectedTwiceCarriesEveryTryInItsSheet) {
    struct Case {
        const char* design;
        std::string csv;
        const char* corrections;
        std::vector<std::string> tries;  // the history table's cells, in order
    };
    const std::string strap_header =
        "mark,P1,t1,b1,P2,t2,b2,fy,fy_stirrups,qall,fcu,spacing,strap_thickness,strap_width,footing1_thickness,"
        "footing2_thickness,pc_extension,eccentricity,cover,stirrups_per_metre,stirrup_diameter,stirrup_branches\n";
    // Each row is corrected twice. The axial tRC and the strap's strap_thickness, shown as ts,
    // rise in steps of 5. The combined footing first sets ex to 0 and then raises tRC twice. The
    // schedule cell keeps only the first and last value of each box, joined by ->, while the sheet
    // lists each step with →.
    const std::vector<Case> cases = {
        {"axial", "mark,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\nF1,100,60,30,250,3600,1.25,40,10,5,no\n",
         "tRC 10 -> 20",
         {"<td>1</td>", "<td>footing</td>", "<td>C1 = ", " &lt; 2.2</td>", "<td>tRC 10 → 15", "<td>2</td>",
          "<td>footing</td>", "<td>C1 = ", " &lt; 2.2</td>", "<td>tRC 15 → 20", "</tr>"}},
        {"strap", strap_header + "F1,70,70,30,90,90,30,3600,2800,1.5,250,6,70,30,60,60,30,100,5,6,8,2\n",
         "strap_thickness 70 -> 80",
         {"<td>1</td>", "<td>strap beam</td>", "<td>C1 = ", "<td>ts 70 → 75", "<td>2</td>", "<td>strap beam</td>",
          "<td>C1 = ", "<td>ts 75 → 80", "</tr>"}},
        {"combined",
         "mark,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n"
         "F1,80,50,30,160,75,30,3600,1.137,250,4,30,40,30,5\n",
         "ex 30 -> 0; tRC 30 -> 40",
         {"<td>1</td>", "<td>PC extension</td>", "<td>e = 40", "<td>ex 30 → 0", "<td>2</td>", "<td>C1 = ",
          "<td>tRC 30 → 35", "<td>3</td>", "<td>C1 = ", "<td>tRC 35 → 40", "</tr>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        BatchArguments arguments = batch(c.csv);
        arguments.design = c.design;
        arguments.sheets = (folder / "sheets").string();
        arguments.sheet_format = "html";
        // The sheets folder is shared across cases, so F1.html from the previous case must be
        // replaced.
        arguments.overwrite = true;
        // Only an unusable run fails here; a corrected row need not end adequate.
        EXPECT_NE(run(arguments), kExitUnusable) << err.str();
        EXPECT_EQ(column("corrections"), std::vector<std::string>{c.corrections});
        const std::string html = TempFolder::read(folder / "sheets" / "F1.html");
        const std::size_t start = html.find("Corrections before this run");
        ASSERT_NE(start, std::string::npos);
        // The history runs from its heading to the next </table>.
        const std::string history = html.substr(start, html.find("</table>", start) - start);
        const std::size_t last = find_in_order(history, c.tries);
        // No row may start after the last expected cell, so the sheet holds no extra try.
        EXPECT_EQ(history.find("<tr>", last), std::string::npos) << "no further try";
    }
}

TEST_F(RulesAndDrawings, ASheetStatesTheRulesItsRowWasDesignedUnder) {
    BatchArguments arguments = batch(axial_rows({{"F1", ""}}, false));
    arguments.sheets = (folder / "sheets").string();
    arguments.sheet_format = "html";
    arguments.rules = "ecp203-2007";
    EXPECT_EQ(run(arguments), 0) << err.str();
    const std::string html = TempFolder::read(folder / "sheets" / "F1.html");
    // The sheet names the rule set its own row was designed under.
    EXPECT_NE(html.find("Rules: ECP 203-2007"), std::string::npos);
    EXPECT_EQ(html.find("Rules: classic"), std::string::npos);
    EXPECT_NE(html.find("9.17"), std::string::npos);  // the current code's slab minimum governs
}

TEST_F(RulesAndDrawings, ADrawingReplacesAFileTheRunDidNotWriteOnlyWithOverwrite) {
    std::filesystem::create_directories(folder / "dxf");
    // A file the run did not write stands where F1's drawing would go.
    const auto foreign = folder.write("dxf/F1.dxf", "someone's drawing");
    BatchArguments arguments = batch(axial_rows({{"F1", ""}, {"F2", ""}}, false));
    arguments.drawings = (folder / "dxf").string();
    // The run refuses: the file keeps its text, no F2 drawing appears and no schedule is written.
    EXPECT_EQ(run(arguments), kExitUnusable);
    EXPECT_EQ(err.str(), "vellumor: the drawing " + foreign.string() +
                             " would replace a file already there; give --overwrite to replace it, or another "
                             "--drawings folder\n");
    EXPECT_EQ(TempFolder::read(foreign), "someone's drawing");
    EXPECT_FALSE(std::filesystem::exists(folder / "dxf" / "F2.dxf"));
    EXPECT_EQ(out.str(), "");

    arguments.overwrite = true;
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    // With overwrite the file is replaced and the run completes.
    EXPECT_NE(TempFolder::read(foreign), "someone's drawing");
    EXPECT_TRUE(std::filesystem::exists(folder / "dxf" / "F2.dxf"));

    // The input itself is never a drawing's target, not even with --overwrite.
    const auto input = folder.write("dxf/F3.dxf", axial_rows({{"F3", ""}}, false));
    arguments.input = input.string();
    EXPECT_EQ(run(arguments), kExitAllAdequate) << err.str();
    EXPECT_EQ(TempFolder::read(input), axial_rows({{"F3", ""}}, false));
    EXPECT_EQ(column("drawing"), std::vector<std::string>{"F3-2.dxf"});
}

TEST_F(RulesAndDrawings, AClassicRowIsAlsoJudgedByTheCurrentCodeOnItsSheetAndInItsSchedule) {
    // The designs' defaults under both sets; the strap beam 80 cm deep, which C1 allows.
    struct Case {
        const char* design;
        std::string csv;
        // current_code is filled only for the classic row and is empty for the row already
        // designed under ECP 203-2007.
        std::vector<std::string> current_code;  // classic row F1, current-code row F2
        std::vector<std::string> verdict;
        std::vector<std::string> page_one;  // F1's sheet, under the verdict
    };
    // The parenthesised figure on each line equals its left value over its right one: 9.17 / 9.05
    // ≈ 1.01, 9.17 / 10.18 ≈ 0.90, 0.789 / 0.438 ≈ 1.80 and 0.715 / 0.653 ≈ 1.09.
    const std::vector<Case> cases = {
        {"axial", "mark,rules\nF1,classic\nF2,ecp203-2007\n", {"not adequate: minimum steel", ""},
         {"adequate", "adequate"},
         {"Under ECP 203-2007 this design is not adequate: minimum steel",
          "minimum steel 9.17 &gt; 9.05 cm²/m (1.01)"}},
        {"moment-nonuniform", "mark,rules\nF1,classic\nF2,ecp203-2007\n", {"adequate", ""},
         {"adequate", "adequate"},
         {"Under ECP 203-2007 this design is adequate", "highest ratio: minimum steel 9.17 &lt; 10.18 cm²/m (0.90)"}},
        {"strap", "mark,rules,strap_thickness\nF1,classic,80\nF2,ecp203-2007,80\n",
         {"not adequate: minimum steel, ductility", ""},
         {"not adequate: bar fit (strap top bars)", "not adequate: bar fit (strap top bars)"},
         {"Under ECP 203-2007 this design is not adequate: minimum steel, ductility",
          "ductility ξ, strap beam 0.789 &gt; 0.438 (1.80)"}},
        {"combined", "mark,rules\nF1,classic\nF2,ecp203-2007\n", {"not adequate: shear", ""},
         {"adequate", "not adequate: shear (along L)"},
         {"Under ECP 203-2007 this design is not adequate: shear",
          "one-way shear, along L 0.715 &gt; 0.653 N/mm² (1.09)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        BatchArguments arguments = batch(c.csv);
        arguments.design = c.design;
        // defaults lets the CSV give only mark, rules and, for the strap, strap_thickness, with
        // the remaining inputs taken from the screen's defaults.
        arguments.defaults = true;
        arguments.sheets = (folder / "sheets").string();
        arguments.sheet_format = "html";
        arguments.overwrite = true;
        EXPECT_NE(run(arguments), kExitUnusable) << err.str();
        EXPECT_EQ(column("current_code"), c.current_code);
        // verdict judges each row under its own rules, so the classic axial row is adequate while
        // its current_code is not.
        EXPECT_EQ(column("verdict"), c.verdict);
        const std::string classic = TempFolder::read(folder / "sheets" / "F1.html");
        find_in_order(classic, c.page_one);
        // On the classic row's sheet, the current-code statement stands before the checks table.
        EXPECT_LT(classic.find(c.page_one.front()), classic.find("<table class=\"checks\""));
        const std::string current = TempFolder::read(folder / "sheets" / "F2.html");
        // A row designed under ECP 203-2007 carries no such second statement.
        EXPECT_EQ(current.find("Under ECP 203-2007"), std::string::npos);
    }
}

}  // namespace
}  // namespace footing::cli
