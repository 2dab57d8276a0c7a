/*
 * Chooses a stopped run's message: the known input-error reasons get their own prompt, the rest
 * the generic one.
 */
#include "display/stop_messages.h"

#include <cstdio>

namespace footing {

StopMessage input_error_message(const InputError& error) {
    if (error.reason == InputErrorReason::FootingLiftsOff) return {kFootingLiftsOffPrompt};
    if (error.reason == InputErrorReason::FootingsOverlap) return {kFootingsOverlapPrompt};
    return input_error_message();
}

std::string depth_prompt(std::string prompt, const DepthNotAdequate& stop) {
    if (stop.limit != DepthLimit::NeutralAxis) return prompt;
    char limit[80];
    // xi 0.6234 against xi_max 0.43821 reads ' (neutral axis c/d = 0.623 > 0.438)'.
    std::snprintf(limit, sizeof limit, " (neutral axis c/d = %.3f > %.3f)", stop.xi, stop.xi_max);
    return prompt + limit;
}

}  // namespace footing
