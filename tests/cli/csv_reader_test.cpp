/*
 * Checks the CSV reader two ways. parse_csv reads the whole text, while CsvStream is fed by a
 * callback that hands out a few bytes per read. Both should give the same separator, rows and
 * starting line numbers for every case. Cases cover how the separator is chosen, line ends, byte
 * order marks, blank and empty rows, quoting rules, and the error raised at an unclosed quote.
 */
#include "cli/io/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace footing::cli {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase {
    const char* name;
    std::string text;
    char separator;
    Rows rows;                       // header first
    std::vector<std::size_t> lines;  // where each row starts
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

// A file handed over `block` bytes at a time, so every row, quote and line
// end of the cases is split between reads somewhere.
struct Streamed {
    char separator = 0;
    Rows rows;
    std::vector<std::size_t> lines;
    std::optional<CsvError> error;
};

// The callback copies min(size, block, remaining) bytes and returns the count, 0 once the text is
// used up; text is captured by reference and shrunk by remove_prefix.
Streamed streamed(std::string_view text, std::size_t block) {
    CsvStream stream([&text, block](char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, block, text.size()});
        std::copy_n(text.data(), n, buffer);
        text.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    });
    Streamed read;
    EXPECT_TRUE(stream.start());
    // The separator is asked for only after start() succeeds.
    read.separator = stream.separator();
    CsvRecord record;
    // The same record is reused on each call; an Error result stops reading and keeps the stream's
    // error.
    for (CsvStream::Next next; (next = stream.next(record)) != CsvStream::Next::End;) {
        if (next == CsvStream::Next::Error) {
            read.error = stream.error();
            break;
        }
        read.rows.push_back(record.fields);
        read.lines.push_back(record.line);
    }
    return read;
}

TEST_P(CsvReading, GivesTheCellsAndTheirLines) {
    const ReadCase& c = GetParam();
    const CsvParse parse = parse_csv(c.text);
    ASSERT_TRUE(std::holds_alternative<CsvTable>(parse)) << std::get<CsvError>(parse).message;
    const CsvTable& table = std::get<CsvTable>(parse);
    EXPECT_EQ(table.separator, c.separator);
    Rows rows;
    std::vector<std::size_t> lines;
    for (const CsvRecord& record : table.records) {
        rows.push_back(record.fields);
        lines.push_back(record.line);
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(lines, c.lines);
}

TEST_P(CsvReading, AStreamReadInSmallBlocksGivesTheSameRows) {
    const ReadCase& c = GetParam();
    // Blocks of 1, 2, 3 and 7 bytes put read boundaries at different points in each case.
    for (std::size_t block : {1, 2, 3, 7}) {
        const Streamed read = streamed(c.text, block);
        EXPECT_FALSE(read.error) << block;
        EXPECT_EQ(read.separator, c.separator) << block;
        EXPECT_EQ(read.rows, c.rows) << block;
        EXPECT_EQ(read.lines, c.lines) << block;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, CsvReading,
    ::testing::Values(
        ReadCase{"comma", "mark,Pw,t\nF1,100,60\n", ',', {{"mark", "Pw", "t"}, {"F1", "100", "60"}}, {1, 2}},
        ReadCase{"semicolon_with_decimal_commas", "Pw;t\n2,5;60\n", ';', {{"Pw", "t"}, {"2,5", "60"}}, {1, 2}},
        ReadCase{"tab", "Pw\tt\n100\t60", '\t', {{"Pw", "t"}, {"100", "60"}}, {1, 2}},
        ReadCase{"single_column_takes_comma", "Pw\n100\n", ',', {{"Pw"}, {"100"}}, {1, 2}},
        ReadCase{"crlf", "Pw,t\r\n100,60\r\n120,65\r\n", ',', {{"Pw", "t"}, {"100", "60"}, {"120", "65"}},
                 {1, 2, 3}},
        ReadCase{"lone_cr", "Pw,t\r100,60\r", ',', {{"Pw", "t"}, {"100", "60"}}, {1, 2}},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBFPw;t\n100;60\n", ';', {{"Pw", "t"}, {"100", "60"}}, {1, 2}},
        ReadCase{"byte_order_mark_then_blank_line", "\xEF\xBB\xBF\nPw;t\n100;60\n", ';', {{"Pw", "t"}, {"100", "60"}},
                 {2, 3}},
        ReadCase{"blank_lines_and_empty_spreadsheet_rows", "\n\nPw;t\n\n  \n;;\n100;60\n\n", ';',
                 {{"Pw", "t"}, {"100", "60"}}, {3, 7}},
        ReadCase{"doubled_quotes", "mark,note\n\"F\"\"1\",\"say \"\"hi\"\"\"\n", ',',
                 {{"mark", "note"}, {"F\"1", "say \"hi\""}}, {1, 2}},
        ReadCase{"separator_inside_quotes", "mark;Pw\n\"F1; north\";100\n", ';', {{"mark", "Pw"}, {"F1; north", "100"}},
                 {1, 2}},
        ReadCase{"line_breaks_inside_quotes_count_lines", "mark,Pw\n\"F1\r\nwest\nend\",100\nF2,90\n", ',',
                 {{"mark", "Pw"}, {"F1\r\nwest\nend", "100"}, {"F2", "90"}}, {1, 2, 5}},
        ReadCase{"quoted_separator_in_header_does_not_vote", "\"a,b,c\";Pw\n1;2\n", ';', {{"a,b,c", "Pw"}, {"1", "2"}},
                 {1, 2}},
        ReadCase{"text_after_closing_quote_kept", "Pw,t\n\"12\" cm,60\n", ',', {{"Pw", "t"}, {"12 cm", "60"}}, {1, 2}},
        ReadCase{"empty_and_trailing_cells", "a,b,c\n,,x\n1,,\n", ',', {{"a", "b", "c"}, {"", "", "x"}, {"1", "", ""}},
                 {1, 2, 3}},
        ReadCase{"quote_inside_unquoted_cell_is_literal", "mark,Pw\n12\" col,100\n", ',',
                 {{"mark", "Pw"}, {"12\" col", "100"}}, {1, 2}},
        ReadCase{"empty_file", "", ',', {}, {}},
        ReadCase{"only_a_byte_order_mark_and_blanks", "\xEF\xBB\xBF\r\n\r\n", ',', {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    std::size_t line;
    std::size_t column;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CsvErrors : public ::testing::TestWithParam<ErrorCase> {};

// The error names the 1-based line and column where the quote opened, not where the text ended.
TEST_P(CsvErrors, NameTheLineAndCellWhereTheQuoteOpened) {
    const ErrorCase& c = GetParam();
    const CsvParse parse = parse_csv(c.text);
    ASSERT_TRUE(std::holds_alternative<CsvError>(parse));
    const CsvError& error = std::get<CsvError>(parse);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, "a quoted cell opened here is never closed");
    // The stream must report the same place whether the quote is split at 1, 2 or 5 bytes.
    for (std::size_t block : {1, 2, 5}) {
        const Streamed read = streamed(c.text, block);
        ASSERT_TRUE(read.error) << block;
        EXPECT_EQ(read.error->line, c.line) << block;
        EXPECT_EQ(read.error->column, c.column) << block;
    }
}

INSTANTIATE_TEST_SUITE_P(UnbalancedQuotes, CsvErrors,
                         ::testing::Values(ErrorCase{"in_a_row", "mark,Pw,t\nF1,100,60\nF2,\"90,60\n", 3, 2},
                                           ErrorCase{"in_the_header", "\"mark,Pw\n", 1, 1},
                                           ErrorCase{"after_a_multiline_cell", "a,b\n\"x\ny\",1\n2,\"oops\n\n", 4, 2},
                                           ErrorCase{"doubled_quote_at_the_end", "a\n\"x\"\"\n", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace footing::cli
