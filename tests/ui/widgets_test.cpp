// The shared pieces of the design screens: the bar box, the sketch canvas
// and the output reset.
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ui/screen/bar_box.h"
#include "ui/screen/output_reset.h"
#include "ui/sketches/sketch_canvas.h"
#include "test_support.h"

namespace {

// A window holding a bar box and another box the focus can move to.
struct BarBoxHost {
    QWidget window;
    // The box and the other line edit are created bare and reparented to `window` when the
    // constructor adds them to its layout, so the window deletes them; `box` is declared before
    // the two spies, which need it already built.
    BarBox* box = new BarBox(QStringLiteral("bar diameter"));
    QLineEdit* other = new QLineEdit;
    // Each `picked` emission is kept with its arguments; pickedPositions reads the first argument
    // of each as the position picked.
    QSignalSpy picks{box, &BarBox::picked};
    // Records the plain combo-box activation, which the typing test requires even when no pick is
    // reported, so that a missing pick proves the box filtered the edit.
    QSignalSpy activations{box, &QComboBox::activated};

    BarBoxHost() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        // Shown and activated so that a test can wait for an active window before it gives focus
        // and sends keys.
        window.show();
        window.activateWindow();
    }

    // Lists the first argument of each recorded pick in emission order; for example, two Down keys
    // on the closed box give {0, 1}.
    QList<int> pickedPositions() const {
        QList<int> positions;
        for (const QList<QVariant>& args : picks) positions << args.at(0).toInt();
        return positions;
    }
};

void wheelDown(BarBox* box) {
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    // An angle delta of -120 is one standard wheel notch turned down; the pixel delta is empty and
    // the direction is not inverted.
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so any pick it causes is already in the spy when the
    // caller compares.
    QApplication::sendEvent(box, &wheel);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Counts paints and returns false, so every event still reaches the widget and it paints
    // normally.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A grey level below 100 counts as dark, so black strokes pass and the white background does not.
bool isDark(const QImage& image, QPoint pixel) { return qGray(image.pixel(pixel)) < 100; }

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void barBoxStartsOnItsCaptionWithTheCatalogue();
    void typingAnEntryIsNoPick_data();
    void typingAnEntryIsNoPick();
    void userPicksReportTheirPosition_data();
    void userPicksReportTheirPosition();
    void shownTextIsNoPickAndArrowsStepOnFromIt();
    void namedPrimitiveIsFoundAndItsVisibilityRepaints();
    void primitivesLandOnThePixelsTheirTwipsName();
    void outputResetWritesCaptionsAndNamesMissingLabels();
};

void WidgetsTest::barBoxStartsOnItsCaptionWithTheCatalogue() {
    // The box is editable, inserts nothing the user types, and starts with no current index (-1)
    // while it shows the caption in place of an entry.
    BarBox box(QStringLiteral("bar diameter"));
    QVERIFY(box.isEditable());
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    QCOMPARE(entries, QStringList({" 12 mm", " 16 mm", " 18 mm", " 22 mm", " 25 mm", " 28 mm"}));
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentText(), QStringLiteral("bar diameter"));

    // This constructor takes the entries as given and a separate shown text: the entries stay bare
    // digits and " mm" is what the box shows.
    BarBox digits({"12", "16", "18", "22", "25", "28"}, QStringLiteral(" mm"));
    QCOMPARE(digits.itemText(5), QStringLiteral("28"));
    QCOMPARE(digits.currentText(), QStringLiteral(" mm"));
}

enum class Target { Box, ItsLineEdit };
enum class Finish { Return, Enter, FocusLeaves };

void WidgetsTest::typingAnEntryIsNoPick_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<Finish>("finish");
    QTest::newRow("box, Return") << Target::Box << Finish::Return;
    QTest::newRow("box, Enter") << Target::Box << Finish::Enter;
    QTest::newRow("box, focus leaves") << Target::Box << Finish::FocusLeaves;
    QTest::newRow("line edit, Return") << Target::ItsLineEdit << Finish::Return;
    QTest::newRow("line edit, focus leaves") << Target::ItsLineEdit << Finish::FocusLeaves;
}

void WidgetsTest::typingAnEntryIsNoPick() {
    QFETCH(Target, target);
    QFETCH(Finish, finish);
    BarBoxHost host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.box->setFocus();
    QVERIFY(host.box->hasFocus());
    // Keys sent to the editable box itself reach its line edit, so both targets must end with the
    // same typed text.
    QWidget* typedInto = target == Target::Box ? static_cast<QWidget*>(host.box) : host.box->lineEdit();

    // Kept so that the last check can prove the typed text was dropped again.
    const QString shown = host.box->currentText();
    // Clears the caption first, so that the keystrokes make exactly " 16 mm" rather than adding to
    // it.
    host.box->lineEdit()->clear();
    QTest::keyClicks(typedInto, QStringLiteral(" 16 mm"));
    QCOMPARE(host.box->currentText(), QStringLiteral(" 16 mm"));
    switch (finish) {
    case Finish::Return: QTest::keyClick(typedInto, Qt::Key_Return); break;
    case Finish::Enter: QTest::keyClick(typedInto, Qt::Key_Enter); break;
    case Finish::FocusLeaves:
        host.other->setFocus();
        QVERIFY(host.other->hasFocus());
        break;
    }

    QVERIFY2(!host.activations.isEmpty(), "the combo box no longer reports this edit as activated");
    QCOMPARE(host.picks.count(), 0);
    // Typed text never stands: the box shows what it showed before.
    QCOMPARE(host.box->currentText(), shown);
}

enum class PickWay { PopupClick, PopupKeys, ArrowKeys, Wheel };

void WidgetsTest::userPicksReportTheirPosition_data() {
    QTest::addColumn<PickWay>("way");
    QTest::addColumn<QList<int>>("positions");
    // Row 3 is 22 mm. Opening on 18 mm (row 2) and pressing Up lands on row 1. From no current
    // index, Down steps to 0 and then 1. One wheel notch down from no index picks 0.
    QTest::newRow("click on 22 mm in the list") << PickWay::PopupClick << QList<int>{3};
    QTest::newRow("Up, Return in the list opened on 18 mm") << PickWay::PopupKeys << QList<int>{1};
    QTest::newRow("Down twice on the closed box") << PickWay::ArrowKeys << QList<int>{0, 1};
    QTest::newRow("wheel down") << PickWay::Wheel << QList<int>{0};
}

void WidgetsTest::userPicksReportTheirPosition() {
    QFETCH(PickWay, way);
    QFETCH(QList<int>, positions);
    BarBoxHost host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.box->setFocus();

    switch (way) {
    case PickWay::PopupClick: pickFromPopup(host.box, 3); break;
    case PickWay::PopupKeys:
        // Makes 18 mm the shown entry, so that the list opens on row 2.
        host.box->setShownText(QStringLiteral(" 18 mm"));
        host.box->showPopup();
        // The popup appears asynchronously; QTRY_VERIFY keeps polling until it is visible.
        QTRY_VERIFY(host.box->view()->isVisible());
        QTest::keyClick(host.box->view(), Qt::Key_Up);
        QTest::keyClick(host.box->view(), Qt::Key_Return);
        break;
    case PickWay::ArrowKeys:
        QTest::keyClick(host.box, Qt::Key_Down);
        QTest::keyClick(host.box, Qt::Key_Down);
        break;
    case PickWay::Wheel: wheelDown(host.box); break;
    }

    QCOMPARE(host.pickedPositions(), positions);
    // After any pick the box shows the text of the last entry picked.
    QCOMPARE(host.box->currentText(), host.box->itemText(positions.last()));
    // Leaving the box after a pick is no second pick.
    host.other->setFocus();
    QCOMPARE(host.picks.count(), positions.count());
}

// setShownText changes what the box shows without reporting a pick, and the keyboard steps on from
// the shown entry: after " 12 mm" (row 0), Down picks row 1, not row 4.
void WidgetsTest::shownTextIsNoPickAndArrowsStepOnFromIt() {
    BarBoxHost host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.box->setFocus();
    pickFromPopup(host.box, 3);
    QCOMPARE(host.pickedPositions(), QList<int>{3});

    // What a design run writes, then the user clicks elsewhere.
    host.box->setShownText(QStringLiteral(" 12 mm"));
    QCOMPARE(host.box->currentText(), QStringLiteral(" 12 mm"));
    host.other->setFocus();
    QVERIFY(host.other->hasFocus());
    QCOMPARE(host.picks.count(), 1);

    host.box->setFocus();
    QTest::keyClick(host.box, Qt::Key_Down);
    QCOMPARE(host.pickedPositions(), (QList<int>{3, 1}));

    host.box->setShownText(QStringLiteral("bar diameter"));
    // Setting the caption as the shown text clears the current index back to -1.
    QCOMPARE(host.box->currentIndex(), -1);
    QCOMPARE(host.box->currentText(), QStringLiteral("bar diameter"));
    host.other->setFocus();
    QCOMPARE(host.picks.count(), 2);
}

void WidgetsTest::namedPrimitiveIsFoundAndItsVisibilityRepaints() {
    SketchCanvas canvas;
    canvas.resize(120, 80);
    canvas.setAutoFillBackground(true);
    canvas.setPalette(Qt::white);
    // The square and the circle share the same bounds. At the 15 twips per pixel the next test's
    // probes bear out, 300 twips is pixel 20 and 600 twips is 40 pixels, so both span pixels 20 to
    // 59.
    canvas.rect(300, 300, 600, 600, {.width = 2}).named("Shape1");
    canvas.ellipse(300, 300, 600, 600, {.width = 2}).named("Shape28")->hide();
    canvas.line(0, 1050, 1800, 1050);

    QObject* circle = canvas.findChild<QObject*>("Shape28");
    QVERIFY(circle);
    QCOMPARE(circle->property("visible"), QVariant(false));
    QVERIFY(canvas.findChild<QObject*>("Shape1")->property("visible").toBool());

    // The circle's left point lies inside the square; the square's corner
    // is outside the circle.
    const QPoint circleLeft(21, 40);
    // Inside the square's 2 px stroke and clear of the circle.
    const QPoint squareCorner(21, 21);
    // Hides the square through its property, so that with the circle still hidden the circle's
    // left point must show background.
    canvas.findChild<QObject*>("Shape1")->setProperty("visible", false);
    QVERIFY(!isDark(canvas.grab().toImage(), circleLeft));

    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    // Installed only after the window is exposed, so that the count waits for the repaint that
    // showing the circle asks for.
    PaintCounter counter;
    canvas.installEventFilter(&counter);
    // The string form of the signal is used because the circle is held only as a QObject.
    QSignalSpy changes(circle, SIGNAL(visibleChanged(bool)));
    // setProperty returns true only when the property exists and the write is accepted.
    QVERIFY(circle->setProperty("visible", true));
    QCOMPARE(changes.count(), 1);
    QTRY_VERIFY(counter.paints > 0);
    const QImage shown = canvas.grab().toImage();
    QVERIFY(isDark(shown, circleLeft));
    QVERIFY(!isDark(shown, squareCorner));

    // Setting the same value again must not emit a second change.
    circle->setProperty("visible", true);
    QCOMPARE(changes.count(), 1);
}

void WidgetsTest::primitivesLandOnThePixelsTheirTwipsName() {
    SketchCanvas canvas;
    canvas.resize(100, 60);
    canvas.setAutoFillBackground(true);
    canvas.setPalette(Qt::white);
    // A 1 px box from pixel 10 to 29, filled red; a 2 px line on pixel row 40.
    canvas.rect(150, 150, 300, 300, {.fill = Qt::red});
    // A height of 600 twips puts the line on pixel row 40; its 2 px width also covers row 39,
    // while rows 38 and 41 stay white.
    canvas.line(150, 600, 1200, 600, {.colour = Qt::blue, .width = 2});
    const QImage image = canvas.grab().toImage();

    struct Probe {
        QPoint pixel;
        QColor colour;
    };
    const Probe probes[] = {
        {{10, 20}, Qt::black},  {{29, 20}, Qt::black}, {{20, 10}, Qt::black}, {{20, 29}, Qt::black},
        {{30, 20}, Qt::white},  {{9, 20}, Qt::white},  {{20, 20}, Qt::red},   {{50, 40}, Qt::blue},
        {{50, 39}, Qt::blue},   {{50, 41}, Qt::white}, {{50, 38}, Qt::white},
    };
    for (const Probe& probe : probes) {
        // Colours are compared by name, so alpha is ignored and a failure prints both hex values.
        QCOMPARE(QColor(image.pixel(probe.pixel)).name(), probe.colour.name());
    }
}

// reset_outputs writes each given caption into the label of that name, also inside the group box,
// leaves unlisted labels alone, and warns about and returns the names it cannot find.
void WidgetsTest::outputResetWritesCaptionsAndNamesMissingLabels() {
    QWidget screen;
    screen.setObjectName("Form11");
    auto* frame = new QGroupBox(&screen);
    auto* length = new QLabel("3", frame);
    length->setObjectName("Label43");
    auto* area = new QLabel("8.25", frame);
    area->setObjectName("Label19");
    auto* untouched = new QLabel("Pw =120 ton", &screen);
    untouched->setObjectName("Label31");

    // QTest::ignoreMessage makes this warning expected; the test fails if it is never emitted.
    QTest::ignoreMessage(QtWarningMsg, "reset_outputs: no label Label99 under Form11");
    const QStringList missing =
        reset_outputs(screen, {{"Label43", ""}, {"Label19", "As"}, {"Label99", "bars/m"}});

    QCOMPARE(length->text(), QString());
    QCOMPARE(area->text(), QStringLiteral("As"));
    QCOMPARE(untouched->text(), QStringLiteral("Pw =120 ton"));
    QCOMPARE(missing, QStringList{"Label99"});
}

// QTEST_MAIN builds the application object that widgets need, then runs each private slot as a
// test.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
