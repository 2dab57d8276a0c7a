#pragma once
// Strap footing: each RC footing designed as a 1 m strip cantilevering across
// the strap from its column face, and the texts its frame shows.
#include <string>

#include "core/bars.h"
#include "core/section.h"

namespace footing {

struct FootingSteel {
    double d = 0;             // cm, effective depth
    double Mu = 0;            // ton.m per m
    SectionDesign section;    // b = 100 cm
    double shear_stress = 0;  // N/mm2 at d/2 from the column face
    double qcu = 0;           // N/mm2
    bool shear_safe = false;  // shear_stress < qcu
};

// thickness and cover in cm, cantilever in m, qu in ton/m2, fcu and fy in kg/cm2.
FootingSteel design_footing_strip(double thickness, double cantilever, double qu,
                                  double cover, double fcu, double fy);

// The texts of one footing's bar counts: "8 /m'", " 21 /L", " 12 /B".
struct FootingBarTexts {
    std::string per_metre;
    std::string over_L;
    std::string over_B;
};

FootingBarTexts footing_bar_texts(const FootingBars& bars);

// The required steel as shown, rounded to 2 decimals: '8.25'.
std::string footing_As_text(double As);

// "shear stress is safe " or "shear stress is unsafe ".
std::string footing_shear_text(bool shear_safe);

}  // namespace footing
