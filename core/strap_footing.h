#pragma once
// Strap footing: the design run that sizes both footings, designs their
// strips and the strap beam, and the bar choices made afterwards from the
// values the run keeps.
#include <optional>
#include <string>

#include "core/bars.h"
#include "core/strap_beam.h"
#include "core/strap_sizing.h"
#include "core/strap_strip.h"

namespace footing {

// Kept by the screen between a run and its later bar choices.
struct StrapDesignState {
    double footing1_As = 0;  // cm2 per m, unrounded
    double footing2_As = 0;
    double footing1_bars_per_metre = 0;
    double footing2_bars_per_metre = 0;
    double pc1_L = 0, pc1_B = 0;
    double cover = 0;
    double pc2_L = 0, pc2_B = 0;
    double rc1_B = 0, rc1_L = 0;
    double rc2_B = 0, rc2_L = 0;
    double strap_As = 0;  // cm2, unrounded
    double strap_width = 0;
    double strap_thickness = 0;
    double top_bars = 0;
    double bottom_bars = 0;
    bool no_bent_bar_choice = false;  // the last shear verdict advised no bent bars
    bool DesignValid = false;         // the screen shows a completed run's results
    double bent_As = 0;               // cm2, rounded to 2 decimals
    double bent_angle = 0;            // degrees
};

inline constexpr const char* kFooting1DepthUnsafe =
    "footing 1 depth is unsafe,please increase deapth and redesign";
inline constexpr const char* kFooting2DepthUnsafe =
    "footing 2 depth is unsafe,please increase deapth and redesign";
inline constexpr const char* kStrapDepthUnsafe =
    "strap depth is unsafe,please increase deapth and redesign";
inline constexpr const char* kEnterStirrupData = "please enter stirrup data";

// The texts of one footing's plan table, in m; the sketch repeats them.
struct FootingPlanTexts {
    std::string pc_L, pc_B, pc_t;
    std::string rc_L, rc_B, rc_t;
};

// One footing frame after the run, for 12 mm bars.
struct FootingOutput {
    FootingSteel steel;
    FootingBars bars;
    std::string shear_text;     // written with the other footing's verdict, before the bars
    std::string As_text;
    std::string diameter_text;  // " 12 mm"
    FootingBarTexts bar_texts;
};

// Written first, once both footings are designed.
struct StrapFootingResults {
    StrapFootingSizes sizes;
    FootingPlanTexts plan1, plan2;
    FootingOutput footing1, footing2;
};

// Written once the strap section is adequate.
struct StrapFlexureResults {
    StrapFlexure flexure;
    StrapBars bars;  // 12 mm
    std::string thickness_text, width_text, As_text;
    std::string diameter_text;  // " 12 mm"
    std::string top_text, bottom_text;
};

// Written last.
struct StrapShearResults {
    StrapShear shear;
    std::optional<WebSteel> web_steel;  // designed under the middle verdict only
    std::string verdict_text;
    std::string advice_text;  // may be empty
    std::string bent_text;    // empty unless bent bars are advised
    std::optional<std::string> bent_diameter_text;  // " 12 mm" when bent bars are advised
};

enum class StrapThickness { Footing1, Footing2, Strap };

// The thickness box raised by 5 cm after a depth message.
struct ThicknessCorrection {
    StrapThickness thickness;
    const char* box;   // "Text14", "Text15" or "Text12"
    std::string text;  // the new text of that box
};

// What the screen writes, in field order: the results reached, then the
// message over them, then the correction; when not completed it resets all
// outputs afterwards.
struct StrapDesignOutcome {
    std::optional<StrapFootingResults> footings;
    std::optional<StrapFlexureResults> strap;
    std::optional<StrapShearResults> shear;
    std::optional<std::string> message;  // titled "error", critical icon
    std::optional<ThicknessCorrection> thickness_to_raise;
    bool completed = false;  // DesignValid at the end of the run
    StrapDesignState state;  // the screen's state after the run
};

// `state` is the screen's state before the run; the outcome carries it updated.
StrapDesignOutcome run_strap_design(const StrapFootingInput& in, const StirrupData& stirrups,
                                    StrapDesignState state);

// What picking a bar diameter does on the screen.
enum class BarChoiceEffect {
    Nothing,          // nothing is written
    Recomputed,       // the texts below replace the box's bar texts
    RestoreCaptions,  // no valid design: the box's result labels get their captions back
};

// Combo1 / Combo2: new bar counts for the kept area and RC plan.
struct FootingBarChoice {
    BarChoiceEffect effect = BarChoiceEffect::Nothing;
    FootingBarTexts texts;
    StrapDesignState state;  // with the new bars per metre
};

FootingBarChoice choose_footing1_bars(const StrapDesignState& state, int position);
FootingBarChoice choose_footing2_bars(const StrapDesignState& state, int position);

// Combo4: new top and bottom bars for the kept strap area.
struct StrapBarChoice {
    BarChoiceEffect effect = BarChoiceEffect::Nothing;
    std::string top_text, bottom_text;
    StrapDesignState state;  // with the new top and bottom bars
};

StrapBarChoice choose_strap_bars(const StrapDesignState& state, int position);

// Combo3: the bent-bar text for the kept bent area and angle; restoring
// means emptying it. Does nothing while the last verdict advised no bent bars.
struct BentBarChoice {
    BarChoiceEffect effect = BarChoiceEffect::Nothing;
    std::string text;
};

BentBarChoice choose_bent_bars(const StrapDesignState& state, int position);

}  // namespace footing
