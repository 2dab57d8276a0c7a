/*
 * Reads a CSV header into a map of column roles and uses it to check and read each row. match runs
 * once on the header: it gives each cell a role (mark, design, rules, bar, title block, a design
 * input, or carried through), refuses units unlike a design's, near-miss input names and repeated
 * columns, and notes a version column. The per-row methods then use that map: cells_of finds a
 * design's input cells, stray_cells reports values the design would ignore, and particulars_of and
 * row_version read title-block and version cells. Cells past the header's width read as empty
 * through cell_or_empty.
 */
#include "cli/column_map.h"

#include <algorithm>
#include <charconv>

#include "cli/message_text.h"
#include "cli/io/text_case.h"
#include "cli/title_block_columns.h"

namespace footing::cli {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "Pw (t)" -> "Pw" and "t"; a name without brackets keeps an empty unit.
std::pair<std::string_view, std::string_view> name_and_unit(std::string_view header) {
    // For "Pw (t)" the '(' is at 3, giving name "Pw" and unit "t". The at > 0 test keeps a header
    // such as "(t)" as a name, and a bracket pair that does not match leaves the whole header as
    // the name.
    header = trim_blanks(header);
    if (header.size() >= 2 && (header.back() == ')' || header.back() == ']')) {
        const char open = header.back() == ')' ? '(' : '[';
        const std::size_t at = header.rfind(open);
        if (at != std::string_view::npos && at > 0)
            return {trim_blanks(header.substr(0, at)), trim_blanks(header.substr(at + 1, header.size() - at - 2))};
    }
    return {header, {}};
}

// The header with the spaces a spreadsheet may type unseen (no-break, narrow
// and figure spaces) as plain ones, so "Pw\u00A0(t)" reads as "Pw (t)".
std::string plain_spaces(std::string_view header) {
    std::string text(header);
    // Each find starts again from the front, so every occurrence is replaced, and each multi-byte
    // space becomes a single byte.
    for (std::string_view space : {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x87"})
        for (std::size_t at; (at = text.find(space)) != std::string::npos;) text.replace(at, space.size(), " ");
    return text;
}

// A name with blanks, punctuation and bracketed units set aside, in lower
// case: "Pw:", "P w" and "Pw (t) (t)" all give "pw".
std::string name_key(std::string_view text) {
    std::string key;
    int depth = 0;
    for (char c : text) {
        // Text inside brackets, nested ones included, is skipped; a stray closing bracket at depth
        // 0 is dropped, and an unclosed '(' drops everything after it.
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        else if (depth == 0 && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return key;
}

}  // namespace

const std::string& cell_or_empty(const CsvRecord& row, std::size_t index) {
    // A static empty string, so the returned reference stays valid for a row shorter than the
    // header.
    static const std::string empty;
    return index < row.fields.size() ? row.fields[index] : empty;
}

int row_version(const CsvRecord& row, const ColumnMap& columns) {
    if (!columns.version()) return 1;
    const std::string_view typed = trim_blanks(cell_or_empty(row, *columns.version()));
    int version = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), version);
    // A blank, non-numeric, zero, negative or part-numeric cell such as "2a" reads as version 1,
    // as does a file with no version column.
    return error == std::errc() && end == typed.data() + typed.size() && version >= 1 ? version : 1;
}

std::string normal_unit(std::string_view unit) {
    std::string u;
    for (char c : lower_ascii(trim_blanks(unit)))
        if (c != ' ') u.push_back(c == '\\' ? '/' : c);
    const std::string squared = "\xC2\xB2";  // ²
    for (std::size_t at; (at = u.find(squared)) != std::string::npos;) u.replace(at, squared.size(), "2");
    // Only these spellings are merged: "Tons" gives "t" and "Ton.m" gives "t.m"; any other unit is
    // compared as normalised text.
    if (u == "ton" || u == "tons") return "t";
    if (u == "ton.m" || u == "t.m" || u == "tm" || u == "ton*m" || u == "t*m") return "t.m";
    return u;
}

std::variant<ColumnMap, CsvError> ColumnMap::match(const CsvRecord& header, const DesignRegistry& designs) {
    ColumnMap map;
    // The plain texts are sized once and never resized, so the string_views in names, which point
    // into them, stay valid for the later repeat check.
    std::vector<std::string> plain(header.fields.size());
    std::vector<std::string_view> names(header.fields.size());
    for (std::size_t cell = 0; cell < header.fields.size(); ++cell) {
        plain[cell] = plain_spaces(header.fields[cell]);
        const auto [name, unit] = name_and_unit(plain[cell]);
        const auto error = [&](const std::string& message) { return CsvError{header.line, cell + 1, message}; };
        // Each column starts as carried under its header as typed; a role found below replaces
        // that.
        FileColumn column{ColumnRole::Carried, header.fields[cell], {}};
        names[cell] = name;
        if (name.empty()) {
            map.columns_.push_back(std::move(column));
            continue;
        }
        if (equal_ignoring_case(name, kMarkColumn)) {
            column.role = ColumnRole::Mark;
            map.mark_ = cell;
        } else if (equal_ignoring_case(name, kDesignColumn)) {
            column.role = ColumnRole::Design;
            map.design_ = cell;
        } else if (equal_ignoring_case(name, kRulesColumn)) {
            column.role = ColumnRole::Rules;
            map.rules_ = cell;
        } else if (equal_ignoring_case(name, kBarColumn) && unit.empty()) {
            column.role = ColumnRole::Bar;
            map.bar_ = cell;
        } else if (std::optional<std::string> title = title_block_column(name)) {
            column.role = ColumnRole::TitleBlock;
            column.name = std::move(*title);
        } else {
            // An input when any design reads it; its unit, when written, must be the design's.
            std::optional<std::string> expected_unit;
            // Every design is searched and the last match sets the column's name. expected_unit is
            // set when the written unit differs from the unit of any design reading that name.
            for (const std::string& design_name : designs.names())
                for (const InputColumn& input : designs.find(design_name)->inputs)
                    if (equal_ignoring_case(name, input.name)) {
                        column.role = ColumnRole::Input;
                        column.name = input.name;
                        if (!unit.empty() && normal_unit(unit) != normal_unit(input.unit)) expected_unit = input.unit;
                    }
            if (column.role == ColumnRole::Input && expected_unit)
                return error("column " + quoted(header.fields[cell]) + " is in " + quoted(unit) + "; the batch reads " +
                             column.name + (expected_unit->empty() ? " without a unit" : " in " + *expected_unit) +
                             ": convert the values and write " +
                             quoted(expected_unit->empty() ? column.name : column.name + " (" + *expected_unit + ")"));
            // A header that only resembles an input would be carried and the
            // input taken from --defaults: refused, so no typed value is lost.
            const std::string key = name_key(plain[cell]);
            // Runs only for headers that matched nothing. "P w" gives key "pw", the same as input
            // "Pw", and is refused rather than carried.
            if (column.role == ColumnRole::Carried && !key.empty())
                for (const std::string& design_name : designs.names())
                    for (const InputColumn& input : designs.find(design_name)->inputs)
                        if (key == name_key(input.name))
                            return error("column " + quoted(printable(header.fields[cell])) + " looks like " +
                                         input.name + "; name it " + input.name);
        }
        // Only the first carried "version" header without a unit is taken; later ones stay
        // carried.
        if (column.role == ColumnRole::Carried && equal_ignoring_case(name, kVersionColumn) && unit.empty() &&
            !map.version_)
            map.version_ = cell;
        // Columns with a role are compared case-insensitively by their header name, so "Pw" and
        // "pw (t)" are refused as a repeat; empty and carried columns may repeat. The column
        // number in the message is 1-based.
        if (column.role != ColumnRole::Carried)
            for (std::size_t earlier = 0; earlier < cell; ++earlier)
                if (map.columns_[earlier].role != ColumnRole::Carried && equal_ignoring_case(names[earlier], name))
                    return error("column " + quoted(name) + " repeats column " + std::to_string(earlier + 1));
        map.columns_.push_back(std::move(column));
    }
    return map;
}

std::optional<std::string> ColumnMap::stray_cells(const CsvRecord& row, const DesignAdapter& design,
                                                  const std::vector<std::optional<std::size_t>>& cells,
                                                  char separator) const {
    const std::string line = "line " + std::to_string(row.line);
    const std::string comma_advice =
        separator == ',' ? "; a decimal comma may have split a cell: in a comma-separated file write the decimal "
                           "point (1.5), or quote the cell"
                         : "";
    // The first of three checks, each returning at the first problem found: non-blank cells past
    // the header, then a number split by a decimal comma, then input cells this design does not
    // read.
    for (std::size_t cell = columns_.size(); cell < row.fields.size(); ++cell)
        if (!trim_blanks(row.fields[cell]).empty())
            return line + ": " + quoted(printable(row.fields[cell])) + " is a value beyond the header's " +
                   std::to_string(columns_.size()) + " columns" + comma_advice;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto bare = [&](std::size_t cell) {
        // A row's quoted flags may be shorter than its fields; cells without a flag count as
        // unquoted.
        return cell < row.fields.size() && (cell >= row.quoted.size() || !row.quoted[cell]);
    };
    if (separator == ',')
        for (std::size_t cell = 0; cell + 1 < columns_.size(); ++cell) {
            if (columns_[cell].role != ColumnRole::Input || columns_[cell + 1].role != ColumnRole::Carried) continue;
            if (!bare(cell) || !bare(cell + 1)) continue;
            const std::string& left = row.fields[cell];
            const std::string& right = row.fields[cell + 1];
            // A Pw cell typed 1,5 in a comma file arrives as "1" in Pw and "5" in the carried
            // column after it. Both unquoted sides must be non-empty, with a digit at the join.
            if (left.empty() || right.empty() || !is_digit(left.back()) || !is_digit(right.front())) continue;
            return line + ", columns " + columns_[cell].name + " and " + quoted(columns_[cell + 1].header) + ": " +
                   quoted(printable(left + "," + right)) + " may be one number" + comma_advice;
        }
    for (std::size_t cell = 0; cell < columns_.size(); ++cell) {
        if (columns_[cell].role != ColumnRole::Input || trim_blanks(cell_or_empty(row, cell)).empty()) continue;
        // cells holds the design's input cells from cells_of, so an input column with a value that
        // no input of this design reads is reported.
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) continue;
        return line + ", column " + columns_[cell].name + ": " + quoted(printable(row.fields[cell])) +
               " is not read by the " + design.name + " design; empty the cell, or name a design that reads " +
               columns_[cell].name;
    }
    return std::nullopt;
}

// run is taken by value: the run's particulars are copied, and each title-block column of the row
// is applied over them in column order.
SheetParticulars ColumnMap::particulars_of(const CsvRecord& row, SheetParticulars run) const {
    for (std::size_t cell = 0; cell < columns_.size(); ++cell)
        if (columns_[cell].role == ColumnRole::TitleBlock)
            override_particular(run, columns_[cell].name, cell_or_empty(row, cell));
    return run;
}

std::vector<std::optional<std::size_t>> ColumnMap::cells_of(const DesignAdapter& design) const {
    std::vector<std::optional<std::size_t>> cells(design.inputs.size());
    for (std::size_t k = 0; k < design.inputs.size(); ++k)
        for (std::size_t cell = 0; cell < columns_.size(); ++cell)
            if (columns_[cell].role == ColumnRole::Input && columns_[cell].name == design.inputs[k].name) cells[k] = cell;
    return cells;
}

}  // namespace footing::cli
