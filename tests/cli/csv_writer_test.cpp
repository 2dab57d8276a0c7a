/*
 * Checks CsvWriter. A cell is quoted only when it holds the separator, a quote, CR or LF, and
 * inner quotes are doubled. Rows written with each of the three separators must read back
 * unchanged through parse_csv, which also has to detect that same separator.
 */
#include "cli/io/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/io/csv_reader.h"

namespace footing::cli {
namespace {

struct WriteCase {
    char separator;
    std::string cell;
    std::string written;
};

TEST(CsvWriter, QuotesOnlyCellsThatNeedIt) {
    const WriteCase cases[] = {
        {',', "100", "100"},
        {',', "2,5", "\"2,5\""},
        {';', "2,5", "2,5"},
        {';', "a;b", "\"a;b\""},
        {'\t', "a\tb", "\"a\tb\""},
        {',', "say \"hi\"", "\"say \"\"hi\"\"\""},
        {',', "two\nlines", "\"two\nlines\""},
        {',', "cr\r", "\"cr\r\""},
        {',', "", ""},
        {',', " 17  bar/L", " 17  bar/L"},
    };
    for (const WriteCase& c : cases) {
        std::ostringstream out;
        CsvWriter writer(out, c.separator);
        writer.cell(c.cell);
        // Flushed before out.str() is read, so any text the writer holds reaches the stream.
        writer.flush();
        EXPECT_EQ(out.str(), c.written) << c.cell;
    }
}

TEST(CsvWriter, RowsReadBackCellForCell) {
    const std::vector<std::vector<std::string>> rows = {
        {"mark", "outcome", "bars"},
        {"F \"1\"", "depth is not adequate", "use 8 bars/m"},
        {"F2;F3", "line\r\nbreak", ""},
        {"x", "", "2,5"},
    };
    for (char separator : {',', ';', '\t'}) {
        std::ostringstream out;
        CsvWriter writer(out, separator);
        for (const auto& row : rows) {
            for (const std::string& cell : row) writer.cell(cell);
            writer.end_row();
        }
        writer.flush();
        const CsvParse parse = parse_csv(out.str());
        ASSERT_TRUE(std::holds_alternative<CsvTable>(parse));
        const CsvTable& table = std::get<CsvTable>(parse);
        // The header row holds no separator or quote, so parse_csv must pick the writer's
        // separator from it.
        EXPECT_EQ(table.separator, separator);
        ASSERT_EQ(table.records.size(), rows.size());
        // Embedded quotes, "\r\n" inside a cell, empty cells and "2,5" must all come back exactly.
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(table.records[i].fields, rows[i]) << separator;
    }
}

}  // namespace
}  // namespace footing::cli
