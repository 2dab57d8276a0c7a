#pragma once
// The parts of a sheet every builder writes alike: the answer on page 1 from
// the design's checks, the stopped run's page 1, the correction history, and
// bars as a detailer writes them.
#include <string>
#include <variant>
#include <utility>
#include <vector>

#include "core/design_checks.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing {

// Page 1 of a completed run: the overall verdict, one row per check (the
// governing one marked), then `items` (plan, thicknesses, bars, quantities).
void add_summary(Sheet& sheet, const DesignChecks& checks,
                 std::vector<std::pair<std::string, std::string>> items);

// Page 1's line under the verdict on a classic run: the current code's
// checks of the same design (core/current_code_checks.h), with the ratios of
// those that fail, or the highest ratio when none does. Set after add_summary.
void add_current_code(Sheet& sheet, const DesignChecks& current_code_checks);

// Page 1 of a stopped run: "STOPPED: <what>", why and what to change; the
// sheet's stop must be set first.
void add_stop_summary(Sheet& sheet, const std::string& what,
                      std::vector<std::pair<std::string, std::string>> items = {});

// The decimals a check's demand and capacity print with.
int check_decimals(const DesignCheck& check);

// One history entry of a depth stop under the rules it ran with: "C1 = 2.07 < 2.2"
// (or "ξ = 0.470 > 0.438"), "tRC 25 → 30 cm".
SheetTry depth_try(const Rules& rules, const DepthNotAdequate& stop, const std::string& member,
                   const std::string& symbol);
// The combined footing's refusal of a PC projection past ex.
SheetTry pc_extension_try(const PcExtensionPastEx& stop);

// The context's history in the sheet, each depth stop named by `names`
// (the member and the thickness's symbol of a section) and the rule set's name.
using DepthNames = std::pair<std::string, std::string> (*)(DepthSection section);
void add_context(Sheet& sheet, const SheetContext& context, DepthNames names);

// A slab's bars: "Ø12 @ 125 mm, bottom, both directions (8 per m; 17 along L, 15 along B)".
// `counts` is what follows "per m" ("17 along L, 15 along B"), may be empty.
std::string slab_bars_text(const DesignCheck& bar_check, const std::string& where, const std::string& counts);
// A beam face's bars: "5 Ø12, top, one layer".
std::string beam_bars_text(const DesignCheck& bar_check, const std::string& where);
// What to do about a bar check that failed: "use a larger bar".
std::string remedy(const DesignCheck& bar_check);
// "Ø12".
std::string bar_symbol(double diameter);

// The basis lines of the context's rule set: what it is and, when the set says
// so, the note on its rule book's load factor.
void add_rules_basis(Sheet& sheet, const SheetContext& context);

// The rule-set line of page 1.
std::string rule_set_text(const Sheet& sheet);

}  // namespace footing
