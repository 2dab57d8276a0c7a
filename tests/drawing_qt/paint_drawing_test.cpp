// The QPainter renderer: each worked example fills its page at a usual scale
// with nothing painted outside the page, and an empty drawing paints nothing.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "drawing_qt/paint_drawing.h"
#include "worked_examples.h"

namespace footing {
namespace {

QImage page_image() {
    QImage image(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
    const int dpm = static_cast<int>(150 / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    return image;
}

// The box of every pixel that is not white.
QRect inked(const QImage& image) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

TEST(PaintDrawing, EachExampleIsPaintedInsideItsPageAtItsNominalScale) {
    const QRect page(89, 89, 1240 - 178, 1754 - 178);  // 15 mm margins
    for (const auto& [name, drawing] : test::example_drawings()) {
        QImage image = page_image();
        QPainter painter(&image);
        paint_drawing(painter, drawing, page);
        painter.end();
        const QRect ink = inked(image);
        ASSERT_FALSE(ink.isNull()) << name;
        EXPECT_TRUE(page.contains(ink)) << name;
        // The builder sized texts for this scale, and the A4 page holds it.
        EXPECT_EQ(fitted_scale(drawing, page, 150), drawing.scale) << name;
    }
}

TEST(PaintDrawing, ASmallerPageTakesTheNextUsualScale) {
    const Drawing d = test::example_drawings()[0].drawing;
    EXPECT_GT(fitted_scale(d, QRectF(0, 0, 300, 300), 150), d.scale);
}

TEST(PaintDrawing, AnEmptyDrawingPaintsNothing) {
    QImage image = page_image();
    QPainter painter(&image);
    paint_drawing(painter, Drawing{}, QRectF(0, 0, 1240, 1754));
    painter.end();
    EXPECT_TRUE(inked(image).isNull());
    EXPECT_EQ(fitted_scale(Drawing{}, QRectF(0, 0, 100, 100), 96), 0);
}

}  // namespace
}  // namespace footing

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
