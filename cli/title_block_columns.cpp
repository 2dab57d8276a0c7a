/*
 * Maps schedule headers onto title-block columns and writes a row's cells into the sheet's
 * particulars; the name title_block_column returns is the column name override_particular expects.
 */
#include "cli/title_block_columns.h"

#include "cli/io/text_case.h"

namespace footing::cli {

// Example: " Designed_By " trims to "Designed_By" and matches the alias, giving "designer"; "JOB"
// gives "job"; "owner" gives nothing.
std::optional<std::string> title_block_column(std::string_view header) {
    header = trim_blanks(header);
    for (const char* name : kTitleBlockColumns)
        if (equal_ignoring_case(header, name)) return std::string(name);
    if (equal_ignoring_case(header, "designed_by")) return std::string("designer");
    if (equal_ignoring_case(header, "checked_by")) return std::string("checker");
    return std::nullopt;
}

void override_particular(SheetParticulars& particulars, std::string_view column, std::string_view cell) {
    const std::string_view value = trim_blanks(cell);
    if (value.empty()) return;
    // Only the five lower-case names from title_block_column match; any other column matches no
    // field and the cell is ignored.
    std::string* field = column == "project"    ? &particulars.project
                         : column == "job"      ? &particulars.job_number
                         : column == "designer" ? &particulars.designed_by
                         : column == "checker"  ? &particulars.checked_by
                         : column == "revision" ? &particulars.revision
                                                : nullptr;
    if (field) *field = std::string(value);
}

}  // namespace footing::cli
