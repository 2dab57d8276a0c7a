#pragma once
// The wording of the messages a stopped run shows. Every message is a modal
// box with one OK button; all but one are titled "error" with the critical icon.
#include <string>

#include "core/design_stop.h"

namespace footing {

enum class MessageIcon { Critical, Information };

struct StopMessage {
    std::string prompt;
    std::string title = "error";
    MessageIcon icon = MessageIcon::Critical;
};

inline constexpr const char* kInputDataErrorPrompt = "input data error";

// No input breaks a rule here: the plan is too small for the moment. A lower
// qall gives a larger plan.
inline constexpr const char* kFootingLiftsOffPrompt =
    "the footing lifts off over more than a quarter of its length: lower qall for a larger plan, or design for a "
    "smaller moment";

inline constexpr const char* kFootingsOverlapPrompt = "the footings overlap: use a combined footing";

inline StopMessage input_error_message() { return {kInputDataErrorPrompt}; }

// The input error's message, naming the reason when it is not a broken rule.
StopMessage input_error_message(const InputError& error);

// A depth message, with the neutral-axis limit named when that was the
// limit that failed: "... (c/d = 0.62 > 0.438)".
std::string depth_prompt(std::string prompt, const DepthNotAdequate& stop);

}  // namespace footing
