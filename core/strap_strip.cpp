#include "core/strap_strip.h"

#include "core/numbers.h"

namespace footing {

FootingSteel design_footing_strip(double thickness, double cantilever, double qu,
                                  double cover, double fcu, double fy) {
    FootingSteel steel;
    steel.d = thickness - cover;
    steel.Mu = qu * (cantilever * cantilever) / 2;
    steel.section = design_section(steel.Mu, 100, steel.d, fcu, fy, 0.15 * steel.d);
    // The critical section lies d/2 beyond the column face; a cantilever that
    // does not reach it carries no one-way shear.
    if (cantilever <= steel.d / 200)
        steel.shear_stress = 0;
    else
        steel.shear_stress = (qu * (cantilever - steel.d / 200)) / (steel.d / 100) / 100;
    steel.qcu = slab_shear_strength(fcu);
    steel.shear_safe = steel.shear_stress < steel.qcu;
    return steel;
}

FootingBarTexts footing_bar_texts(const FootingBars& bars) {
    return {
        PlainNumber(bars.per_metre) + " /m'",
        PaddedNumber(bars.over_L) + " /L",
        PaddedNumber(bars.over_B) + " /B",
    };
}

std::string footing_As_text(double As) { return PlainNumber(RoundEven(As, 2)); }

std::string footing_shear_text(bool shear_safe) {
    return shear_safe ? "shear stress is safe " : "shear stress is unsafe ";
}

}  // namespace footing
