#include "core/current_code_checks.h"

#include <optional>

#include "core/bars.h"
#include "core/rules.h"
#include "core/section.h"
#include "core/strap_steps.h"

namespace footing {
namespace {

const Rules& current() { return ecp2007_rules(); }

constexpr double kKNPerCm2InNPerMm2 = 10;  // 1000 N over 100 mm2

DesignCheck check(CheckKind kind, CheckMember member, double demand, double capacity, CheckUnit unit, bool pass) {
    return DesignCheck{kind, member, demand, capacity, unit, pass};
}

// C1 against the least depth coefficient.
DesignCheck depth(CheckMember member, const SectionDesign& section) {
    const double limit = current().min_depth_coefficient;
    return check(CheckKind::Depth, member, limit, section.depth_coefficient, CheckUnit::None,
                 section.depth_coefficient >= limit);
}

// c/d of the section as designed against the ductility limit for fy (kg/cm2).
DesignCheck ductility(CheckMember member, const SectionDesign& section, double fy) {
    const double limit = neutral_axis_limit(current(), fy);
    return check(CheckKind::Ductility, member, section.neutral_axis_ratio, limit, CheckUnit::None,
                 section.neutral_axis_ratio <= limit);
}

// One-way shear qsu (N/mm2) against the slab strength for fcu (kg/cm2).
DesignCheck slab_shear(CheckMember member, double qsu, double fcu) {
    const double qcu = slab_shear_strength(current(), fcu);
    return check(CheckKind::OneWayShear, member, qsu, qcu, CheckUnit::NPerMm2, qsu < qcu);
}

// Punching qpu (N/mm2) against the least of the current code's terms; t, b,
// d and the perimeter bo in cm.
DesignCheck punching(CheckMember member, double qpu, double t, double b, bool circular, double d, double bo,
                     PunchingSides sides, double fcu) {
    const double qpcu = punching_strength_of(current(), t, b, fcu, circular, d, bo, sides).qpcu;
    return check(CheckKind::Punching, member, qpu, qpcu, CheckUnit::NPerMm2, qpu < qpcu);
}

// Bearing fb against fbu, and when the concrete alone fails, against what the
// concrete and the given dowels As (cm2) bear together at the current code's
// dowel stress, stated as a stress over the column area A1 (cm2), N/mm2 with fy in kg/cm2.
DesignCheck bearing(CheckMember member, double fb, double fbu, double As, double A1, double fy) {
    if (fb < fbu) return check(CheckKind::Bearing, member, fb, fbu, CheckUnit::NPerMm2, true);
    const double kN = bearing_capacity_with_dowels(fbu, A1, As, dowel_steel_stress(current(), fy));
    const double with_dowels = kN * kKNPerCm2InNPerMm2 / A1;
    return check(CheckKind::Bearing, member, fb, with_dowels, CheckUnit::NPerMm2, fb <= with_dowels);
}

// A bearing the current code carries with dowels of its own sizing (the run gave none).
DesignCheck bearing_with_own_dowels(CheckMember member, const ColumnBearing& b) {
    return bearing_check(member, b.fb, b.fbu, b.A1, b.Pu, b.As_dowel, b.fy_dowel, std::nullopt);
}

// The slab minimum per metre against the steel given (cm2/m): the chosen
// bars per metre, or the design's area when no bar choice holds it.
DesignCheck minimum_steel(CheckMember member, double d, double fy, double As, std::optional<double> bars_per_metre,
                          int position) {
    const double least = slab_minimum_steel(current(), 1, d, fy);
    const double given =
        bars_per_metre ? *bars_per_metre * bar_area(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm) : As;
    return check(CheckKind::MinimumSteel, member, least, given, CheckUnit::Cm2PerM, given >= least);
}

std::optional<double> per_metre(const std::optional<FootingBars>& bars) {
    if (!bars) return std::nullopt;
    return bars->per_metre;
}

DesignChecks isolated_checks(const IsolatedInput& in, const SlabStrip& strip, const OneWayShear& shear,
                             const Punching& p, const ColumnBearing& b, const std::optional<MeshBars>& mesh,
                             int position) {
    return {depth(CheckMember::Footing, strip.section),
            ductility(CheckMember::Footing, strip.section, in.fy),
            slab_shear(CheckMember::Footing, shear.qsu, in.fcu),
            punching(CheckMember::Footing, p.qpu, in.t, in.b, in.circular, strip.d, p.p, PunchingSides::Four, in.fcu),
            bearing(CheckMember::Footing, b.fb, b.fbu, b.As_dowel, b.A1, in.fy),
            minimum_steel(CheckMember::Footing, strip.d, in.fy, strip.section.As,
                          mesh ? std::optional<double>(mesh->counts.per_metre) : std::nullopt, position)};
}

// Which of the strap's footings, and the column it seats.
struct StrapSeat {
    CheckMember footing;
    CheckMember column;
    double t, b;          // cm, the column along and across the strap
    PunchingSides sides;  // footing 1 meets its column at the end, footing 2 round it
};

// A strap footing's slab and its column's seat; the bearing with the current code's own
// dowels (the run gives none).
DesignChecks strap_footing_checks(const StrapFootingInput& in, const StrapFootingStrip& strip,
                                  std::optional<double> bars_per_metre, int position, const StrapSeat& seat,
                                  const Punching& seat_punching, const ColumnBearing& seat_bearing) {
    return {depth(seat.footing, strip.steel.section),
            ductility(seat.footing, strip.steel.section, in.fy),
            slab_shear(seat.footing, strip.shear.qsu, in.fcu),
            minimum_steel(seat.footing, strip.d, in.fy, strip.steel.section.As, bars_per_metre, position),
            punching(seat.column, seat_punching.qpu, seat.t, seat.b, false, strip.d, seat_punching.p, seat.sides,
                     in.fcu),
            bearing_with_own_dowels(seat.column, seat_bearing)};
}

}  // namespace

DesignChecks current_code_checks(const AxialFootingInput& in, const AxialFootingResult& r, int position) {
    return isolated_checks(isolated_input(in), r.strip, r.shear, r.punching, r.bearing, axial_bar_choice(r, position),
                           position);
}

DesignChecks current_code_checks(const MomentFootingInput& in, const MomentFootingResult& r, int position) {
    DesignChecks checks = isolated_checks(isolated_input(in), r.strip, r.shear, r.punching, r.bearing,
                                          moment_bar_choice(r, position), position);
    // A low edge in tension (e > L/6) leaves a triangle of contact 3 (L/2 - e) long, which the
    // current code accepts down to its least part of L.
    if (r.q2u < 0) {
        const double least = current().min_contact_fraction * r.L;
        const double contact = 3 * (r.L / 2 - r.e);
        checks.push_back(check(CheckKind::Contact, CheckMember::Footing, least, contact, CheckUnit::M, contact >= least));
    }
    return checks;
}

DesignChecks current_code_checks(const StrapFootingInput& in, const StrapFootingResult& r, int footing1, int footing2) {
    const StrapFootings& f = r.footings;
    const StrapColumnChecks seats = strap_column_checks(current(), in, f);
    DesignChecks checks = strap_footing_checks(in, f.strip1, per_metre(strap_footing1_bars(r, footing1)), footing1,
                                               {CheckMember::Footing1, CheckMember::Column1, in.t1, in.b1,
                                                PunchingSides::Three},
                                               seats.punching1, seats.bearing1);
    const DesignChecks second = strap_footing_checks(in, f.strip2, per_metre(strap_footing2_bars(r, footing2)),
                                                     footing2,
                                                     {CheckMember::Footing2, CheckMember::Column2, in.t2, in.b2,
                                                      PunchingSides::Four},
                                                     seats.punching2, seats.bearing2);
    checks.insert(checks.end(), second.begin(), second.end());
    DesignCheck strap_shear = check(CheckKind::StrapShear, CheckMember::StrapBeam, r.shear.qu,
                                    strap_shear_limit(current(), in.fcu), CheckUnit::KgPerCm2, false);
    strap_shear.pass = strap_shear.demand < strap_shear.capacity;
    strap_shear.web_steel = strap_shear.pass && r.shear.qu > r.shear.qcu;
    checks.push_back(depth(CheckMember::StrapBeam, r.flexure.steel.section));
    checks.push_back(ductility(CheckMember::StrapBeam, r.flexure.steel.section, in.fy));
    checks.push_back(strap_shear);
    return checks;
}

DesignChecks current_code_checks(const CombinedFootingInput& in, const CombinedFootingResult& r, int position) {
    const CombinedFootingSizes& s = r.sizes;
    const LongitudinalDesign& lon = r.longitudinal;
    const ColumnChecks& c = r.columns;
    const auto sides = [](const ColumnPunching& p) {
        return p.perimeter == PunchingPerimeter::FourSided ? PunchingSides::Four : PunchingSides::Three;
    };
    const auto count = [&](CombinedBarBox box) -> std::optional<double> {
        if (const auto bars = combined_bar_choice(r, box, position)) return bars->count;
        return std::nullopt;
    };
    return {depth(CheckMember::Longitudinal, lon.top),
            ductility(CheckMember::Longitudinal, lon.top, in.fy),
            slab_shear(CheckMember::Longitudinal, lon.shear_stress, in.fcu),
            minimum_steel(CheckMember::LongitudinalTop, s.d, in.fy, lon.As_top, count(CombinedBarBox::Top), position),
            minimum_steel(CheckMember::LongitudinalBottom, s.d, in.fy, lon.As_bottom, count(CombinedBarBox::Bottom),
                          position),
            punching(CheckMember::Column1, c.punching1.qp, in.t1, in.b1, false, s.d, 100 * c.punching1.bo,
                     sides(c.punching1), in.fcu),
            punching(CheckMember::Column2, c.punching2.qp, in.t2, in.b2, false, s.d, 100 * c.punching2.bo,
                     sides(c.punching2), in.fcu),
            bearing(CheckMember::Column1, c.fb1, c.fbu1, c.dowel_area1, c.A1_1, in.fy),
            bearing(CheckMember::Column2, c.fb2, c.fbu2, c.dowel_area2, c.A1_2, in.fy),
            depth(CheckMember::Beam1, r.beam1.section),
            ductility(CheckMember::Beam1, r.beam1.section, in.fy),
            depth(CheckMember::Beam2, r.beam2.section),
            ductility(CheckMember::Beam2, r.beam2.section, in.fy)};
}

}  // namespace footing
