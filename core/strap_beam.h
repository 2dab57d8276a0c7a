#pragma once
// Strap footing: the strap beam joining the two columns - its maximum
// moment and steel, the shear check with its three verdicts, the stirrups
// and the bent bars - and the texts its frame shows.
#include <string>

#include "core/section.h"
#include "core/strap_sizing.h"

namespace footing {

struct StrapBars {
    double top = 0;
    double bottom = 0;
};

// Top bars for strap_As with the catalogue bar at `position` (at least 2);
// bottom bars a fifth of the top bars (at least 2).
StrapBars strap_bar_counts(double strap_As, int position);

// Bent bars for bent_As with the catalogue bar at `position` (at least 2).
double bent_bar_count(double bent_As, int position);

struct StrapFlexure {
    double Pu1 = 0;   // ton
    double w1 = 0;    // ton per m of strap, soil load under footing 1
    double x0 = 0;    // m from the outer edge of footing 1 to zero shear
    double Mmax = 0;  // ton.m
    double ds = 0;    // cm, effective depth of the strap
    SectionDesign section;
};

StrapFlexure strap_flexure(const StrapFootingInput& in, const StrapFootingSizes& sizes);

enum class StrapShearVerdict {
    Unsafe,    // qu not below qumax: the strap must be larger
    Safe,      // qu not above qcu: the concrete carries the shear
    WebSteel,  // between: stirrups and, where they fall short, bent bars
};

struct StrapShear {
    double Q1 = 0, Q2 = 0, Qc = 0;  // ton
    double qu = 0;                  // kg/cm2
    double qcu = 0, qumax = 0;      // kg/cm2
    StrapShearVerdict verdict = StrapShearVerdict::Safe;
};

StrapShear strap_shear(const StrapFootingInput& in, const StrapFootingSizes& sizes,
                       const StrapFlexure& flexure);

struct StirrupData {
    double stirrups_per_metre = 0;  // Text23
    double stirrup_diameter = 0;    // mm, Text24
    double stirrup_branches = 0;    // Text19
};

// Stirrups are only designed from data that are all greater than 0.
bool stirrup_data_given(const StirrupData& stirrups);

struct WebSteel {
    double s = 0;             // cm, stirrup spacing
    double a_s = 0;           // cm2, one stirrup branch
    double q_su = 0;          // kg/cm2 left for the steel
    double q_st = 0;          // kg/cm2 the stirrups carry
    bool bent_bars = false;   // the stirrups fall short
    double q_b = 0;           // kg/cm2 left for the bent bars
    double bent_angle = 0;    // degrees, 45 or 60
    double A = 0;             // cm2 of bent bars
    double bent_As = 0;       // A rounded to 2 decimals, as kept and shown
};

// Under the middle verdict, with stirrup data that are given.
WebSteel design_web_steel(const StrapFootingInput& in, const StrapShear& shear, double ds,
                          const StirrupData& stirrups);

std::string strap_top_text(double top_bars);        // 'use  23  bars at top'
std::string strap_bottom_text(double bottom_bars);  // 'use  5  bars at bottom'
std::string strap_verdict_text(StrapShearVerdict verdict);
std::string bent_advice_text(double bent_As);       // 'use bent bars  A=4.39 cm2'
std::string bent_bar_text(double count, double bent_angle);  // 'use  4  bars at angle = 60'

inline constexpr const char* kDimensionShouldBeIncreased = "dimension should be increased";
inline constexpr const char* kNoNeedForBentBars = "no need for bent bars";

}  // namespace footing
