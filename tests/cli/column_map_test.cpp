#include "cli/column_map.h"

#include <gtest/gtest.h>

#include "fake_design.h"

namespace footing::cli {
namespace {

using testing::fake_pad_design;

CsvRecord row(std::vector<std::string> fields, std::size_t line = 1) { return {line, std::move(fields)}; }

ColumnMap matched(const CsvRecord& header, const DesignAdapter& design) {
    auto match = ColumnMap::match(header, design);
    if (const CsvError* error = std::get_if<CsvError>(&match)) ADD_FAILURE() << error->message;
    return std::get<ColumnMap>(match);
}

TEST(ColumnMap, MatchesNamesWithoutRegardToCaseInAnyOrderAndFillsDefaults) {
    const DesignAdapter design = fake_pad_design();
    const ColumnMap map = matched(row({" T ", "MARK", "p", "Round"}), design);
    const CsvRecord data = row({"40", "F7", "250", "yes"}, 2);
    // P, q (default), t, cover (default), round: the design's order.
    EXPECT_EQ(map.inputs(data), (std::vector<std::string>{"250", "1.25", "40", "5", "yes"}));
    EXPECT_EQ(map.mark(data), "F7");
}

TEST(ColumnMap, ShortRowsGiveEmptyCellsAndNoMarkGivesAnEmptyOne) {
    const ColumnMap map = matched(row({"P", "q", "t"}), fake_pad_design());
    const CsvRecord data = row({"250"}, 2);
    EXPECT_EQ(map.inputs(data), (std::vector<std::string>{"250", "", "", "5", "no"}));
    EXPECT_EQ(map.mark(data), "");
}

TEST(ColumnMap, AHeaderWithOnlyAMarkTakesEveryDefault) {
    const ColumnMap map = matched(row({"mark"}), fake_pad_design());
    EXPECT_EQ(map.inputs(row({"F1"}, 2)), (std::vector<std::string>{"100", "1.25", "25", "5", "no"}));
}

struct HeaderErrorCase {
    std::vector<std::string> header;
    std::size_t column;
    std::string message;
};

TEST(ColumnMap, RefusesUnknownAndRepeatedColumnsNamingTheCell) {
    const HeaderErrorCase cases[] = {
        {{"mark", "P", "Pw"}, 3,
         "unknown column \"Pw\"; the fake-pad design reads mark, P, q, t, cover, round"},
        {{"P", "q", "p"}, 3, "column \"p\" repeats column 1"},
        {{"Mark", "t", "mark"}, 3, "column \"mark\" repeats column 1"},
        {{"cover", "", "COVER"}, 3, "column \"COVER\" repeats column 1"},
    };
    for (const HeaderErrorCase& c : cases) {
        auto match = ColumnMap::match(row(c.header, 4), fake_pad_design());
        ASSERT_TRUE(std::holds_alternative<CsvError>(match)) << c.message;
        const CsvError& error = std::get<CsvError>(match);
        EXPECT_EQ(error.line, 4u);
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.message, c.message);
    }
}

TEST(ColumnMap, EmptyColumnsAreIgnoredUntilTheyHoldAValue) {
    const ColumnMap map = matched(row({"P", "", "t"}), fake_pad_design());
    EXPECT_FALSE(map.check_row(row({"100", "", "60", "", " "}, 2)));

    const std::optional<CsvError> unnamed = map.check_row(row({"100", "x", "60"}, 3));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->line, 3u);
    EXPECT_EQ(unnamed->column, 2u);
    EXPECT_EQ(unnamed->message, "a value under a column without a name");

    const std::optional<CsvError> beyond = map.check_row(row({"100", "", "60", "", "7"}, 5));
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->line, 5u);
    EXPECT_EQ(beyond->column, 5u);
    EXPECT_EQ(beyond->message, "a value beyond the header's 3 columns");
}

}  // namespace
}  // namespace footing::cli
