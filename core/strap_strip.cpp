// Strap footing: the bending design shared by the footing strips and the
// strap beam, and each footing designed as a 1 m strip cantilevering across
// the strap from its column face.
#include <cmath>

#include "core/numbers.h"
#include "core/isolated_footing.h"
#include "core/section.h"
#include "core/strap_steps.h"

namespace footing {
namespace {

// A moment the section design can work with: positive, and with a finite
// positive depth term (a zero or overflowing term leaves the depth
// coefficient undefined rather than merely small).
bool designable_moment(double M, double fcu, double b) {
    const double depth_term = M * 100000 / (fcu * b);
    return std::isfinite(M) && M > 0 && std::isfinite(depth_term) && depth_term > 0;
}

// A depth coefficient the depth check can judge. A depth of the order of
// 1E+308 cm (a cover or thickness at the end of the number range) over a
// small moment overflows it to an infinity, which would pass or fail the
// check for no engineering reason and could be printed nowhere.
bool judgeable_depth_coefficient(double C1) { return std::isfinite(C1); }

// The strip's width: 1 m, in cm.
constexpr double kStripWidth = 100;

}  // namespace

// Depth check, lever arm and steel; the minimum steel is applied here so the
// steel the moment needs stays visible beside it.
SectionInBending design_in_bending(const Rules& rules, double M, double b, double d, double fcu, double fy, double As_min) {
    SectionInBending out;
    if (!designable_moment(M, fcu, b)) return out;
    const SectionDesign section = design_section(rules, M, b, d, fcu, fy, As_min);
    if (!judgeable_depth_coefficient(section.depth_coefficient)) return out;
    out.steel.section = section;
    if (!section.adequate) {
        out.check = BendingCheck::TooShallow;
        return out;
    }
    out.steel.As_min = As_min;
    out.steel.minimum_steel_governs = As_min > section.As_flexure;
    out.check = all_finite({section.As}) ? BendingCheck::Adequate : BendingCheck::OutOfDomain;
    return out;
}

DesignedStrip design_footing_strip(const Rules& rules, double thickness, double cantilever, double qu, double cover,
                                   double fcu, double fy) {
    DesignedStrip out;
    StrapFootingStrip& s = out.strip;
    s.thickness = thickness;
    s.cover = cover;
    // Bending at the column face.
    s.d = thickness - cover;
    s.Mu = qu * (cantilever * cantilever) / 2;
    const SectionInBending bending =
        design_in_bending(rules, s.Mu, kStripWidth, s.d, fcu, fy, slab_minimum_steel(rules, 1, s.d, fy));
    s.steel = bending.steel;
    out.check = bending.check;
    if (out.check != BendingCheck::Adequate) return out;

    // One-way shear at d/2 from the column face; a cantilever that does not
    // reach that section carries none.
    s.shear = one_way_shear(rules, qu, cantilever, s.d, fcu);
    // A thickness not above the cover fails the depth check before this.
    if (!all_finite({s.shear.qsu, s.shear.qcu})) out.check = BendingCheck::OutOfDomain;
    return out;
}

}  // namespace footing
