#pragma once
// The schedule's optional title-block columns: project, job, designer,
// checker and revision, named as the run's options (designed_by and
// checked_by, as a design file writes them, are read too). A row's cell,
// when not blank, replaces the run's value in that row's sheet, so one file
// can hold footings of several jobs or checkers. The schedule carries the
// columns as typed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace footing::cli {

inline constexpr std::array<const char*, 5> kTitleBlockColumns = {"project", "job", "designer", "checker",
                                                                   "revision"};

// The option's name ("designer") when `header` names a title-block field
// (without regard to case or blanks); nothing otherwise.
std::optional<std::string> title_block_column(std::string_view header);

// Writes a row's cell of title-block column `column` over the run's value;
// a blank cell keeps the run's value.
void override_particular(SheetParticulars& particulars, std::string_view column, std::string_view cell);

}  // namespace footing::cli
