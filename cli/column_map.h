#pragma once
// What each column of the input file is: the footing's mark, its design, the
// rule set it is designed under, the bar picked for it, a field of its sheet's title block
// (cli/title_block_columns.h), an input of one or more designs (matched by name without regard to case, a
// unit in brackets after the name allowed: "Pw (t)", "Pw [t]"), or a column
// the batch carries through unread (notes, levels, a blank header).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/io/csv_reader.h"
#include "cli/design_adapter.h"
#include "cli/design_registry.h"

namespace footing::cli {

inline constexpr const char* kMarkColumn = "mark";
inline constexpr const char* kDesignColumn = "design";
inline constexpr const char* kRulesColumn = "rules";
// The bar picked for the row, in mm, as a design file saves it (no unit: the
// schedule's own "bar [mm]" result column is carried, not read).
inline constexpr const char* kBarColumn = "bar";
// The version of the design's inputs a design file was written with; a
// cell holding no whole number is carried as typed and read as version 1.
inline constexpr const char* kVersionColumn = "version";

enum class ColumnRole { Mark, Design, Rules, Bar, TitleBlock, Input, Carried };

struct FileColumn {
    ColumnRole role = ColumnRole::Carried;
    std::string header;  // as the file writes it
    std::string name;    // an input's name as the designs write it ("Pw"), a title-block column's
                         // ("designer"); empty otherwise
};

class ColumnMap {
public:
    // The header's cells read against every design; an error names the
    // offending header cell (a repeated name, a unit the input is not in).
    static std::variant<ColumnMap, CsvError> match(const CsvRecord& header, const DesignRegistry& designs);

    // Why a row's cells cannot be what the header says they are, "line 5, ...": a value
    // beyond the header's columns, a number a decimal comma split into two cells of a
    // comma-separated file, or a value in an input column the row's design does not
    // read (`cells`: ColumnMap::cells_of(design)). Nothing when the row reads as typed.
    std::optional<std::string> stray_cells(const CsvRecord& row, const DesignAdapter& design,
                                           const std::vector<std::optional<std::size_t>>& cells, char separator) const;

    // Per input of the design, its cell in a row; nothing for a column the file lacks.
    std::vector<std::optional<std::size_t>> cells_of(const DesignAdapter& design) const;

    const std::vector<FileColumn>& columns() const { return columns_; }
    std::optional<std::size_t> mark() const { return mark_; }
    std::optional<std::size_t> design() const { return design_; }
    std::optional<std::size_t> rules() const { return rules_; }
    std::optional<std::size_t> bar() const { return bar_; }
    std::optional<std::size_t> version() const { return version_; }

    // The run's title block with the row's title-block cells written over it.
    SheetParticulars particulars_of(const CsvRecord& row, SheetParticulars run) const;

private:
    std::vector<FileColumn> columns_;
    std::optional<std::size_t> mark_;
    std::optional<std::size_t> design_;
    std::optional<std::size_t> rules_;
    std::optional<std::size_t> bar_;
    std::optional<std::size_t> version_;  // a carried column, its cells written back as typed
};

// The version of a row's inputs: its version cell's whole number, 1 without one.
int row_version(const CsvRecord& row, const ColumnMap& columns);

// A row's cell, or an empty text beyond the row's end.
const std::string& cell_or_empty(const CsvRecord& row, std::size_t index);

// A unit as written in a header, in the designs' spelling: "ton" -> "t",
// "kg/cm²" and "kg\cm2" -> "kg/cm2".
std::string normal_unit(std::string_view unit);

}  // namespace footing::cli
