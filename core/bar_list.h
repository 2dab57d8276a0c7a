#pragma once
// The bars of a completed run, one row per mark: the member it lies in, the
// catalogue bar, how many, how far apart, its shape, its cut length and its
// weight. The steel weight a design reports is the sum of the rows it weighs,
// each weighed by the one rule, bars_weight (core/bars.h). Dowels are listed
// with the column they stand in but not weighed: the steel weight has always
// been the footing's and the beams' bars alone.
#include <optional>
#include <vector>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/moment_footing.h"
#include "core/rules.h"
#include "core/strap_footing.h"

namespace footing {

enum class BarMember {
    Footing,    // an isolated footing's slab, or the combined footing's slab
    Footing1,   // the strap footing's exterior footing
    Footing2,   // its interior footing
    StrapBeam,
    Beam1,      // the combined footing's transverse beam under column 1
    Beam2,      // under column 2
    Column1,    // dowels; an isolated footing's column is Column1
    Column2,
};

enum class BarShape {
    Straight,    // cut between the covers
    LegsUp,      // between the covers with a leg bent up through the slab at each end
    Dowel,       // down to the mesh and up into the column by its lap
};

// Which way a row's bars run, or where they lie in a beam.
enum class BarLayer { AlongL, AlongB, Top, Bottom, Transverse, Vertical };

struct BarRow {
    int mark = 0;  // 1, 2, ... in the list's order
    BarMember member = BarMember::Footing;
    BarLayer layer = BarLayer::AlongL;
    int position = 0;          // in BarCatalogue
    double diameter = 0;       // mm
    double count = 0;          // bars
    double spacing = 0;        // cm between bars; 0: counted over a width, not spaced
    BarShape shape = BarShape::Straight;
    double cut_length = 0;     // m, one bar
    double leg = 0;            // m: LegsUp, each end leg; Dowel, the length down in the footing
    double weight = 0;         // kg, all `count` bars
    bool weighed = true;       // counts in the steel weight
};

struct BarList {
    std::vector<BarRow> rows;

    // kg: the weighed rows, in the list's order; of one member only.
    double steel_weight() const;
    double steel_weight(BarMember member) const;
};

// The mesh in the bar at `position` and the dowels a failed bearing asks for;
// nothing when that bar's mesh cannot be counted (see mesh_bars).
std::optional<BarList> axial_footing_bar_list(const AxialFootingResult& r, int position, const Rules& rules);
std::optional<BarList> moment_footing_bar_list(const MomentFootingResult& r, int position, const Rules& rules);

// Both footings' meshes and the strap's top and bottom bars, each in its own
// catalogue bar, and, where the rules check the columns' seats, each column's
// dowels in its footing's bar; nothing when a count is out of range.
std::optional<BarList> strap_footing_bar_list(const StrapFootingInput& in, const StrapFootingResult& r, int footing1,
                                              int footing2, int strap, const Rules& rules);

// The strap's top and bottom bars run from column 1's outer face to column
// 2's far face, less the covers (m).
double strap_bars_length(const StrapFootingInput& in);

// The slab's top and bottom bars along L, its 12 mm transverse bars, both
// beams' bars and each column's dowels, in the bar at `position`; nothing
// when a count is out of range.
std::optional<BarList> combined_footing_bar_list(const CombinedFootingInput& in, const CombinedFootingResult& r,
                                                 int position, const Rules& rules);

}  // namespace footing
