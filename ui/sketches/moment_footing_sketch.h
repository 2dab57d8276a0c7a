#pragma once
// The sketch of an isolated footing under a load and a moment: an elevation
// of the column with its load and moment on the RC footing and the PC
// blinding, the soil stress under them, and a plan of both outlines with the
// column, with the labels whose texts follow the design.
#include "ui/isolated/isolated_screen_parts.h"

class QLabel;
class QWidget;
class SketchCanvas;

enum class MomentFootingKind {
    UniformStress,     // Form12: footing centred on the resultant, column off centre
    NonUniformStress,  // Form13: footing centred under the column, linear stress
};

struct MomentFootingSketch {
    SketchCanvas* canvas = nullptr;
    IsolatedSketchLabels labels;  // the projections are Label51 and Label50
    QLabel* moment = nullptr;     // Label54
};

// Builds the sketch on the right of the screen; the column is drawn as
// `Shape1` (rectangle) and `Shape29` (circle, hidden), the moment symbol is
// the circle `Shape28`, the uniform stress bar `Shape30`.
MomentFootingSketch build_moment_footing_sketch(QWidget* screen, MomentFootingKind kind);
