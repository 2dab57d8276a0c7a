/*
 * Builds the checks of each footing type from its run's step records and reduces them to a
 * verdict. Every builder makes its entries through check(), pushes them in a fixed order (strength
 * checks first, bar fits last), and adds a bar fit only when a bar choice exists for the position.
 * bearing_check compares stresses while the concrete alone bears the column, and otherwise
 * compares the load in kN with concrete and dowels together. check_verdict reads the list once.
 * The outcome overloads give checks only when the variant holds a completed result.
 */
#include "core/design_checks.h"

#include <cmath>
#include <utility>

#include "core/bar_fit.h"
#include "core/rules.h"

namespace footing {
namespace {

// The fields not set here keep their defaults: remedied, web_steel and too_wide are false, and the
// bar fields are zero.
DesignCheck check(CheckKind kind, CheckMember member, double demand, double capacity, CheckUnit unit, bool pass) {
    DesignCheck c;
    c.kind = kind;
    c.member = member;
    c.demand = demand;
    c.capacity = capacity;
    c.unit = unit;
    c.pass = pass;
    return c;
}

// The classic rules' least depth coefficient; a run under other rules passed
// or stopped by its own, so only the limit printed beside C1 follows them.
DesignCheck depth(CheckMember member, double C1) {
    // The limit goes in as the demand and C1 as the capacity, so the ratio is limit/C1. A C1 above
    // the limit gives a ratio below 1.
    const double limit = classic_rules().min_depth_coefficient;
    return check(CheckKind::Depth, member, limit, C1, CheckUnit::None, C1 >= limit);
}

double diameter_mm(int position) {
    // The catalogue gives diameters in cm; this scales them to whole mm, so a 1.6 cm bar gives 16.
    // The position must lie inside the catalogue.
    return std::round(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm * 10);
}

// Guards the catalogue lookup in diameter_mm before any bar check in the strap and combined
// builders.
bool in_catalogue(int position) { return position >= 0 && position < static_cast<int>(BarCatalogue.size()); }

// The isolated footings' checks, from the step records they share.
DesignChecks isolated_checks(const SlabStrip& strip, const OneWayShear& shear, const Punching& punching,
                             const ColumnBearing& bearing, const std::optional<MeshBars>& mesh,
                             const std::optional<DowelBars>& dowels) {
    DesignChecks checks;
    // Order: depth, one-way shear, punching, bearing, then the mesh fit. The bar check is added
    // only when a mesh was chosen, so the list has four or five entries.
    checks.push_back(depth(CheckMember::Footing, strip.section.depth_coefficient));
    checks.push_back(
        check(CheckKind::OneWayShear, CheckMember::Footing, shear.qsu, shear.qcu, CheckUnit::NPerMm2, shear.safe));
    checks.push_back(check(CheckKind::Punching, CheckMember::Footing, punching.qpu, punching.qpcu, CheckUnit::NPerMm2,
                           punching.safe));
    checks.push_back(bearing_check(CheckMember::Footing, bearing.fb, bearing.fbu, bearing.A1, bearing.Pu,
                                   bearing.As_dowel, bearing.fy_dowel, dowels));
    // The per-metre count is spread over a length of 1 m.
    if (mesh) checks.push_back(slab_bar_check(CheckMember::Footing, mesh->counts.per_metre, 1, diameter_mm(mesh->position)));
    return checks;
}

}  // namespace

double DesignCheck::ratio() const {
    // The !(capacity > 0) form also catches a NaN capacity, which a plain <= 0 test would let
    // through.
    if (!(capacity > 0)) return NAN;
    return demand / capacity;
}

CheckVerdict check_verdict(const DesignChecks& checks) {
    CheckVerdict verdict;
    // Starting at -1 lets the first check with any finite ratio above -1 become governing. Ties
    // keep the earlier index because the test is a strict >.
    double highest = -1;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const DesignCheck& c = checks[i];
        if (!c.holds()) verdict.failed.push_back(i);
        const double ratio = c.ratio();
        // A check without a capacity (a failed fit) outranks every ratio.
        const double rank = std::isfinite(ratio) ? ratio : INFINITY;
        if (rank > highest) {
            highest = rank;
            verdict.governing = i;
        }
    }
    // An empty list is adequate and has no governing check.
    verdict.adequate = verdict.failed.empty();
    return verdict;
}

DesignCheck slab_bar_check(CheckMember member, double count, double length, double diameter) {
    const SlabBarSpacing s = slab_bar_spacing(count, length, diameter);
    // When the bars stand too far apart, the demand is the clear spacing and the capacity the
    // greatest allowed, and the check always fails. Otherwise the least allowed clear spacing is
    // the demand, the actual clear spacing is the capacity, and the check passes when the bars
    // fit.
    DesignCheck c = s.too_far ? check(CheckKind::BarSpacing, member, s.clear, s.greatest_clear, CheckUnit::Mm, false)
                              : check(CheckKind::BarSpacing, member, s.least_clear, s.clear, CheckUnit::Mm, s.fits);
    c.diameter = diameter;
    c.count = count;
    c.length = length;
    c.pitch = s.pitch;
    c.too_wide = s.too_far;
    return c;
}

DesignCheck beam_bar_check(CheckMember member, double count, double diameter, double width, double cover,
                           double stirrup) {
    const BeamBarLayers b = beam_bar_layers(count, diameter, width, cover, stirrup);
    // The capacity is kBeamGreatestLayers times the bars one layer holds. With 4 bars per layer, a
    // face with more than kBeamGreatestLayers × 4 bars fails by count.
    DesignCheck c = check(CheckKind::BarLayers, member, count, static_cast<double>(kBeamGreatestLayers) * b.per_layer,
                          CheckUnit::Bars, b.fits);
    c.diameter = diameter;
    c.count = count;
    c.layers = b.layers;
    c.per_layer = b.per_layer;
    return c;
}

DesignCheck bearing_check(CheckMember member, double fb, double fbu, double A1, double Pu, double As_dowel,
                          double fy_dowel, const std::optional<DowelBars>& bars) {
    // This is a stress check when the concrete holds, or when no dowel area is asked for. In the
    // second case, with fb >= fbu, the check fails.
    if (fb < fbu || !(As_dowel > 0)) return check(CheckKind::Bearing, member, fb, fbu, CheckUnit::NPerMm2, fb < fbu);
    // The chosen bars' own area replaces the required dowel area when bars are given.
    const double capacity = bearing_capacity_with_dowels(fbu, A1, bars ? bars->As : As_dowel, fy_dowel);
    DesignCheck c = check(CheckKind::Bearing, member, Pu, capacity, CheckUnit::KN, Pu <= capacity);
    // Set whenever the dowel path is taken, even when Pu exceeds the capacity.
    c.remedied = true;
    return c;
}

std::optional<DowelBars> isolated_dowel_bars(const Rules& rules, const ColumnBearing& bearing, double d, int position) {
    return dowel_bars(rules, bearing.As_dowel, position, bearing.perimeter, bearing.circular, d);
}

std::optional<DowelBars> combined_dowel_bars(const Rules& rules, const CombinedFootingResult& r, int column,
                                             int position) {
    const ColumnChecks& c = r.columns;
    // Column 1 selects the first column's records; any other value selects column 2. Combined
    // columns are always treated as not circular.
    return column == 1 ? dowel_bars(rules, c.dowel_area1, position, c.perimeter1, false, r.sizes.d)
                       : dowel_bars(rules, c.dowel_area2, position, c.perimeter2, false, r.sizes.d);
}

DesignChecks axial_footing_checks(const Rules& rules, const AxialFootingResult& r, int position) {
    return isolated_checks(r.strip, r.shear, r.punching, r.bearing, axial_bar_choice(r, position),
                           isolated_dowel_bars(rules, r.bearing, r.strip.d, position));
}

DesignChecks moment_footing_checks(const Rules& rules, const MomentFootingResult& r, int position) {
    return isolated_checks(r.strip, r.shear, r.punching, r.bearing, moment_bar_choice(r, position),
                           isolated_dowel_bars(rules, r.bearing, r.strip.d, position));
}

DesignChecks strap_footing_checks(const Rules& rules, const StrapFootingInput& in, const StrapFootingResult& r,
                                  int footing1, int footing2, int strap) {
    const StrapFootings& f = r.footings;
    DesignChecks checks;
    // Depth and shear of footing 1, then footing 2, then the strap beam's depth and shear. The
    // seats follow, then the bar fits.
    checks.push_back(depth(CheckMember::Footing1, f.strip1.steel.section.depth_coefficient));
    checks.push_back(check(CheckKind::OneWayShear, CheckMember::Footing1, f.strip1.shear.qsu, f.strip1.shear.qcu,
                           CheckUnit::NPerMm2, f.strip1.shear.safe));
    checks.push_back(depth(CheckMember::Footing2, f.strip2.steel.section.depth_coefficient));
    checks.push_back(check(CheckKind::OneWayShear, CheckMember::Footing2, f.strip2.shear.qsu, f.strip2.shear.qcu,
                           CheckUnit::NPerMm2, f.strip2.shear.safe));
    checks.push_back(depth(CheckMember::StrapBeam, r.flexure.steel.section.depth_coefficient));
    DesignCheck shear = check(CheckKind::StrapShear, CheckMember::StrapBeam, r.shear.qu, r.shear.qumax,
                              CheckUnit::KgPerCm2, r.shear.verdict != StrapShearVerdict::Unsafe);
    // The check still passes in the web-steel band; the flag only marks that stirrups and bent
    // bars carry the shear.
    shear.web_steel = r.shear.verdict == StrapShearVerdict::WebSteel;
    checks.push_back(shear);
    // The columns' seats, where the rules check them.
    if (r.columns) {
        const StrapColumnChecks& c = *r.columns;
        checks.push_back(check(CheckKind::Punching, CheckMember::Column1, c.punching1.qpu, c.punching1.qpcu,
                               CheckUnit::NPerMm2, c.punching1.safe));
        checks.push_back(check(CheckKind::Punching, CheckMember::Column2, c.punching2.qpu, c.punching2.qpcu,
                               CheckUnit::NPerMm2, c.punching2.safe));
        // Each seat's dowels are sized in its own footing's bar position and effective depth.
        const auto seat = [&](CheckMember member, const ColumnBearing& b, double d, int position) {
            checks.push_back(bearing_check(member, b.fb, b.fbu, b.A1, b.Pu, b.As_dowel, b.fy_dowel,
                                           isolated_dowel_bars(rules, b, d, position)));
        };
        seat(CheckMember::Column1, c.bearing1, f.strip1.d, footing1);
        seat(CheckMember::Column2, c.bearing2, f.strip2.d, footing2);
    }
    // A position outside the catalogue skips that box's bar check instead of indexing past the
    // catalogue.
    if (in_catalogue(footing1))
        if (const auto bars = strap_footing1_bars(r, footing1))
            checks.push_back(slab_bar_check(CheckMember::Footing1, bars->per_metre, 1, diameter_mm(footing1)));
    if (in_catalogue(footing2))
        if (const auto bars = strap_footing2_bars(r, footing2))
            checks.push_back(slab_bar_check(CheckMember::Footing2, bars->per_metre, 1, diameter_mm(footing2)));
    if (in_catalogue(strap))
        if (const auto bars = strap_beam_bars(r, strap)) {
            // A stirrup diameter of zero or less is treated as no stirrup.
            const double stirrup = in.stirrup_diameter > 0 ? in.stirrup_diameter : 0;
            // Both faces use the strap box's diameter, spread across the strap width.
            checks.push_back(beam_bar_check(CheckMember::StrapTop, bars->top, diameter_mm(strap), in.strap_width,
                                            in.cover, stirrup));
            checks.push_back(beam_bar_check(CheckMember::StrapBottom, bars->bottom, diameter_mm(strap),
                                            in.strap_width, in.cover, stirrup));
        }
    return checks;
}

DesignChecks combined_footing_checks(const Rules& rules, const CombinedFootingResult& r, int position) {
    const ColumnChecks& c = r.columns;
    DesignChecks checks;
    // Strength checks come first: two depths, shear, two punchings, two bearings. Bar fits are
    // added only for a catalogue position.
    checks.push_back(depth(CheckMember::Longitudinal, r.longitudinal.top.depth_coefficient));
    checks.push_back(check(CheckKind::OneWayShear, CheckMember::Longitudinal, r.longitudinal.shear_stress,
                           r.longitudinal.qcu, CheckUnit::NPerMm2, r.longitudinal.shear_safe));
    checks.push_back(check(CheckKind::Punching, CheckMember::Column1, c.punching1.qp, c.punching1.qpcu,
                           CheckUnit::NPerMm2, c.punching1.safe));
    checks.push_back(check(CheckKind::Punching, CheckMember::Column2, c.punching2.qp, c.punching2.qpcu,
                           CheckUnit::NPerMm2, c.punching2.safe));
    checks.push_back(bearing_check(CheckMember::Column1, c.fb1, c.fbu1, c.A1_1, c.Pu1, c.dowel_area1, c.fy_dowel,
                                   combined_dowel_bars(rules, r, 1, position)));
    checks.push_back(bearing_check(CheckMember::Column2, c.fb2, c.fbu2, c.A1_2, c.Pu2, c.dowel_area2, c.fy_dowel,
                                   combined_dowel_bars(rules, r, 2, position)));
    checks.push_back(depth(CheckMember::Beam1, r.beam1.section.depth_coefficient));
    checks.push_back(depth(CheckMember::Beam2, r.beam2.section.depth_coefficient));
    // Without a valid position the list ends with the eight strength checks.
    if (!in_catalogue(position)) return checks;
    const double diameter = diameter_mm(position);
    if (const auto top = combined_bar_choice(r, CombinedBarBox::Top, position))
        checks.push_back(slab_bar_check(CheckMember::LongitudinalTop, top->count, 1, diameter));
    if (const auto bottom = combined_bar_choice(r, CombinedBarBox::Bottom, position))
        checks.push_back(slab_bar_check(CheckMember::LongitudinalBottom, bottom->count, 1, diameter));
    // The transverse bars are always checked as 12 mm bars at r.bars.transverse per metre,
    // whatever the position.
    checks.push_back(slab_bar_check(CheckMember::Transverse, r.bars.transverse, 1, 12));
    if (const auto beam1 = combined_bar_choice(r, CombinedBarBox::Beam1, position))
        checks.push_back(slab_bar_check(CheckMember::Beam1, beam1->count, r.beam1.width, diameter));
    if (const auto beam2 = combined_bar_choice(r, CombinedBarBox::Beam2, position))
        checks.push_back(slab_bar_check(CheckMember::Beam2, beam2->count, r.beam2.width, diameter));
    return checks;
}

}  // namespace footing

namespace footing {

std::optional<DesignChecks> axial_footing_checks(const Rules& rules, const AxialFootingOutcome& outcome,
                                                int position) {
    // get_if returns null for a stopped run, which then gives no checks at all rather than an
    // empty list.
    if (const auto* r = std::get_if<AxialFootingResult>(&outcome)) return axial_footing_checks(rules, *r, position);
    return std::nullopt;
}

std::optional<DesignChecks> moment_footing_checks(const Rules& rules, const MomentFootingOutcome& outcome,
                                                 int position) {
    if (const auto* r = std::get_if<MomentFootingResult>(&outcome)) return moment_footing_checks(rules, *r, position);
    return std::nullopt;
}

std::optional<DesignChecks> strap_footing_checks(const Rules& rules, const StrapFootingInput& in,
                                                 const StrapFootingOutcome& outcome, int position) {
    if (const auto* r = std::get_if<StrapFootingResult>(&outcome))
        return strap_footing_checks(rules, in, *r, position, position, position);
    return std::nullopt;
}

std::optional<DesignChecks> combined_footing_checks(const Rules& rules, const CombinedFootingOutcome& outcome,
                                                   int position) {
    if (const auto* r = std::get_if<CombinedFootingResult>(&outcome))
        return combined_footing_checks(rules, *r, position);
    return std::nullopt;
}

}  // namespace footing
