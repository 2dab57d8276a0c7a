// Writes each worked example's drawing as a PNG at 150 dpi, as on an A4 page, into the
// folder given, as a person sees it on the sheet's last page (with
// "variants" after the folder: the runs away from the examples).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "drawing_qt/paint_drawing.h"
#include "worked_examples.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const int dpm = static_cast<int>(150 / 0.0254);
    // "variants" as the second argument draws the runs away from the examples.
    const bool variants = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("variants");
    for (const auto& [name, drawing] :
         variants ? footing::test::variant_drawings() : footing::test::example_drawings()) {
        QImage image(1240, 1754, QImage::Format_RGB32);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        image.fill(Qt::white);
        QPainter painter(&image);
        const double margin = 15 / 25.4 * 150;
        footing::paint_drawing(painter, drawing, QRectF(margin, margin, 1240 - 2 * margin, 1754 - 2 * margin));
        painter.end();
        // Cropped to what was painted, with a 5 mm white border.
        int x0 = image.width(), y0 = image.height(), x1 = 0, y1 = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (x1 >= x0) image = image.copy(QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-30, -30, 30, 30));
        image.save(folder + "/" + QString::fromStdString(name) + ".png");
    }
    return 0;
}
