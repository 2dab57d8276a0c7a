#pragma once
// The wording of the messages a stopped run shows. Every message is a modal
// box with one OK button; all but one are titled "error" with the critical icon.
#include <string>

namespace footing {

enum class MessageIcon { Critical, Information };

struct StopMessage {
    std::string prompt;
    std::string title = "error";
    MessageIcon icon = MessageIcon::Critical;
};

inline constexpr const char* kInputDataErrorPrompt = "input data error";

inline StopMessage input_error_message() { return {kInputDataErrorPrompt}; }

}  // namespace footing
