/*
 * Turns a stopped combined-footing outcome into the message shown and the one input box it
 * corrects. Input errors use the shared input_error_message, the PC-extension hint an information
 * box, and a depth failure the depth prompt.
 */
#include "display/combined_footing_messages.h"
#include "display/number_texts.h"

#include "core/numbers.h"

namespace footing {

std::optional<StopMessage> combined_stop_message(const CombinedFootingOutcome& outcome) {
    if (const auto* error = std::get_if<InputError>(&outcome)) return input_error_message(*error);
    if (std::holds_alternative<PcExtensionPastEx>(outcome))
        return StopMessage{kCombinedPcExtensionPrompt, kCombinedPcExtensionTitle, MessageIcon::Information};
    if (const auto* depth = std::get_if<DepthNotAdequate>(&outcome))
        return StopMessage{depth_prompt(kCombinedDepthPrompt, *depth)};
    // Any other alternative, such as a completed run, has no message.
    return std::nullopt;
}

std::optional<CombinedCorrection> combined_correction(const CombinedFootingOutcome& outcome) {
    // A depth failure puts its raised thickness in the thickness box; the PC hint puts
    // corrected_ex in the eccentricity box.
    if (const auto* depth = std::get_if<DepthNotAdequate>(&outcome))
        return CombinedCorrection{CombinedInputBox::Thickness, PlainNumber(depth->raised)};
    if (const auto* pc = std::get_if<PcExtensionPastEx>(&outcome))
        return CombinedCorrection{CombinedInputBox::Eccentricity, PlainNumber(pc->corrected_ex)};
    return std::nullopt;
}

}  // namespace footing
