#pragma once
// The sketch of an isolated footing under a load and a moment: an elevation
// of the column with its load and moment on the RC footing and the PC
// blinding, the soil stress under them, and a plan of both outlines with the
// column, with the labels whose texts follow the design.
class QLabel;
class QWidget;
class SketchCanvas;

enum class MomentFootingKind {
    UniformStress,     // Form12: footing centred on the resultant, column off centre
    NonUniformStress,  // Form13: footing centred under the column, linear stress
};

struct MomentFootingSketch {
    SketchCanvas* canvas;
    QLabel* load;             // Label31
    QLabel* moment;           // Label54
    QLabel* pcThickness;      // Label23
    QLabel* rcThickness;      // Label24
    QLabel* pcLength;         // Label28
    QLabel* rcLength;         // Label27
    QLabel* pcWidth;          // Label25
    QLabel* rcWidth;          // Label26
    QLabel* projectionLeft;   // Label51
    QLabel* projectionRight;  // Label50
    QLabel* columnAlongL;     // Label30
    QLabel* columnAlongB;     // Label29
};

// Builds the sketch on the right of the screen; the column is drawn as
// `Shape1` (rectangle) and `Shape29` (circle, hidden), the moment symbol is
// the circle `Shape28`, the uniform stress bar `Shape30`.
MomentFootingSketch build_moment_footing_sketch(QWidget* screen, MomentFootingKind kind);
