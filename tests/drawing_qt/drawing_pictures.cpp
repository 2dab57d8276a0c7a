// Writes each worked example's drawing as an A4 PNG at 150 dpi into the
// folder given, as a person sees it on the sheet's last page.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "drawing_qt/paint_drawing.h"
#include "worked_examples.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const int dpm = static_cast<int>(150 / 0.0254);
    for (const auto& [name, drawing] : footing::test::example_drawings()) {
        QImage image(1240, 1754, QImage::Format_RGB32);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        image.fill(Qt::white);
        QPainter painter(&image);
        const double margin = 15 / 25.4 * 150;
        footing::paint_drawing(painter, drawing, QRectF(margin, margin, 1240 - 2 * margin, 1754 - 2 * margin));
        painter.end();
        image.save(folder + "/" + QString::fromStdString(name) + ".png");
    }
    return 0;
}
