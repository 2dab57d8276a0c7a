#pragma once
// The design file NAME.footing: one design kept as the batch reads it, a
// UTF-8 CSV of one header row and one row. The row holds the design's input
// columns as typed in the boxes, plus `mark`, `design`, `rules`, `bar`, the
// title block (`project`, `job`, `designed_by`, `checked_by`, `revision`)
// and the `version` of the design's inputs it was written with, so `vellumor
// batch` designs a saved file as it stands and several files concatenate into
// a schedule. A file of an older version (one without the column is version
// 1) opens with the inputs added since at their defaults for older files. Qt-free: the screens and tests
// share it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cli/design_catalogue.h"
#include "core/input_table.h"
#include "core/rules.h"
#include "display/input_captions.h"

namespace footing {

// The designs a file may hold, in the catalogue's (and the menu's) order.
std::vector<DesignKind> design_kinds();

// The batch's name of the design: "axial", "moment-uniform", ...
std::string_view design_id(DesignKind design);
// By that name without regard to case or blanks around it.
std::optional<DesignKind> design_from_id(std::string_view id);

// One input column of a design: its name in the schedule and whether it is a tick box.
struct DesignColumn {
    std::string_view name;
    bool flag = false;
    std::string_view accessible_name;  // of the box on the screen
    int since = 1;                     // the version of the design's inputs that added it
    std::string_view older_files_default = {};  // what a file of an older version takes for it
};
// An input table's rows as columns, in its order.
template <class Input>
std::vector<DesignColumn> table_columns(InputTable<Input> table) {
    std::vector<DesignColumn> columns;
    for (const InputField<Input>& row : table)
        columns.push_back({row.column, row.rule == FieldRule::Flag, caption_of(row).accessible_name, row.since,
                           row.default_for_older_files()});
    return columns;
}

// The design's input columns in the order of its input table (its adapter's).
std::vector<DesignColumn> design_columns(DesignKind design);
using DesignColumnsFn = std::vector<DesignColumn> (*)(DesignKind);

// The version of a design's inputs the file carries: the newest column's.
int inputs_version(const std::vector<DesignColumn>& columns);

struct DesignFile {
    DesignKind design = DesignKind::Axial;
    RuleSet rules = RuleSet::Classic;
    // The bar picked in each bar box of the screen, in mm, in the screen's
    // order; 0 where the box shows no pick. Empty: no pick at all.
    std::vector<int> bars;
    std::string mark;
    std::string project, job, designed_by, checked_by, revision;
    // The input texts, one per design_columns(design), as typed.
    std::vector<std::string> inputs;
    // The version of the design's inputs the file was written with, and,
    // read from an older one, the inputs it has no column for (name and the
    // text they took, their default for older files), in table order.
    int version = 1;
    std::vector<std::pair<std::string, std::string>> defaulted;
};

// What opening an older file tells the user, "the file is of version 1 of
// the strap design's inputs: stirrup_legs takes 2"; empty when every input
// was in the file.
std::string older_file_note(const DesignFile& file);

// What is wrong with a file, where: `line` and `column` (the header's name,
// empty when the fault is a whole row) as a spreadsheet shows them.
struct DesignFileError {
    std::size_t line = 0;
    std::string column;
    std::string reason;

    // "line 2, column fy: "3.6x" is not a number: ..."; the reason alone for
    // a file that could not be read (line 0).
    std::string message() const;
};

using DesignFileRead = std::variant<DesignFile, DesignFileError>;

// The file's text: header and row, comma-separated, LF line ends. A tick box
// is written yes or no; the version is the design's inputs' newest.
std::string design_file_text(const DesignFile& file, DesignColumnsFn columns_of = design_columns);

// Why the boxes cannot be kept as they are (a box the batch could not read:
// "12cm", an empty one), naming the column; nothing when they can.
std::optional<DesignFileError> check_design_inputs(const DesignFile& file);

// The file read back; a fault names its line, column and reason. A file of
// a newer version than the design's columns know is refused. `columns_of`
// gives a design's columns (tests read old files through a table with an
// input added).
DesignFileRead read_design_file_text(std::string_view text, DesignColumnsFn columns_of = design_columns);

// From disk; a file that cannot be read gives line 0 and the system's reason.
DesignFileRead read_design_file(const std::filesystem::path& path);

// Writes atomically (a temporary beside the target, then a rename; a symlink
// is followed); the reason when it failed.
std::optional<std::string> write_design_file(const std::filesystem::path& path, const DesignFile& file);

// The diameters a bar box offers, in mm, in catalogue order.
std::vector<int> bar_diameters();

}  // namespace footing
