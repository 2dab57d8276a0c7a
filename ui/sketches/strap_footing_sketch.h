#pragma once
// The sketch of the strap footing: an elevation of the two columns, the
// strap and both footings on their PC blinding, and a plan of both footings
// with the strap band, with the labels whose texts follow the input and the
// design.
class QLabel;
class QWidget;
class SketchCanvas;

struct StrapFootingSketch {
    SketchCanvas* canvas;
    // Live labels: copies of the typed texts.
    QLabel* load1;              // Label87
    QLabel* load2;              // Label88
    QLabel* spacing;            // Label54
    QLabel* strapDepth;         // Label91
    QLabel* footing1Thickness;  // Label99
    QLabel* footing2Thickness;  // Label100
    QLabel* pcThickness;        // Label90
    // Result labels: hidden until the first design whose footings complete.
    QLabel* pc1Width;           // Label89
    QLabel* rc1Width;           // Label94
    QLabel* rc1Length;          // Label61
    QLabel* rc2Length;          // Label60
    QLabel* pc2Length;          // Label55
    QLabel* rc2Width;           // Label92
    QLabel* pc2Width;           // Label93
};

// Builds the sketch on the right half of the screen, above the strap frame.
StrapFootingSketch build_strap_footing_sketch(QWidget* screen);
