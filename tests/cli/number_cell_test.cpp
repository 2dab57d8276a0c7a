/*
 * Checks read_number_cell, which turns one CSV cell either into a number text in point notation or
 * into a CellProblem whose message says what to change. The decimal mark is picked from the file's
 * separator by decimal_mark_of, and with_decimal_mark writes a number back in a given mark.
 */
#include "cli/io/number_cell.h"

#include <gtest/gtest.h>

namespace footing::cli {
namespace {

struct CellCase {
    std::string text;
    char separator;
    std::string number;  // empty: refused
    std::string why;     // part of the refusal
};

TEST(NumberCell, OneNumberInTheFilesDecimalMarkOrAnErrorSayingHowToFixIt) {
    // In a decimal-comma file a point followed by three digits is refused as grouping, while a
    // comma followed by three digits is a decimal, as 3.600 and 1,137 show. In a comma-separated
    // file, 1,200 is refused the same way.
    const CellCase cases[] = {
        {"82,5", ';', "82.5", ""},
        {" 82,5 ", '\t', "82.5", ""},
        {"1.5", ';', "1.5", ""},  // a point is read in a decimal-comma file too
        {"1,137", ';', "1.137", ""},
        {"-2,5", ';', "-2.5", ""},
        {"1E3", ',', "1E3", ""},
        {"0", ',', "0", ""},
        {"82,5", ',', "", "the comma is no decimal mark in a comma-separated file"},
        {"3.600", ';', "", "a thousand grouped with a point; write 3600 without grouping, or 3,6 with the decimal comma"},
        {"1,200", ',', "", "a thousand grouped with a comma; write 1200 without grouping, or 1.2 with the decimal point"},
        {"1.5,0", ';', "", "both a point and a comma"},
        {"1,5,0", ';', "", "more than one decimal mark"},
        {"1\"00", ',', "", "holds more than the number"},
        {std::string("10\0" "0", 4), ',', "", "NUL byte"},
        {"12cm", ',', "", "holds more than the number"},
        {"&H10", ',', "", "does not start with a digit"},
        {"", ';', "", "the cell is empty"},
        {"  ", ';', "", "the cell is empty"},
        {"1 000", ';', "", "holds more than the number"},
    };
    for (const CellCase& c : cases) {
        const auto read = read_number_cell(c.text, decimal_mark_of(c.separator));
        // The schedule's quick check agrees with the full reading in a comma file.
        EXPECT_EQ(is_number_text(c.text), std::holds_alternative<std::string>(read_number_cell(c.text, '.'))) << c.text;
        if (!c.number.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text << ": " << std::get<CellProblem>(read).message;
            EXPECT_EQ(std::get<std::string>(read), c.number) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<CellProblem>(read)) << c.text;
            EXPECT_NE(std::get<CellProblem>(read).message.find(c.why), std::string::npos)
                << c.text << ": " << std::get<CellProblem>(read).message;
        }
    }
}

TEST(NumberCell, TheDecimalMarkFollowsTheSeparator) {
    EXPECT_EQ(decimal_mark_of(';'), ',');
    EXPECT_EQ(decimal_mark_of('\t'), ',');
    EXPECT_EQ(decimal_mark_of(','), '.');
    EXPECT_EQ(with_decimal_mark("-0.725", ','), "-0,725");
    EXPECT_EQ(with_decimal_mark("1.5E+15", '.'), "1.5E+15");
}

}  // namespace
}  // namespace footing::cli
