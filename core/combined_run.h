#pragma once
// The combined-footing design run: from the typed input texts to every text,
// back colour, visibility and sketch layout the screen writes, or to a stop
// with its message and the correction of one input box. Also the texts of a
// later bar choice, recomputed from the values the last completed run kept.
#include <optional>
#include <string>
#include <vector>

#include "core/combined_footing.h"

namespace footing {

// The fourteen input boxes as typed; read here with read_number.
struct CombinedInputTexts {
    std::string P1;            // Text1
    std::string t1;            // Text2
    std::string b1;            // Text3
    std::string P2;            // Text4
    std::string t2;            // Text5
    std::string b2;            // Text6
    std::string fy;            // Text7
    std::string q_all;         // Text9
    std::string fcu;           // Text10
    std::string spacing;       // Text11
    std::string thickness;     // Text14
    std::string pc_extension;  // Text16
    std::string ex;            // Text17
    std::string cover;         // Text18
};

// Kept by the screen between events, never reset. The kept values change
// only when a run completes; they are unused while DesignValid is false.
struct CombinedDesignState {
    bool DesignValid = false;
    double As_top = 0;       // cm2/m, unrounded
    double As_bottom = 0;    // cm2/m, unrounded
    double beam1_As = 0;     // cm2
    double beam1_width = 0;  // m
    double beam2_As = 0;     // cm2
    double beam2_width = 0;  // m
};

enum class CombinedStop {
    None,         // the run completed
    InputError,   // a rule broken, or inputs no design can be made from
    PcExtension,  // the PC projection reaches past ex; the hint, not an error
    DepthUnsafe,  // top steel, beam 1 or beam 2: the thickness is raised
};

enum class MessageIcon { Critical, Information };

struct ScreenMessage {
    std::string prompt;
    std::string title;
    MessageIcon icon = MessageIcon::Critical;
};

// One input box (by its control name) and the text to put into it.
struct InputCorrection {
    std::string box;
    std::string text;
};

// The text of a label, or the shown text of a bar box ("Combo1".."Combo4").
struct TextWrite {
    std::string control;
    std::string text;
    bool operator==(const TextWrite&) const = default;
};

struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kVerdictSafe{255, 128, 255};  // pink, &H00FF80FF&
inline constexpr Rgb kVerdictUnsafe{255, 0, 0};    // red, &H000000FF&

struct ColourWrite {
    std::string label;
    Rgb back;
    bool operator==(const ColourWrite&) const = default;
};

struct VisibilityWrite {
    std::string control;
    bool visible = false;
    bool operator==(const VisibilityWrite&) const = default;
};

// How the drawing shows the footing's end at column 1.
enum class SketchLayout {
    Edge,      // flush with column 1's outer face (a1 = 0)
    Overhang,  // projecting beyond it
};

// What one press of "DESIGN" makes the screen do, in this order: show the
// message, apply the correction, write the texts, the back colours, the
// visibilities and the sketch layout.
struct CombinedDesignOutcome {
    CombinedStop stop = CombinedStop::None;
    std::optional<ScreenMessage> message;
    std::optional<InputCorrection> correction;
    bool completed = false;
    std::vector<TextWrite> texts;              // results, or the reset texts of a stop
    std::vector<ColourWrite> colours;          // completed runs only
    std::vector<VisibilityWrite> visibilities; // shows after a completion, hides after a stop
    std::optional<SketchLayout> sketch;        // completed runs only
};

inline constexpr const char* kPcExtensionPrompt =
    "extension of PC. can't be more than or equal to eccentricity\r"
    "please correct input data and redesign";
inline constexpr const char* kPcExtensionTitle = "hint...K.Q.Z";
inline constexpr const char* kDepthUnsafePrompt =
    "footing depth is unsafe,please increase deapth and redesign";

CombinedDesignOutcome run_combined_design(const CombinedInputTexts& texts, CombinedDesignState& state);

enum class CombinedBarBox {
    Top,     // Combo1: Label48, Label56
    Bottom,  // Combo2: Label51, Label63
    Beam1,   // Combo3: Label42, Label31
    Beam2,   // Combo4: Label12, Label29
};

// The two bar texts of that box for the bar at `position` (0..5) of
// BarCatalogue; the reset texts while no completed run stands (the labels
// the reset hides are hidden already then). Nothing for a position outside
// the catalogue.
std::vector<TextWrite> bar_choice_texts(CombinedBarBox box, int position, const CombinedDesignState& state);

}  // namespace footing
