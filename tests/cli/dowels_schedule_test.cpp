// Columns whose bearing fails on the concrete alone, on a schedule under
// both rule sets: each row names its dowels as bars, and a row the schedule
// calls adequate never shows a governing ratio above 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

using testing::TempFolder;

// Runs the batch over the given schedule text with the built-in designs and returns each data row
// of the printed CSV as a header-to-cell map; record 0 is the header, so data rows start at 1. The
// exit code of run_batch is not checked, because these schedules may hold rows that stop, and the
// clock always reads 0.0. If the output does not parse as a table, std::get throws and the test
// fails.
std::vector<std::map<std::string, std::string>> schedule_rows(const std::string& text, const char* design) {
    // Built once and shared by every call in this file.
    static const DesignRegistry designs = builtin_designs();
    TempFolder folder;
    BatchArguments arguments;
    arguments.input = folder.write("columns.csv", text).string();
    arguments.design = design;
    std::ostringstream out, err;
    BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
    run_batch(arguments, designs, environment);
    const CsvParse parse = parse_csv(out.str());
    const CsvTable& table = std::get<CsvTable>(parse);
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        std::map<std::string, std::string> cells;
        for (std::size_t k = 0; k < table.records[0].fields.size(); ++k)
            cells[table.records[0].fields[k]] = table.records[i].fields[k];
        rows.push_back(cells);
    }
    return rows;
}

// "punching 0.87" -> 0.87.
double governing_ratio(const std::string& cell) { return std::strtod(cell.substr(cell.rfind(' ') + 1).c_str(), nullptr); }

// The same column gets different dowels under the two rule sets: A1 under classic needs 12 Ø12,
// while A2, identical but under ecp203-2007, needs 14 Ø12. A5 differs from A1 only by Pw 100
// instead of 300 and needs none, so its dowels cell is empty.
TEST(DowelsSchedule, EachRowNamesItsDowelsAndAnAdequateRowNeverShowsARatioAboveOne) {
    struct Row { const char* mark; const char* dowels; };
    // Small or weak columns: the concrete alone does not bear them.
    const std::string text =
        "mark,rules,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\n"
        "A1,classic,300,60,30,250,3600,1.25,40,100,5,no\n"
        "A2,ecp203-2007,300,60,30,250,3600,1.25,40,100,5,no\n"
        "A3,classic,60,20,20,150,3600,2,40,60,5,no\n"
        "A4,ecp203-2007,60,20,20,150,3600,2,40,60,5,no\n"
        "A5,classic,100,60,30,250,3600,1.25,40,60,5,no\n";
    const Row expected[] = {{"A1", "12 Ø12"}, {"A2", "14 Ø12"}, {"A3", "10 Ø12"}, {"A4", "12 Ø12"}, {"A5", ""}};
    const auto rows = schedule_rows(text, "axial");
    // One schedule row per input row, in input order, or the pairing with expected below would be
    // wrong.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(expected[i].mark);
        EXPECT_EQ(row.at("dowels"), expected[i].dowels);
        // Rows that stop or fail make no such promise, so only adequate rows are checked against
        // their ratio.
        if (row.at("verdict") == "adequate") {
            EXPECT_LE(governing_ratio(row.at("governing")), 1.0) << row.at("governing");
        }
    }
}

// Only column 1 changes between C1 (50 x 30) and C2/C3 (20 x 20). The dowels cell names the column
// it belongs to, and column 2, the same in all three rows, never appears.
TEST(DowelsSchedule, CombinedColumnsEachGetTheirOwnDowels) {
    const std::string text =
        "mark,rules,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n"
        "C1,classic,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5\n"
        "C2,classic,80,20,20,160,75,30,3600,1.137,250,4,65,40,50,5\n"
        "C3,ecp203-2007,80,20,20,160,75,30,3600,1.137,250,4,65,40,50,5\n";
    const auto rows = schedule_rows(text, "combined");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("dowels"), "");
    EXPECT_EQ(rows[1].at("dowels"), "column 1: 20 Ø12");
    EXPECT_EQ(rows[2].at("dowels"), "column 1: 22 Ø12");
    for (const auto& row : rows)
        if (row.at("verdict") == "adequate") {
            EXPECT_LE(governing_ratio(row.at("governing")), 1.0) << row.at("mark");
        }
}

}  // namespace
}  // namespace footing::cli
