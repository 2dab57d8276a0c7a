#pragma once
// A number cell read strictly: one number and nothing else (blanks around it
// allowed), its decimal mark the file's. A semicolon- or tab-separated file
// is taken to come from a decimal-comma spreadsheet: its cells may use a
// comma or a point, never both, and never a mark that could group thousands
// ("3.600"). A comma-separated file uses the point.
#include <string>
#include <string_view>
#include <variant>

namespace footing::cli {

// The decimal mark of a file separated by `separator`.
char decimal_mark_of(char separator);

// The number as the screen's reading takes it whole ("82.5" for "82,5"), or
// what is wrong with the cell, in words with a way to fix it.
struct CellProblem {
    std::string message;
};
std::variant<std::string, CellProblem> read_number_cell(std::string_view text, char decimal_mark);

// Whether read_number_cell(text, '.') reads a number, without making its text.
bool is_number_text(std::string_view text);

// A number written with a decimal point, in the file's decimal mark.
std::string with_decimal_mark(std::string_view number, char decimal_mark);

}  // namespace footing::cli
