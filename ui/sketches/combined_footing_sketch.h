#pragma once
// The drawing of the combined footing: an elevation of both columns on the
// RC footing and the PC layer, a plan of both outlines with the columns, and
// a section along the footing with its bars, with the labels whose texts
// follow the inputs and the design.
class QLabel;
class QWidget;
class SketchCanvas;

// How the drawing shows the footing's end at column 1.
enum class SketchLayout {
    Edge,      // flush with column 1's outer face (a1 = 0)
    Overhang,  // projecting beyond it
};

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
    // Values a completed design writes into the drawing.
    QLabel* rcWidth;            // Label92, plan, shown only with a design
    QLabel* pcWidth;            // Label93, plan, shown only with a design
    QLabel* rcLength;           // Label60, plan, shown only with a design
    QLabel* pcLength;           // Label61, plan, shown only with a design
    QLabel* transverseBars;     // Label37, section
    QLabel* topBars;            // Label56, section
    QLabel* overhang1;          // Label67, a1
    QLabel* halfDepth1;         // Label30, d/2 from column 1's inner face
    QLabel* halfDepth2;         // Label32, d/2 from column 2's inner face
    QLabel* overhang2;          // Label68, a2
    QLabel* beam1Bars;          // Label31
    QLabel* bottomBars;         // Label63
    QLabel* beam2Bars;          // Label29
    QLabel* beam1Width;         // Label59, shown only with a design
    QLabel* beam2Width;         // Label62, shown only with a design
};

// Builds the drawing on the right of the screen, in the overhang layout.
CombinedFootingSketch build_combined_footing_sketch(QWidget* screen);

// Shows the footing's end at column 1 flush with the column's outer face
// (edge) or projecting beyond it (overhang).
void show_sketch_layout(const CombinedFootingSketch& sketch, SketchLayout layout);
