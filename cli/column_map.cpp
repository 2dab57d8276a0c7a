#include "cli/column_map.h"

#include "cli/text_case.h"

namespace footing::cli {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string known_columns(const DesignAdapter& design) {
    std::string list = kMarkColumn;
    for (const InputColumn& column : design.inputs) list += ", " + column.name;
    return list;
}

const std::string& cell_or_empty(const CsvRecord& row, std::size_t index) {
    static const std::string empty;
    return index < row.fields.size() ? row.fields[index] : empty;
}

}  // namespace

std::variant<ColumnMap, CsvError> ColumnMap::match(const CsvRecord& header, const DesignAdapter& design) {
    ColumnMap map;
    for (const InputColumn& column : design.inputs) map.defaults_.push_back(column.default_text);
    map.inputs_.assign(design.inputs.size(), std::nullopt);
    map.unnamed_.assign(header.fields.size(), false);
    std::vector<std::string_view> names(header.fields.size());

    for (std::size_t cell = 0; cell < header.fields.size(); ++cell) {
        const std::string_view name = trim_blanks(header.fields[cell]);
        names[cell] = name;
        const auto error = [&](const std::string& message) { return CsvError{header.line, cell + 1, message}; };
        for (std::size_t earlier = 0; earlier < cell; ++earlier)
            if (!name.empty() && equal_ignoring_case(names[earlier], name))
                return error("column " + quoted(name) + " repeats column " + std::to_string(earlier + 1));
        if (name.empty()) {
            map.unnamed_[cell] = true;
            continue;
        }
        if (equal_ignoring_case(name, kMarkColumn)) {
            map.mark_ = cell;
            continue;
        }
        bool known = false;
        for (std::size_t column = 0; column < design.inputs.size() && !known; ++column) {
            if (equal_ignoring_case(name, design.inputs[column].name)) {
                map.inputs_[column] = cell;
                known = true;
            }
        }
        if (!known)
            return error("unknown column " + quoted(name) + "; the " + design.name + " design reads " +
                         known_columns(design));
    }
    return map;
}

std::optional<CsvError> ColumnMap::check_row(const CsvRecord& row) const {
    for (std::size_t cell = 0; cell < row.fields.size(); ++cell) {
        if (trim_blanks(row.fields[cell]).empty()) continue;
        if (cell >= unnamed_.size())
            return CsvError{row.line, cell + 1,
                            "a value beyond the header's " + std::to_string(unnamed_.size()) + " columns"};
        if (unnamed_[cell]) return CsvError{row.line, cell + 1, "a value under a column without a name"};
    }
    return std::nullopt;
}

std::vector<std::string> ColumnMap::inputs(const CsvRecord& row) const {
    std::vector<std::string> texts;
    texts.reserve(inputs_.size());
    for (std::size_t column = 0; column < inputs_.size(); ++column)
        texts.push_back(inputs_[column] ? cell_or_empty(row, *inputs_[column]) : defaults_[column]);
    return texts;
}

std::string ColumnMap::mark(const CsvRecord& row) const { return mark_ ? cell_or_empty(row, *mark_) : std::string(); }

}  // namespace footing::cli
