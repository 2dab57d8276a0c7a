#pragma once
// Whether the bars a design asks for can be placed: the clear spacing of a
// slab's bars (a footing mesh, a strip of a combined footing) and the bars of
// a beam's face in layers across its width inside the cover and stirrups.
// Millimetres throughout; numbers only, the wording is the reader's.

namespace footing {

// Least clear spacing between parallel bars: 25 mm, and not less than the bar.
inline constexpr double kLeastClearSpacing = 25;  // mm
// Greatest clear spacing of a slab's main bars.
inline constexpr double kSlabGreatestClearSpacing = 200;  // mm
// A beam face takes its bars in at most this many layers.
inline constexpr int kBeamGreatestLayers = 2;
// A detailer sets bars out at a pitch in whole steps of this (mm), rounded
// down so that at least the required count lies in the length.
inline constexpr double kPitchStep = 5;

struct SlabBarSpacing {
    double diameter = 0;       // mm
    double pitch_exact = 0;    // mm, length / count
    double pitch = 0;          // mm, set out: down to whole 5 mm (the exact pitch below 5 mm)
    double clear = 0;          // mm, pitch - diameter, 0 when the bars overlap
    double least_clear = 0;    // mm, max(25, diameter)
    double greatest_clear = 0; // mm, 200
    bool too_close = false;    // clear < least_clear
    bool too_far = false;      // clear > greatest_clear
    bool fits = false;         // neither
};

// `count` bars of `diameter` mm spread over `length` m (1 for a count per metre).
// A count or length that is not positive and finite gives a spacing that does not fit.
SlabBarSpacing slab_bar_spacing(double count, double length, double diameter);

struct BeamBarLayers {
    double diameter = 0;       // mm
    double count = 0;          // bars on the face
    double inner_width = 0;    // mm, width - 2 cover - 2 stirrup diameters
    double least_clear = 0;    // mm, max(25, diameter)
    int per_layer = 0;         // bars one layer holds at the least clear spacing
    int layers = 0;            // layers the bars need (0 when none fits in a layer)
    bool fits = false;         // at least 2 per layer, in no more than two layers
};

// `count` bars of `diameter` mm across a beam `width` cm wide with `cover` cm
// to the stirrups of `stirrup` mm.
BeamBarLayers beam_bar_layers(double count, double diameter, double width, double cover, double stirrup);

}  // namespace footing
