#pragma once
// The quantities every design's schedule row carries in the same three
// columns (pc_volume, rc_volume, steel_weight), so a workbook's totals add up
// every footing whatever its design. The isolated footings show theirs on the
// screen; the strap and combined footings give them from their sheets' take-off.
#include <optional>
#include <string>
#include <vector>

namespace footing::cli {

// The three results' names, as --screen-texts heads them.
inline constexpr const char* kQuantityResults[] = {"pc_volume", "rc_volume", "steel_weight"};

struct FootingQuantities {
    double pc_volume = 0;     // m³
    double rc_volume = 0;     // m³
    double steel_weight = 0;  // kg
};

// The three texts in the isolated screen's words ("3.24  m3 of pc", " 86.95  Kg steel"),
// rounded as the sheets print them; three empty texts without quantities.
std::vector<std::string> quantity_texts(const std::optional<FootingQuantities>& quantities);

}  // namespace footing::cli
