#pragma once
// A screen's sketch for the calculation sheet: the part of the screen that
// holds the sketch canvas and the value labels placed over it, drawn live
// (so it always shows the last design) and in vectors; on a printer, where
// Qt would rasterise widgets at the printer's full resolution, as an image
// of about 400 dpi.
#include <QRect>

#include "sheet_pdf/sheet_pdf.h"

class QImage;
class QWidget;

// `region` of `widget`, in the widget's coordinates, with every child over it.
SheetSketch widget_sketch(QWidget* widget, const QRect& region);

// The sketch as a white picture `scale` times its own size, for the screen.
QImage sketch_image(const SheetSketch& sketch, qreal scale);
