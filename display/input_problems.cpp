/*
 * Words the problems found in a screen's boxes: a decimal comma, shown with every digit-flanked
 * comma turned into a point; one rule a box breaks; and the input-data-error prompt with the
 * broken boxes added on a second line.
 */
#include "display/input_problems.h"

#include "display/stop_messages.h"

namespace footing {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> decimal_comma_problem(std::string_view name, std::string_view text) {
    std::string written(text);
    bool found = false;
    // Only commas with a digit on both sides count, so the scan starts at 1 and stops before the
    // last character; '1,5' becomes '1.5' and '5,' is left alone.
    for (std::size_t i = 1; i + 1 < written.size(); ++i) {
        if (written[i] == ',' && is_digit(written[i - 1]) && is_digit(written[i + 1])) {
            written[i] = '.';
            found = true;
        }
    }
    if (!found) return std::nullopt;
    return std::string(name) + ": \"" + std::string(text) + "\" has a decimal comma; write " + written;
}

std::string broken_rule_text(std::string_view name, FieldRule rule) {
    return std::string(name) + (rule == FieldRule::Positive ? ": must be greater than 0" : ": must be 0 or more");
}

std::string with_broken_rules(const std::string& prompt, const std::string& broken) {
    if (prompt != kInputDataErrorPrompt || broken.empty()) return prompt;
    return prompt + "\n" + broken;
}

}  // namespace footing
