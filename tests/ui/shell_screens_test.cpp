// What every screen looks like to a user before any design: window kinds and
// sizes, centring, the common buttons of the design screens, the menu's
// areas and the about texts.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "ui/shell/navigation_table.h"
#include "ui/shell/navigator.h"

class ShellScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Sizes are given in twips, at 15 twips per pixel: Form6 is 9855 × 7065 twips, which is 657 ×
    // 471 pixels. Because the minimum size equals the maximum size, the window cannot be resized.
    void windowsHaveTheirSizeKindAndColour() {
        struct Case {
            const char* screen;
            int widthTwips, heightTwips;
        };
        const Case cases[] = {{"Form6", 9855, 7065},  {"Form11", 10665, 8415}, {"Form12", 10665, 8415},
                              {"Form13", 10665, 8415}, {"Form14", 13800, 7560}, {"Form90", 13005, 8400},
                              {"Form21", 9225, 6315},  {"Form22", 9225, 6960},  {"Form23", 9225, 6960},
                              {"Form24", 9195, 7020},  {"Form91", 8730, 5670},  {"Form1", 10980, 7335}};
        Navigator navigator;
        for (const Case& c : cases) {
            QWidget* screen = navigator.screenNamed(c.screen);
            // Every size listed divides by 15 exactly; qRound only turns the double back into an
            // int.
            const QSize size(qRound(c.widthTwips / 15.0), qRound(c.heightTwips / 15.0));
            QCOMPARE(screen->minimumSize(), size);
            QCOMPARE(screen->maximumSize(), size);
            QVERIFY2(screen->isWindow(), c.screen);
            const Qt::WindowFlags flags = screen->windowFlags();
            // No screen may offer a minimize or maximize button.
            QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), c.screen);
            if (QByteArray(c.screen) == "Form1") {
                QVERIFY(flags & Qt::FramelessWindowHint);
                // WindowType_Mask keeps only the window-type bits and drops the hints, so the
                // picture screen must be exactly a Tool window.
                QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
            } else {
                QVERIFY2(flags & Qt::WindowCloseButtonHint, c.screen);
                QVERIFY2(screen->autoFillBackground(), c.screen);
                // autoFillBackground is needed for the palette's white Window colour to be
                // painted.
                QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::white));
            }
        }
    }

    void firstShowingCentresTheWindow() {
        Navigator navigator;
        // availableGeometry leaves out areas such as taskbars, so the centre is taken from the
        // usable area.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QString& name : screen_names()) {
            // All twelve screens are shown on one navigator, and each is checked right after its
            // first showing.
            navigator.showScreen(name);
            QWidget* screen = navigator.existingScreen(name);
            // Before the first showing the frame is not known yet: within a few pixels.
            const QPoint offset = screen->frameGeometry().center() - available.center();
            QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3, qPrintable(name));
        }
    }

    void designScreensCarryTheCommonButtons() {
        struct Button {
            const char* name;
            const char* caption;
            QRect placeTwips;
        };
        // Holds a screen's three common buttons, and whether its exit button must carry the Arabic
        // tooltip.
        struct Case {
            const char* screen;
            Button exit, about, back;
            bool exitToolTip;
        };
        // The back widths differ by screen: Form11's back is 975 twips wide, while Form12's and
        // Form13's are 1095.
        const Case cases[] = {
            {"Form11", {"Command2", "exit", {9180, 7800, 1095, 495}}, {"Command3", "about the programe", {6540, 7800, 1575, 495}},
             {"Command4", "back", {8160, 7800, 975, 495}}, true},
            {"Form12", {"Command2", "exit", {9300, 7800, 1095, 495}}, {"Command3", "about the programe", {6540, 7800, 1575, 495}},
             {"Command4", "back", {8160, 7800, 1095, 495}}, true},
            {"Form13", {"Command2", "exit", {9300, 7800, 1095, 495}}, {"Command3", "about the programe", {6540, 7800, 1575, 495}},
             {"Command4", "back", {8160, 7800, 1095, 495}}, true},
            {"Form14", {"Command1", "EXIT", {9240, 6840, 550, 615}}, {"Command3", "about the programe", {6960, 6840, 1500, 615}},
             {"Command4", "back", {8542, 6840, 615, 615}}, false},
            {"Form90", {"Command1", "EXIT", {12240, 7650, 675, 690}}, {"Command3", "about the programe", {10657, 7650, 1500, 690}},
             {"Command4", "back", {9840, 7650, 735, 690}}, false},
        };
        // The exact text the exit buttons of Form11 to Form13 carry; it is compared whole.
        const QString arabicToolTip = QString::fromUtf8("إضغط للخروج ولا تحرمنا من صالح الدعاء");
        Navigator navigator;
        for (const Case& c : cases) {
            QWidget* screen = navigator.screenNamed(c.screen);
            for (const Button& b : {c.exit, c.about, c.back}) {
                auto* button = screen->findChild<QPushButton*>(b.name);
                QVERIFY2(button, qPrintable(QString("%1.%2").arg(c.screen, b.name)));
                QCOMPARE(button->text(), QString::fromLatin1(b.caption));
                // Worked example: Form11's exit at (9180, 7800) twips with size 1095 × 495 should
                // sit at (612, 520) pixels with size 73 × 33, give or take one pixel each way.
                const QRect t = b.placeTwips;
                // Within a pixel of the place in twips.
                QVERIFY2(qAbs(button->x() - t.x() / 15.0) <= 1 && qAbs(button->y() - t.y() / 15.0) <= 1 &&
                             qAbs(button->width() - t.width() / 15.0) <= 1 &&
                             qAbs(button->height() - t.height() / 15.0) <= 1,
                         qPrintable(QString("%1.%2").arg(c.screen, b.name)));
                // Nothing cut off: the caption fits its button.
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                         qPrintable(QString("%1.%2").arg(c.screen, b.name)));
            }
            // Only screens with exitToolTip set carry the Arabic text; the others must have no
            // tooltip at all.
            QCOMPARE(screen->findChild<QPushButton*>(c.exit.name)->toolTip(),
                     c.exitToolTip ? arabicToolTip : QString());
            QCOMPARE(screen->findChild<QPushButton*>(c.about.name)->cursor().shape(), Qt::WhatsThisCursor);
            QVERIFY(screen->findChild<QPushButton*>(c.about.name)->toolTip().isEmpty());
            QVERIFY(screen->findChild<QPushButton*>(c.back.name)->toolTip().isEmpty());
        }
    }

    // The menu's design areas are labels that work as click targets. Their tooltips are compared
    // exactly, including the double space in Label1 and the spaces around Label10's text.
    void menuAreasShowTheirToolTips() {
        struct Case {
            const char* control;
            QString toolTip;
        };
        const Case cases[] = {
            {"Label3", "design of isolated footing due to normal force to achive uniform stress"},
            {"Label2", "design of isolated footing due to normal force and moment to achive uniform stress"},
            {"Label1", "design of isolated footing due to normal force and moment  to achive non uniform stress"},
            {"Label9", "design of strap footing"},
            {"Label10", " design of combined footing "},
        };
        Navigator navigator;
        QWidget* menu = navigator.screenNamed("Form6");
        for (const Case& c : cases) {
            auto* area = menu->findChild<QLabel*>(c.control);
            QVERIFY2(area, c.control);
            QCOMPARE(area->toolTip(), c.toolTip);
        }
        // This geometry is given directly in pixels, not twips.
        QCOMPARE(menu->findChild<QPushButton*>("Command1")->geometry(), QRect(8, 424, 105, 33));
        QVERIFY(menu->findChild<QPushButton*>("Command1")->isDefault());
        // Label38 and Label39 only need to show some text; their content is not checked.
        QVERIFY(!menu->findChild<QLabel*>("Label38")->text().isEmpty());
        QVERIFY(!menu->findChild<QLabel*>("Label39")->text().isEmpty());
        // The leading space of this tooltip is part of the expected text.
        QCOMPARE(navigator.screenNamed("Form1")->findChild<QLabel*>("Image1")->toolTip(), QStringLiteral(" click to start"));
        QCOMPARE(navigator.screenNamed("Form21")->findChild<QPushButton*>("Command1")->toolTip(),
                 QStringLiteral("back to main form"));
    }

    void aboutScreensShowTheirTexts() {
        const QString loadHint =
            "the load entered to the programe should be total working load at foundation level ";
        const QString loadFormula = "total working load = number of floors * reaction of one floor (working) * 1.10";
        struct Case {
            const char* screen;
            QStringList texts;
        };
        const Case cases[] = {
            {"Form21",
             {"this is my small programe to design sections according to the egyptian code", "1- design of R-section",
              "2- design of T-section", "3- design of L-section"}},
            {"Form22",
             {"this is my small programe to design isolated footings under (m,n..uniform stress) according to the "
              "egyptian code",
              loadHint, loadFormula}},
            {"Form23",
             {"this is my small programe to design isolated footings under (m,n..non uniform stress) according to the "
              "egyptian code",
              loadHint, loadFormula}},
            {"Form24", {"this is my small programe to design strap footings according to the egyptian code", loadHint, loadFormula}},
            {"Form91",
             {"this is my small programe to design combined footings according to the egyptian code", loadHint, loadFormula}},
        };
        Navigator navigator;
        for (const Case& c : cases) {
            QWidget* screen = navigator.screenNamed(c.screen);
            QCOMPARE(screen->windowTitle(), QStringLiteral("about the programe"));
            // Label1 to Label4 are checked. Any label past the number of texts must not exist:
            // Form22 has three texts, so its Label4 must be absent, while Form21 has all four.
            for (int i = 0; i < 4; ++i) {
                auto* label = screen->findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
                if (i >= c.texts.size()) {
                    QVERIFY2(!label, c.screen);
                    continue;
                }
                QVERIFY2(label, c.screen);
                QCOMPARE(label->text(), c.texts[i]);
                // Plain text, so characters that look like markup are shown as typed.
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY(label->font().bold());
                QCOMPARE(label->font().pointSizeF(), 12.0);
                // Wrapped text stays clear of the back button.
                const QRect button = screen->findChild<QPushButton*>("Command1")->geometry();
                // Wrapping grows the label's height, so this check catches text running into the
                // back button.
                QVERIFY2(!label->geometry().intersects(button), c.screen);
                // The label's bottom edge must stay inside the window's height.
                QVERIFY2(label->geometry().bottom() < screen->height(), c.screen);
            }
        }
    }
};

// QTEST_MAIN creates the application object, then runs every private slot in order.
QTEST_MAIN(ShellScreensTest)
#include "shell_screens_test.moc"
