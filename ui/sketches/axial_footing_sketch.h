#pragma once
// The sketch of the axial isolated footing: an elevation of the column on the
// RC footing and the PC blinding under the ground line, and a plan of both
// outlines with the column, with the labels whose texts follow the design.
#include "ui/isolated/isolated_screen_parts.h"

class QWidget;
class SketchCanvas;

struct AxialFootingSketch {
    SketchCanvas* canvas = nullptr;
    IsolatedSketchLabels labels;  // the projections are Label42 and Label50
};

// Builds the sketch on the right of the screen; the column is drawn as
// `Shape1` (rectangle) and `Shape28` (circle, hidden).
AxialFootingSketch build_axial_footing_sketch(QWidget* screen);
