// The program's icon on every window: each screen built through the
// navigator carries the icon rendered from desktop/icon.svg at every size
// installed for the desktop, and it is the drawing, not an empty picture.
#include <QApplication>
#include <QIcon>
#include <QtTest>

#include "ui/shell/app_style.h"
#include "ui/shell/navigator.h"

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowShowsTheProgramsIcon() {
        apply_app_style(*qApp);
        Navigator navigator;
        for (const char* name : {"Form6", "Form1", "Form11", "Form12", "Form13", "Form14", "Form90", "Form21",
                                 "Form22", "Form23", "Form24", "Form91"}) {
            const QIcon icon = navigator.screenNamed(name)->windowIcon();
            const QList<QSize> sizes = icon.availableSizes();
            for (int side : {48, 128, 256}) QVERIFY2(sizes.contains(QSize(side, side)), name);
        }
        // The load arrow is red above the column's centre; the corners
        // outside the rounded plate stay transparent.
        const QImage image = QApplication::windowIcon().pixmap(QSize(128, 128)).toImage();
        QCOMPARE(image.size(), QSize(128, 128));
        const QColor arrow = image.pixelColor(64, 14);
        QVERIFY2(arrow.red() > 150 && arrow.green() < 90 && arrow.blue() < 90, qPrintable(arrow.name()));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
