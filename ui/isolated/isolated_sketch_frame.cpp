/*
 * Drawing helpers shared by the axial and moment sketches. make_canvas puts the canvas at
 * kCanvasLeft, kCanvasTop; label turns canvas twips into screen twips by adding that origin, so
 * labels line up with strokes drawn on the canvas. The caption, ground and plan_widths helpers
 * draw onto a given canvas, while level_labels and side_labels place labels on the screen, the
 * latter filling the IsolatedSketchLabels the screen updates afterwards.
 */
#include "ui/isolated/isolated_sketch_frame.h"

#include <QFont>
#include <QLabel>

#include "ui/screen/form_controls.h"
#include "ui/screen/twips.h"

namespace isolated_sketch {
namespace {

// The canvas is 4280 by 5640 twips, so its right edge falls at 6160 + 4280 = 10440 screen twips.
constexpr int kWidth = 4280;
constexpr int kHeight = 5640;

// One dark-blue pen shared by every extension line and arrow of plan_widths.
const Ink kDimensionInk{kDimension, 1};

}  // namespace

SketchCanvas* make_canvas(QWidget* screen) {
    auto* canvas = new SketchCanvas(screen);
    canvas->setObjectName(QStringLiteral("Sketch"));
    canvas->setGeometry(twipsRect(kCanvasLeft, kCanvasTop, kWidth, kHeight));
    return canvas;
}

QLabel* label(QWidget* screen, const QString& name, const QString& caption, int x, int y, int width) {
    // A label at canvas 200,790 lands at screen twips 6360,910.
    return make_sketch_label(screen, name, caption, kCanvasLeft + x, kCanvasTop + y, width);
}

void caption(SketchCanvas& c, int y, const QString& text) {
    QFont font;
    font.setBold(true);
    c.text(120, y, text, font);
}

void ground(SketchCanvas& c, int gapLeft, int gapRight) {
    // The ground line runs at canvas y 1050 from x 200 to 4080.
    c.line(200, 1050, 4080, 1050, Ink{Qt::black, 1.5});
    // Ticks start at 260 and step by 160, so the last one below 4080 is 3940; each slants 90 twips
    // left and down, and any tick with x from gapLeft to gapRight inclusive is skipped.
    for (int x = 260; x < 4080; x += 160)
        if (x < gapLeft || x > gapRight) c.line(x, 1050, x - 90, 1140, Ink{Qt::darkGray, 1});
}

void plan_widths(SketchCanvas& c, int rcTop, int rcBottom, int pcTop, int pcBottom) {
    // RC width on the right: extension lines from 3370 to 3880 at both edges, with the double
    // arrow at x 3800 between them.
    c.line(3370, rcTop, 3880, rcTop, kDimensionInk);
    c.line(3370, rcBottom, 3880, rcBottom, kDimensionInk);
    c.arrow(3800, rcTop, 3800, rcBottom, kDimensionInk, SketchCanvas::Heads::AtBothEnds);
    // PC width on the left, with its arrow at x 400.
    c.line(300, pcTop, 610, pcTop, kDimensionInk);
    c.line(300, pcBottom, 610, pcBottom, kDimensionInk);
    c.arrow(400, pcTop, 400, pcBottom, kDimensionInk, SketchCanvas::Heads::AtBothEnds);
}

void level_labels(QWidget* screen, int flX, int flY) {
    QLabel* gs = label(screen, QStringLiteral("Label41"), QStringLiteral("G.S"), 200, 790, 500);
    QLabel* fl = label(screen, QStringLiteral("Label40"), QStringLiteral("F.L"), flX, flY, 500);
    gs->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Only the y values of the lengths and widths vary per sketch; B1 at x 0 sits beside the PC arrow
// at 400, and B at 3830 beside the RC arrow at 3800.
void side_labels(QWidget* screen, IsolatedSketchLabels& labels, int pcLengthY, int rcLengthY, int widthsY) {
    labels.pcThickness = label(screen, QStringLiteral("Label23"), QStringLiteral("t1"), 3770, 2340, 510);
    labels.rcThickness = label(screen, QStringLiteral("Label24"), QStringLiteral("t"), 3470, 2020, 560);
    labels.pcLength = label(screen, QStringLiteral("Label28"), QStringLiteral("L1"), 1690, pcLengthY, 900);
    labels.rcLength = label(screen, QStringLiteral("Label27"), QStringLiteral("L"), 1690, rcLengthY, 900);
    labels.pcWidth = label(screen, QStringLiteral("Label25"), QStringLiteral("B1"), 0, widthsY, 390);
    labels.rcWidth = label(screen, QStringLiteral("Label26"), QStringLiteral("B"), 3830, widthsY, 450);
}

}  // namespace isolated_sketch
