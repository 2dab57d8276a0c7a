#pragma once
// The words of a design's checks (core/design_checks.h): each check's name,
// its verdict, the overall verdict a sheet opens with and the schedule's
// `verdict` and `governing` cells.
#include <string>

#include "core/design_checks.h"

namespace footing {

// "one-way shear, footing 1", "punching, column 2", "bar spacing, mesh".
std::string check_name(const DesignCheck& check);
// "safe", "unsafe", "adequate", "safe with dowels", "bars do not fit: use a larger bar", ...
std::string check_verdict_word(const DesignCheck& check);
// "N/mm²", "kg/cm²", "mm", "bars", "kN", or empty.
std::string check_unit_text(CheckUnit unit);

// "ADEQUATE", or the failed checks by kind with their members:
// "NOT ADEQUATE: shear, punching", "NOT ADEQUATE: punching (column 1, column 2)".
std::string overall_verdict_text(const DesignChecks& checks, const CheckVerdict& verdict);

// The schedule's cells: "adequate" or "not adequate: shear, punching"; the
// governing check with its ratio, "punching 0.87" (empty without checks).
std::string verdict_cell(const DesignChecks& checks, const CheckVerdict& verdict);
std::string governing_cell(const DesignChecks& checks, const CheckVerdict& verdict);

// The current code's word on a design made under other rules, from its
// checks there (core/current_code_checks.h): "adequate", or the kinds that
// fail, "not adequate: shear, ductility" (the schedule's `current_code`).
std::string current_code_verdict(const DesignChecks& checks, const CheckVerdict& verdict);
// Page 1's line: "Under ECP 203-2007 this design is not adequate: shear, ductility".
std::string current_code_line(const DesignChecks& checks, const CheckVerdict& verdict);

}  // namespace footing
