#pragma once
// The texts a combined-footing result is shown with, named by what they
// mean: the screen's labels, the calculation sheet and the schedule take
// them from here, so they cannot disagree.
#include <optional>
#include <string>

#include "core/combined_footing.h"

namespace footing {

// The back colour a verdict label takes: pink when safe, red when unsafe. A
// failed bearing shows the dowel area instead and keeps the colour it had.
enum class CombinedVerdictColour { Safe, Unsafe, Unchanged };

struct CombinedVerdict {
    std::string text;
    CombinedVerdictColour colour = CombinedVerdictColour::Safe;
};

struct CombinedFootingTexts {
    CombinedVerdict shear;             // 'shear stress is safe' or 'shear stress is unsafe'
    CombinedVerdict punch;             // 'punch stress is safe' or 'punch stress is unsafe'
    CombinedVerdict bearing;           // 'bearing stress is safe' or 'As dowel= 20.93'
    std::string top_steel;             // cm2/m, '19.25'
    std::string top_bar;               // the bar the counts are for, ' 12 mm'
    std::string top_bars;              // '18 /m''
    std::string top_bars_mark;         // '18         12/ m', beside the section's top bars
    std::string bottom_steel;          // cm2/m, '9.28'
    std::string bottom_bar;            // ' 12 mm'
    std::string bottom_bars;           // '9 /m''
    std::string bottom_bars_mark;      // '9         12/ m'
    std::string beam1_steel;           // cm2, '16.24'
    std::string beam1_bar;             // '12'
    std::string beam1_bars;            // '15 / 0.9 m'
    std::string beam1_bars_mark;       // '15         12/ 0.9 m'
    std::string beam2_steel;           // cm2, '21.67'
    std::string beam2_bar;             // '12'
    std::string beam2_bars;            // '20 / 1.35 m'
    std::string beam2_bars_mark;       // '20         12/ 1.35 m'
    std::string transverse_bars_mark;  // '8         12/ m'
    std::string a2;                    // m, overhang beyond column 2, '1.325'
    std::string a1;                    // m, overhang beyond column 1, '0.1'; empty when flush
    std::string pc_length;             // m, L1
    std::string pc_width;              // m, B1
    std::string pc_thickness;          // m
    std::string rc_length;             // m, L
    std::string rc_width;              // m, B
    std::string rc_thickness;          // m
    std::string beam1_width;           // m
    std::string beam2_width;           // m
    std::string half_depth;            // m, d/2
};

CombinedFootingTexts combined_footing_texts(const CombinedFootingResult& result);

// The two texts a bar pick rewrites for its box.
struct CombinedBarTexts {
    std::string bars;       // top/bottom '10 /m'', beams '5 / 0.9 m'
    std::string bars_mark;  // top/bottom '10          16/ m', beams '5         28/ 0.9 m'
};

// Nothing for a position outside the catalogue.
std::optional<CombinedBarTexts> combined_bar_texts(const CombinedFootingResult& result, CombinedBarBox box,
                                                   int position);

// What the result labels show after a stopped run (and after a bar pick
// while no completed run stands); every other result label is empty.
inline constexpr const char* kCombinedSteelCaption = "As";              // top and bottom steel
inline constexpr const char* kCombinedBarsCaption = "bars/m'";          // top and bottom bars
inline constexpr const char* kCombinedShearCaption = "check of shear";
inline constexpr const char* kCombinedPunchCaption = "check of punch";
inline constexpr const char* kCombinedBearingCaption = "check of bearing";

}  // namespace footing
