/*
 * Checks whether the bars a design asks for can be placed: a slab's bars become a pitch set out in
 * whole 5 mm steps whose clear gap is tested against the least and greatest clear spacing, and a
 * beam face's bars are packed into layers across the width inside cover and stirrups. Counts that
 * are not positive and finite leave fits false.
 */
#include "core/bar_fit.h"

#include <algorithm>
#include <cmath>

namespace footing {

SlabBarSpacing slab_bar_spacing(double count, double length, double diameter) {
    SlabBarSpacing s;
    s.diameter = diameter;
    s.least_clear = std::max(kLeastClearSpacing, diameter);
    s.greatest_clear = kSlabGreatestClearSpacing;
    if (!(count > 0) || !(length > 0) || !std::isfinite(count) || !std::isfinite(length)) {
        s.too_close = true;
        return s;
    }
    s.pitch_exact = 1000 * length / count;
    // Example: 7 bars over 1 m give an exact pitch of 142.86 mm, set out at 140 mm. Below 5 mm the
    // exact pitch stands, since flooring it would give 0.
    s.pitch = s.pitch_exact >= kPitchStep ? std::floor(s.pitch_exact / kPitchStep) * kPitchStep : s.pitch_exact;
    s.clear = std::max(0.0, s.pitch - diameter);  // bars that overlap leave no gap
    s.too_close = s.clear < s.least_clear;
    s.too_far = s.clear > s.greatest_clear;
    s.fits = !s.too_close && !s.too_far;
    return s;
}

BeamBarLayers beam_bar_layers(double count, double diameter, double width, double cover, double stirrup) {
    BeamBarLayers b;
    b.diameter = diameter;
    b.count = count;
    b.least_clear = std::max(kLeastClearSpacing, diameter);
    // Width and cover arrive in cm and the stirrup in mm, so everything is turned to mm here.
    b.inner_width = 10 * width - 20 * cover - 2 * stirrup;
    if (!(count > 0) || !std::isfinite(count) || !std::isfinite(b.inner_width) || !(diameter > 0)) return b;
    // n bars need n d + (n − 1) s of width, so the most that fit is floor((width + s)/(d + s)).
    const double per_layer = std::floor((b.inner_width + b.least_clear) / (diameter + b.least_clear));
    // A layer holding more bars than any count asked for is as good as that count.
    b.per_layer = per_layer < 1 ? 0 : static_cast<int>(std::min(per_layer, 1e6));
    if (b.per_layer == 0) return b;
    const double layers = std::ceil(count / b.per_layer);
    b.layers = static_cast<int>(std::min(layers, 1e6));
    b.fits = b.per_layer >= 2 && b.layers <= kBeamGreatestLayers;
    return b;
}

}  // namespace footing
