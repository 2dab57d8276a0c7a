#pragma once
// The bar bending schedule of a completed run, read from its bar list: one
// line per bar mark with its member, diameter, shape and legs, number, cut
// length, total length, unit weight and weight, then the weight per diameter
// and in all. The total is the run's steel weight; dowels are listed but kept
// out of it, as the steel weight always has. The sheet and the workbook both
// read the texts from here, so they name every bar alike.
#include <map>
#include <string>

#include "core/bar_list.h"
#include "sheet/sheet.h"

namespace footing {

// "a", "b", … "z", "aa", "ab", … for marks 1, 2, …
std::string bar_mark_letter(int mark);
// "footing 1, along B", "strap beam, top", "column 1, dowels".
std::string bar_member_text(const BarRow& row);
// "straight", "straight, end legs 0.450 m", "dowel, 0.400 m down, 0.600 m up".
std::string bar_shape_text(const BarRow& row);
// m, one bar, to the 5 mm a bender cuts to.
double bar_cut_length(const BarRow& row);
// kg/m of one bar of the row's diameter.
double bar_unit_weight(const BarRow& row);
// kg of the weighed bars per diameter (mm).
std::map<double, double> steel_weight_by_diameter(const BarList& list);

// Appends the schedule as a section of its own, starting a new page.
void add_bar_schedule(Sheet& sheet, const BarList& list);

}  // namespace footing
