/*
 * Reads a number cell strictly. scan_number measures the longest prefix made of a sign, whole
 * digits, one decimal mark with fraction digits, and an exponent. read_number_cell trims blanks
 * and refuses anything after that prefix, any mark that could also group thousands, and any mark
 * the file's decimal mark forbids; it then returns the text with a comma turned into a point.
 * is_number_text runs the same scan for the point-decimal case without building messages, and
 * with_decimal_mark writes a point-decimal number back in the file's mark.
 */
#include "cli/io/number_cell.h"

#include "cli/io/text_case.h"

namespace footing::cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits_from(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end - at;
}

// Sign, digits, one mark, digits, an optional exponent: how far a cell reads as a number.
struct NumberScan {
    std::size_t whole = 0;
    std::size_t fraction = 0;
    char mark = 0;
    std::size_t end = 0;
};

NumberScan scan_number(std::string_view cell) {
    NumberScan scan;
    std::size_t i = 0;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) ++i;
    scan.whole = digits_from(cell, i);
    i += scan.whole;
    if (i < cell.size() && (cell[i] == '.' || cell[i] == ',')) {
        scan.mark = cell[i++];
        scan.fraction = digits_from(cell, i);
        i += scan.fraction;
    }
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < cell.size() && (cell[j] == '+' || cell[j] == '-')) ++j;
        const std::size_t exponent = digits_from(cell, j);
        // An e with no digits after it is not taken as an exponent, so scan.end stays on the e:
        // "2e" stops there and is refused as holding more than the number.
        if (exponent > 0) i = j + exponent;
    }
    scan.end = i;
    return scan;
}

CellProblem not_a_number(std::string_view why) { return {std::string("not a number: ") + std::string(why)}; }

}  // namespace

char decimal_mark_of(char separator) { return separator == ';' || separator == '\t' ? ',' : '.'; }

std::variant<std::string, CellProblem> read_number_cell(std::string_view text, char decimal_mark) {
    const std::string_view cell = trim_blanks(text);
    if (cell.empty()) return CellProblem{"the cell is empty; type the value"};

    const auto [whole, fraction, mark, i] = scan_number(cell);
    // ".5" and "5." both pass because they have digits on one side of the mark; "-" or "," alone
    // has none and is refused.
    if (whole + fraction == 0) return not_a_number("it does not start with a digit");
    if (i < cell.size()) {
        const char next = cell[i];
        // A second mark after the first is reported by kind: "1.2.3" holds two decimal marks, and
        // "1.234,5" holds both a point and a comma.
        if ((next == '.' || next == ',') && mark != 0)
            return not_a_number(next == mark ? "it holds more than one decimal mark"
                                             : "it holds both a point and a comma; write it without thousands grouping");
        if (next == '\0') return not_a_number("it holds a NUL byte");
        return not_a_number("it holds more than the number; write the value alone (units go in the header)");
    }
    // "3.600" in a decimal-comma file, "1,200" in a decimal-point one: a
    // decimal, or a thousand grouped by the other mark? Either reading would
    // be a guess, so the cell names both.
    if (mark != 0 && mark != decimal_mark && fraction == 3 && whole > 0) {
        // For "3.600" in a decimal-comma file, digits is "3" and thousandths is "600", which trims
        // to "6", so the message offers 3600 or 3,6.
        const std::string_view digits = cell.substr(0, cell.find(mark));
        const std::string_view thousandths = cell.substr(cell.find(mark) + 1);
        std::string decimals(thousandths);
        while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
        const std::string with_mark = std::string(digits) + decimal_mark + decimals;
        // "0.125" groups no thousand: only the decimal reading is offered.
        if (digits.find_first_not_of("+-0") == std::string_view::npos)
            return not_a_number(std::string("a ") + (mark == ',' ? "comma" : "point") +
                                " before three digits could group thousands; write " + with_mark +
                                " with the decimal " + (decimal_mark == ',' ? "comma" : "point"));
        return not_a_number(std::string("it could be a thousand grouped with a ") + (mark == ',' ? "comma" : "point") +
                            "; write " + std::string(digits) + std::string(thousandths) + " without grouping, or " +
                            with_mark + " with the decimal " +
                            (decimal_mark == ',' ? "comma" : "point"));
    }
    // Only the comma needs this check. In a decimal-comma file a point is accepted once the
    // thousand case above is ruled out, so "82.5" and "82,5" both give 82.5.
    if (mark == ',' && decimal_mark == '.')
        return not_a_number("the comma is no decimal mark in a comma-separated file; write a point (1.5)");
    std::string number(cell);
    // At most one comma can be present, since the scan takes one mark and anything after it was
    // refused; "1,5e3" becomes "1.5e3".
    if (mark == ',') number[number.find(',')] = '.';
    return number;
}

bool is_number_text(std::string_view text) {
    const std::string_view cell = trim_blanks(text);
    const NumberScan scan = scan_number(cell);
    // A comma is never accepted, matching read_number_cell with decimal mark '.'; an empty or
    // blank cell fails for lack of digits.
    return scan.whole + scan.fraction > 0 && scan.end == cell.size() && scan.mark != ',';
}

std::string with_decimal_mark(std::string_view number, char decimal_mark) {
    std::string text(number);
    // Only points are replaced, so sign and exponent pass unchanged: "82.5" with ',' gives "82,5".
    if (decimal_mark != '.')
        for (char& c : text)
            if (c == '.') c = decimal_mark;
    return text;
}

}  // namespace footing::cli
