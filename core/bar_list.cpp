/*
 * Builds the bar schedule of a completed footing run. Each design first picks its catalogue bars,
 * and a design returns nothing when any choice is outside the catalogue or gives no countable
 * bars. The local helpers then append rows, numbered in the order they are added, and weigh each
 * with bars_weight so the list's totals agree with the reported steel. Mesh and slab rows carry a
 * leg bent through the slab at each end. Dowel rows come last and are left out of the weight.
 */
#include "core/bar_list.h"

#include <cmath>

#include "core/bars.h"
#include "core/design_checks.h"
#include "core/dowel_bars.h"

namespace footing {
namespace {

// Bounds check needed before the unchecked [] indexing in the helpers below.
bool in_catalogue(int position) { return position >= 0 && position < static_cast<int>(BarCatalogue.size()); }

// Catalogue diameters are kept in cm; ×10 and rounding gives whole mm, e.g. 1.6 cm → 16 mm.
double diameter_mm(int position) {
    return std::round(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm * 10);
}

// cm between bars laid `per_metre` to the metre; 0 for none.
double spacing_of(double per_metre) { return per_metre > 0 ? 100 / per_metre : 0; }

double area_of(int position) { return bar_area(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm); }

// Appends a row with the next mark, weighed by the one rule.
void add(BarList& list, BarMember member, BarLayer layer, int position, double count, double spacing, BarShape shape,
         double cut_length, bool weighed = true) {
    BarRow row;
    // The mark is the row count plus one, so rows must be appended only through add, and any later
    // edit such as a leg must use back() straight after the call.
    row.mark = static_cast<int>(list.rows.size()) + 1;
    row.member = member;
    row.layer = layer;
    row.position = position;
    row.diameter = diameter_mm(position);
    row.count = count;
    row.spacing = spacing;
    row.shape = shape;
    row.cut_length = cut_length;
    // Example: 10 bars of 12 mm (1.131 cm2), each 3 m long, weigh 7850 × 0.0001131 × 30 = 26.6 kg.
    row.weight = bars_weight(count, area_of(position), cut_length);
    row.weighed = weighed;
    list.rows.push_back(row);
}

// m: each end leg of a bar bent up through a slab `t` cm thick, as bar_length counts it.
double end_leg(double cover, double t) { return (t - cover) / 100; }

// A slab's mesh: the bars spread over L run along B and those over B along L.
void add_mesh(BarList& list, BarMember member, int position, const FootingBars& bars, double L, double B, double cover,
              double t) {
    // One spacing serves both layers, because the mesh has a single per-metre count for both
    // directions.
    const double spacing = spacing_of(bars.per_metre);
    // The over_L bars are spread across L, so each runs along B and is cut to B's length. This row
    // comes first and takes mark 1 in a fresh list.
    add(list, member, BarLayer::AlongB, position, bars.over_L, spacing, BarShape::LegsUp, bar_length(B, cover, t));
    list.rows.back().leg = end_leg(cover, t);
    add(list, member, BarLayer::AlongL, position, bars.over_B, spacing, BarShape::LegsUp, bar_length(L, cover, t));
    list.rows.back().leg = end_leg(cover, t);
}

void add_dowels(BarList& list, BarMember column, const std::optional<DowelBars>& dowels) {
    // An empty optional means no dowels are needed, so nothing is appended and the marks stay
    // continuous.
    if (!dowels) return;
    // The cut length is the embedment plus the projection, turned from cm to m. weighed = false
    // keeps dowels out of steel_weight.
    add(list, column, BarLayer::Vertical, dowels->position, dowels->count, 0, BarShape::Dowel,
        (dowels->into_footing + dowels->above_footing) / 100, false);
    list.rows.back().leg = dowels->into_footing / 100;
}

template <class Result>
std::optional<BarList> isolated_bar_list(const Result& r, const std::optional<MeshBars>& mesh, int position,
                                         const Rules& rules) {
    // The caller built the mesh from the same `position`, so the mesh and the dowels share one
    // bar.
    if (!mesh) return std::nullopt;
    BarList list;
    add_mesh(list, BarMember::Footing, mesh->position, mesh->counts, r.L, r.B, r.cover, r.tRC);
    // The dowels are sized from the bearing check, with the slab strip's effective depth.
    add_dowels(list, BarMember::Column1, isolated_dowel_bars(rules, r.bearing, r.strip.d, position));
    return list;
}

}  // namespace

double BarList::steel_weight() const {
    double weight = 0;
    for (const BarRow& row : rows)
        if (row.weighed) weight += row.weight;
    return weight;
}

double BarList::steel_weight(BarMember member) const {
    double weight = 0;
    for (const BarRow& row : rows)
        if (row.weighed && row.member == member) weight += row.weight;
    return weight;
}

std::optional<BarList> axial_footing_bar_list(const AxialFootingResult& r, int position, const Rules& rules) {
    return isolated_bar_list(r, axial_bar_choice(r, position), position, rules);
}

std::optional<BarList> moment_footing_bar_list(const MomentFootingResult& r, int position, const Rules& rules) {
    return isolated_bar_list(r, moment_bar_choice(r, position), position, rules);
}

double strap_bars_length(const StrapFootingInput& in) {
    // Sides in cm are halved and turned to m by /200, and the covers are taken off both ends.
    // Example: spacing 5 m, t1 40, t2 60, cover 5 gives 5 + 0.2 + 0.3 − 0.1 = 5.4 m.
    return in.spacing + in.t1 / 200 + in.t2 / 200 - 2 * in.cover / 100;
}

std::optional<BarList> strap_footing_bar_list(const StrapFootingInput& in, const StrapFootingResult& r, int footing1,
                                              int footing2, int strap, const Rules& rules) {
    // Positions are checked before any design is asked for its bars.
    if (!in_catalogue(footing1) || !in_catalogue(footing2) || !in_catalogue(strap)) return std::nullopt;
    const auto bars1 = strap_footing1_bars(r, footing1);
    const auto bars2 = strap_footing2_bars(r, footing2);
    const auto beam = strap_beam_bars(r, strap);
    // If any one choice gives no countable bars, no list is built at all.
    if (!bars1 || !bars2 || !beam) return std::nullopt;
    const ExteriorFootingSizes& z1 = r.footings.sizes1;
    const InteriorFootingSizes& z2 = r.footings.sizes2;
    BarList list;
    add_mesh(list, BarMember::Footing1, footing1, *bars1, z1.rc_L, z1.rc_B, in.cover, in.footing1_thickness);
    add_mesh(list, BarMember::Footing2, footing2, *bars2, z2.rc_L, z2.rc_B, in.cover, in.footing2_thickness);
    // The strap's bars lie straight between the covers.
    const double length = strap_bars_length(in);
    add(list, BarMember::StrapBeam, BarLayer::Top, strap, beam->top, 0, BarShape::Straight, length);
    add(list, BarMember::StrapBeam, BarLayer::Bottom, strap, beam->bottom, 0, BarShape::Straight, length);
    // Dowels are listed only when the run carries column checks; each column takes its own
    // footing's bar and effective depth.
    if (r.columns) {
        add_dowels(list, BarMember::Column1, isolated_dowel_bars(rules, r.columns->bearing1, r.footings.strip1.d, footing1));
        add_dowels(list, BarMember::Column2, isolated_dowel_bars(rules, r.columns->bearing2, r.footings.strip2.d, footing2));
    }
    return list;
}

std::optional<BarList> combined_footing_bar_list(const CombinedFootingInput& in, const CombinedFootingResult& r,
                                                 int position, const Rules& rules) {
    // The position is checked once here; every box below uses the same bar.
    if (!in_catalogue(position)) return std::nullopt;
    const auto top = combined_bar_choice(r, CombinedBarBox::Top, position);
    const auto bottom = combined_bar_choice(r, CombinedBarBox::Bottom, position);
    const auto beam1 = combined_bar_choice(r, CombinedBarBox::Beam1, position);
    const auto beam2 = combined_bar_choice(r, CombinedBarBox::Beam2, position);
    if (!top || !bottom || !beam1 || !beam2) return std::nullopt;
    const CombinedFootingSizes& s = r.sizes;
    // Slab bars as the isolated meshes have them: legs bent through the slab at both ends.
    const double along = bar_length(s.rc_L, in.cover, in.tRC);
    const double across = bar_length(s.rc_B, in.cover, in.tRC);
    BarList list;
    // The count is per metre; multiplying by rc_B and rounding up gives the bars across the width.
    // For example, 7 per metre over 2.35 m gives 16.45, so 17 bars.
    add(list, BarMember::Footing, BarLayer::Top, position, std::ceil(top->count * s.rc_B), spacing_of(top->count),
        BarShape::LegsUp, along);
    add(list, BarMember::Footing, BarLayer::Bottom, position, std::ceil(bottom->count * s.rc_B),
        spacing_of(bottom->count), BarShape::LegsUp, along);
    // The transverse bars between the beams stay the design's 12 mm.
    add(list, BarMember::Footing, BarLayer::Transverse, 0, std::ceil(r.bars.transverse * s.rc_L),
        spacing_of(r.bars.transverse), BarShape::LegsUp, across);
    add(list, BarMember::Beam1, BarLayer::Bottom, position, beam1->count, 0, BarShape::LegsUp, across);
    add(list, BarMember::Beam2, BarLayer::Bottom, position, beam2->count, 0, BarShape::LegsUp, across);
    // Every row so far is a slab or beam bar bent through tRC. The leg is set before the dowels
    // are appended, so dowel rows keep their embedment leg.
    for (BarRow& row : list.rows) row.leg = end_leg(in.cover, in.tRC);
    add_dowels(list, BarMember::Column1, combined_dowel_bars(rules, r, 1, position));
    add_dowels(list, BarMember::Column2, combined_dowel_bars(rules, r, 2, position));
    return list;
}

}  // namespace footing
