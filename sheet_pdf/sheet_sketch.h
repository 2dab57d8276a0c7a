#pragma once
// The screen's sketch handed to a sheet renderer; the PDF writer and its
// typesetter both take it, so it lives apart from either.
#include <QSizeF>
#include <functional>

class QPainter;

// The screen's sketch as a drawing: `paint` draws it into the rectangle
// (0, 0, size) in its own units (e.g. the canvas's logical pixels); the sheet
// scales it to fit, in vectors. Fonts are resolved for the painter's device,
// so draw text in pixel-sized fonts, or render widgets with QWidget::render,
// which keeps their on-screen font sizes. An empty sketch leaves the figure out.
struct SheetSketch {
    QSizeF size;
    std::function<void(QPainter& painter)> paint;

    bool isEmpty() const { return !paint || size.isEmpty(); }
};
