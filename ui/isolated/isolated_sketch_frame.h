#pragma once
// What the axial and moment sketches share: the canvas over the right part
// of the screen, the colours of its concrete, column and dimensions, labels
// placed in canvas twips, the view captions, the ground line, the plan's
// width dimensions and the labels of the thicknesses and plan sides.
#include <QColor>
#include <QString>

#include "ui/isolated/isolated_screen_parts.h"
#include "ui/sketches/sketch_canvas.h"

class QLabel;
class QWidget;

namespace isolated_sketch {

// Where the canvas stands on the screen (twips).
inline constexpr int kCanvasLeft = 6160;
inline constexpr int kCanvasTop = 120;

inline const QColor kConcreteRC(255, 192, 128);  // light orange
inline const QColor kConcretePC(210, 210, 210);
inline const QColor kColumn(170, 170, 170);
inline const QColor kDimension(0, 0, 160);

// The canvas named "Sketch" over the right part of the window; the drawing
// on it is in twips relative to its top-left corner.
SketchCanvas* make_canvas(QWidget* screen);

// Label over the canvas, placed in canvas twips.
QLabel* label(QWidget* screen, const QString& name, const QString& caption, int x, int y, int width);

// A view's bold caption ("sec. elevation", "plan") at its top left.
void caption(SketchCanvas& c, int y, const QString& text);

// The ground line with soil hatching on both sides of the column, which
// leaves the hatching out between gapLeft and gapRight.
void ground(SketchCanvas& c, int gapLeft, int gapRight);

// The plan's widths: the RC width at the right between its top and bottom
// edges, the PC width at the left between its own.
void plan_widths(SketchCanvas& c, int rcTop, int rcBottom, int pcTop, int pcBottom);

// "G.S" over the ground line and "F.L" at the founding level `flY`.
void level_labels(QWidget* screen, int flX, int flY);

// The thickness labels at the right of the elevation, the PC length under
// it (at pcLengthY), the RC length under the plan (rcLengthY) and the plan's
// widths beside it (widthsY).
void side_labels(QWidget* screen, IsolatedSketchLabels& labels, int pcLengthY, int rcLengthY, int widthsY);

}  // namespace isolated_sketch
