#pragma once
// Paints a footing drawing with QPainter in vectors (PDF sheet, print, PNG):
// fitted to `page` at the largest usual scale that holds it, with a scale bar
// and the scale stated ("scale 1:50") under the drawing.
#include <QPainter>
#include <QRectF>

#include "drawing/drawing.h"

namespace footing {

// The scale 1:n paint_drawing uses for `drawing` on `page` of a device with
// `dots_per_inch` logical units per inch; 0 for an empty drawing.
int fitted_scale(const Drawing& drawing, QRectF page, double dots_per_inch);

// Nothing is painted for an empty drawing.
void paint_drawing(QPainter& painter, const Drawing& drawing, QRectF page);

}  // namespace footing
