#pragma once
// What a stopped combined-footing run tells the user, and the correction it
// writes back into one input box.
#include <optional>
#include <string>

#include "core/combined_footing.h"
#include "display/stop_messages.h"

namespace footing {

// The PC may not project past ex: a hint, not an error. The prompt's two
// lines are parted by a carriage return alone.
inline constexpr const char* kCombinedPcExtensionPrompt =
    "extension of PC. can't be more than or equal to eccentricity\r"
    "please correct input data and redesign";
inline constexpr const char* kCombinedPcExtensionTitle = "hint...K.Q.Z";
// The same for the top steel and both transverse beams: all raise the one thickness.
inline constexpr const char* kCombinedDepthPrompt = "footing depth is unsafe,please increase deapth and redesign";

// The message of a stopped run; nothing for a completed one.
std::optional<StopMessage> combined_stop_message(const CombinedFootingOutcome& outcome);

// The input boxes a stop may correct, by meaning.
enum class CombinedInputBox {
    Thickness,     // the RC thickness, raised by 5 cm after a depth failure
    Eccentricity,  // ex, set to 0 after the PC-extension hint
};

struct CombinedCorrection {
    CombinedInputBox box = CombinedInputBox::Thickness;
    std::string text;  // the box's new text
};

// The correction a stop writes back; nothing for an input error or a completed run.
std::optional<CombinedCorrection> combined_correction(const CombinedFootingOutcome& outcome);

}  // namespace footing
