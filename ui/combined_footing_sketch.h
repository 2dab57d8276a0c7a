#pragma once
// The drawing of the combined footing: an elevation of both columns on the
// RC footing and the PC layer, a plan of both outlines with the columns, and
// a section along the footing with its bars, with the labels whose texts
// follow the inputs and the design.
#include "core/combined_run.h"

class QLabel;
class QWidget;
class SketchCanvas;

struct CombinedFootingSketch {
    SketchCanvas* drawing;      // what both layouts share
    SketchCanvas* layoutLines;  // the lines that end the footing, over the covers
    QLabel* load1;              // Label87
    QLabel* load2;              // Label88
    QLabel* spacing;            // Label54
    QLabel* rcThickness;        // Label99
    QLabel* pcThickness;        // Label90
    QLabel* coverRight;         // Label34, white over the drawing right of the RC's end
    QLabel* coverLeft;          // Label35, white over the drawing left of column 1's face
};

// Builds the drawing on the right of the screen, in the overhang layout.
CombinedFootingSketch build_combined_footing_sketch(QWidget* screen);

// Shows the footing's end at column 1 flush with the column's outer face
// (edge) or projecting beyond it (overhang).
void show_sketch_layout(const CombinedFootingSketch& sketch, footing::SketchLayout layout);
