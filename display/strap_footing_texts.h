#pragma once
// The texts of a strap-footing design, by meaning: both footings' plans,
// steel, bars and shear verdicts, the strap beam's steel, bars, shear verdict
// and advice, the messages of its stops and the thickness written back after
// a failed depth check.
#include <optional>
#include <string>

#include "core/strap_footing.h"
#include "display/stop_messages.h"

namespace footing {

// A footing's plan in m: PC blinding, then RC footing.
struct StrapFootingPlanTexts {
    std::string pc_L, pc_B, pc_t;
    std::string rc_L, rc_B, rc_t;
};

// A footing's bar counts: "8 /m'", " 21 /L", " 12 /B".
struct StrapFootingBarTexts {
    std::string per_metre;
    std::string over_L;
    std::string over_B;
};

struct StrapFootingFrameTexts {
    StrapFootingPlanTexts plan;
    std::string As;             // cm2/m, rounded to 2 decimals: "8.25"
    StrapFootingBarTexts bars;  // 12 mm
    std::string shear_verdict;  // "shear stress is safe " or "shear stress is unsafe "
    bool shear_safe = false;
};

struct StrapFootingsTexts {
    StrapFootingFrameTexts footing1;
    StrapFootingFrameTexts footing2;
};

StrapFootingsTexts strap_footings_texts(const StrapFootings& footings);
StrapFootingBarTexts strap_footing_bar_texts(const FootingBars& bars);

// The strap's top and bottom bars: "use  23  bars at top", "use  5  bars at bottom".
struct StrapBeamBarTexts {
    std::string top;
    std::string bottom;
};

struct StrapBeamTexts {
    std::string thickness;  // cm
    std::string width;      // cm
    std::string As;         // cm2, rounded to 2 decimals
    StrapBeamBarTexts bars; // 12 mm
};

StrapBeamTexts strap_beam_texts(const StrapBeamFlexure& flexure);
StrapBeamBarTexts strap_beam_bar_texts(const StrapBars& bars);

struct StrapShearTexts {
    std::string verdict;  // "qu > qumax   un safe", "qu < qcu   safe" or "qumax >qu > qcu  ok"
    std::string advice;   // "dimension should be increased", "no need for bent bars",
                          // "use bent bars  A=4.39 cm2", or empty before the web steel is designed
    std::string bent_bars;  // "use  4  bars at angle = 60", or empty without bent bars
    bool bent_bars_advised = false;
};

// `web` is the web steel when the run designed it.
StrapShearTexts strap_shear_texts(const StrapBeamShear& shear, const std::optional<StrapWebSteel>& web);

// "use  3  bars at angle = 60".
std::string strap_bent_bar_text(double count, double bent_angle);

// The message of a stopped run.
StopMessage strap_stop_message(const StrapStopReason& reason);

// The text a thickness box shows after a failed depth check: the raised thickness.
std::string strap_raised_thickness_text(const DepthNotAdequate& stop);

}  // namespace footing
