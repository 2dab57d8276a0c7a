#pragma once
// The sketch of the axial isolated footing: an elevation of the column on the
// RC footing and the PC blinding under the ground line, and a plan of both
// outlines with the column, with the labels whose texts follow the design.
class QLabel;
class QWidget;
class SketchCanvas;

struct AxialFootingSketch {
    SketchCanvas* canvas;
    QLabel* load;              // Label31
    QLabel* pcThickness;       // Label23
    QLabel* rcThickness;       // Label24
    QLabel* pcLength;          // Label28
    QLabel* rcLength;          // Label27
    QLabel* pcWidth;           // Label25
    QLabel* rcWidth;           // Label26
    QLabel* projectionLeft;    // Label42
    QLabel* projectionRight;   // Label50
    QLabel* columnAlongL;      // Label30
    QLabel* columnAlongB;      // Label29
};

// Builds the sketch on the right of the screen; the column is drawn as
// `Shape1` (rectangle) and `Shape28` (circle, hidden).
AxialFootingSketch build_axial_footing_sketch(QWidget* screen);
