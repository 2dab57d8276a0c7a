/*
 * Turns a mesh, the three checks and a stopped run into the texts the isolated footings' screens
 * show, with every number written by PlainNumber or PaddedNumber.
 */
#include "display/isolated_footing_texts.h"
#include "display/number_texts.h"

namespace footing {

// Only the steel weight is rounded here, to 2 decimals; the bar counts are written as they come.
IsolatedBarTexts isolated_bar_texts(const MeshBars& bars) {
    return {
        "use " + PlainNumber(bars.counts.per_metre) + " bars/m",
        PaddedNumber(bars.counts.over_L) + "  bar/L",
        PaddedNumber(bars.counts.over_B) + "  bar/B",
        PaddedNumber(RoundEven(bars.W, 2)) + "  Kg steel",
    };
}

std::string bar_entry_text(const MeshBars& bars) {
    return BarCaption(bars.position);
}

std::string shear_verdict(bool safe) { return safe ? "shear stress is safe " : "shear stress is unsafe "; }

std::string punching_verdict(bool safe) { return safe ? "punch stress is safe" : "punch stress is unsafe"; }

// An unsafe bearing shows the dowel area alone, with no verdict word, so the text by itself does
// not say unsafe.
std::string bearing_verdict(bool safe, double As_dowel) {
    if (safe) return "bearing stress is safe";
    return "As dowel  " + PlainNumber(As_dowel) + "cm2";
}

StopMessage isolated_stop_message(const InputError& error) { return input_error_message(error); }

StopMessage isolated_stop_message(const DepthNotAdequate& stop) {
    return {depth_prompt("depth is unsafe , please increase depth and redesign", stop)};
}

std::string raised_thickness_text(const DepthNotAdequate& stop) { return PlainNumber(stop.raised); }

}  // namespace footing
