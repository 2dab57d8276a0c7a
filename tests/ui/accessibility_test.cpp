// Every screen as a keyboard-only or screen-reader user meets it, built
// through the navigator as the program builds it: Tab walks the controls in
// reading order, no control lacks a name, an input's name carries its
// caption's unit, and an output says what it is and reports what it shows.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "test_support.h"
#include "ui/accessibility/accessibility_table.h"
#include "ui/screen/clickable_label.h"
#include "ui/screen/messages.h"
#include "ui/shell/navigator.h"
#include "ui/shell/program_exit.h"
#include "ui/sketches/sketch_canvas.h"

namespace {

const char* const kScreens[] = {"Form6",  "Form1",  "Form21", "Form22", "Form23", "Form24",
                                "Form91", "Form11", "Form12", "Form13", "Form14", "Form90"};

// A bar box's edit line is the box itself to the user.
QString control_name(const QWidget* widget) {
    // With no focused widget the walk still gets a readable entry instead of dereferencing null,
    // and tab_walk stops right after recording it.
    if (!widget) return QStringLiteral("(no focus)");
    // The parent is checked first, so the QLineEdit inside an editable combo reports the combo's
    // object name. The expected tab orders can therefore list Combo1 rather than an unnamed edit
    // line.
    if (auto* box = qobject_cast<const QComboBox*>(widget->parentWidget())) return box->objectName();
    // A widget without an object name falls back to its class name, such as QLineEdit, so an
    // unnamed stop still shows up readably in a failed comparison.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// This returns Qt's accessibility interface for the object. The helpers below use the result
// without a null check, so every widget passed in must have one.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// This reads what a screen reader would announce for the given text kind, not the widget's
// accessibleName property. A name supplied only through the accessible interface therefore counts.
QString announced(QObject* object, QAccessible::Text kind) { return accessible(object)->text(kind); }

// The screen is shown through the navigator, then fetched and activated so that focus and key
// clicks land on it. The result is null when the window never becomes active, and every caller
// turns that into a QVERIFY failure.
QWidget* shown_screen(Navigator& navigator, const char* name) {
    navigator.showScreen(QString::fromLatin1(name));
    QWidget* screen = navigator.existingScreen(QString::fromLatin1(name));
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen) ? screen : nullptr;
}

// Presses Tab from `first` until the focus comes back to it.
QStringList tab_walk(QWidget& screen, const QString& first) {
    // TabFocusReason makes the first control take focus as though it had been reached with Tab.
    screen.findChild<QWidget*>(first)->setFocus(Qt::TabFocusReason);
    QStringList walked;
    // Sixty presses bound the walk. A cycle that never returns to first ends with a marker instead
    // of looping forever.
    for (int step = 0; step < 60; ++step) {
        QWidget* focus = QApplication::focusWidget();
        const QString name = control_name(focus);
        // At step 0 the focus is first itself, so only a later return closes the cycle. The list
        // returned starts with first and never repeats it, which is the form of the expected order
        // rows.
        if (step > 0 && name == first) return walked;
        walked << name;
        // A lost focus is recorded as (no focus) before the loop breaks, so the failure shows
        // where the keyboard dropped out.
        if (!focus) break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // This entry is reached only when the steps run out or the focus is lost. The QCOMPARE then
    // fails while printing the whole path walked.
    walked << QStringLiteral("(never back at %1)").arg(first);
    return walked;
}

// The controls a user operates or reads, each with what it lacks.
QStringList nameless_controls(QWidget& screen) {
    QStringList nameless;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        // These count as controls: line edits not inside a combo, combos, every QAbstractButton
        // (check boxes and push buttons), sketch canvases and clickable labels. Plain labels are
        // left to the output check.
        const bool control = (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget())) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<SketchCanvas*>(widget) || qobject_cast<ClickableLabel*>(widget);
        // The name is trimmed first, so a name made only of spaces counts as missing.
        if (control && announced(widget, QAccessible::Name).trimmed().isEmpty()) {
            // Each entry gives the class, the object name and the parent's control_name, which is
            // enough to find the widget from the failure message alone.
            nameless << QStringLiteral("%1 %2 in %3")
                            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                 control_name(widget->parentWidget()));
        }
    }
    return nameless;
}

using LabelTexts = QHash<QLabel*, QString>;

// This snapshots every named label except clickable ones, which act as buttons. Keying by pointer
// lets texts from two moments be compared label by label.
LabelTexts named_label_texts(QWidget& screen) {
    LabelTexts texts;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty() && !qobject_cast<ClickableLabel*>(label)) texts[label] = label->text();
    }
    return texts;
}

// A label missing from before compares against an empty QString. changed only grows across calls,
// so a label counts once it has differed at any check.
void collect_changed(const LabelTexts& before, QWidget& screen, QSet<QLabel*>& changed) {
    const LabelTexts now = named_label_texts(screen);
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (before.value(it.key()) != it.value()) changed.insert(it.key());
    }
}

// The labels the program writes: those that follow a typed input and those
// a design fills. Found by watching them, not by asking the screen.
QSet<QLabel*> outputs_by_behaviour(QWidget& screen, RecordedMessages& messages) {
    // Every later comparison is against this first snapshot, not against the previous check.
    // Restoring each box afterwards therefore cannot hide an earlier change.
    const LabelTexts initial = named_label_texts(screen);
    QSet<QLabel*> changed;
    // Each box is nudged by appending 7: for example, 100 becomes 1007, and a label echoing it,
    // such as Pw = 100 ton, changes. The text is put back before the next box so the nudges never
    // pile up.
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        // Combo edit lines and hidden boxes are skipped. isVisibleTo judges visibility relative to
        // the screen, so this works on a screen that was never shown.
        if (qobject_cast<QComboBox*>(box->parentWidget()) || !box->isVisibleTo(&screen)) continue;
        const QString typed = box->text();
        box->setText(typed + QStringLiteral("7"));
        collect_changed(initial, screen, changed);
        box->setText(typed);
    }
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        // Clicking every default button runs the design on the restored inputs, which fills the
        // result labels.
        if (button->isDefault()) QTest::mouseClick(button, Qt::LeftButton);
    }
    // Any recorded message means the design stopped before writing its results. Its first prompt
    // is logged here, and the caller fails on the non-empty list.
    if (!messages.entries.isEmpty()) qWarning() << "the design stopped:" << messages.entries.first().prompt;
    // This second collection, after the design, catches the result labels that no single box
    // echoes.
    collect_changed(initial, screen, changed);
    return changed;
}

// The caption beside a box: the nearest label to its left on its row.
QLabel* caption_of(QWidget& screen, const QLineEdit& box) {
    // Both rectangles are mapped into the screen's coordinates, so a label and a box inside
    // different frames can still be compared.
    const QRect boxPlace(box.mapTo(&screen, QPoint(0, 0)), box.size());
    QLabel* nearest = nullptr;
    // Starting at -1 lets the first qualifying label win even if its right edge is at x = 0.
    int nearestRight = -1;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        // Hidden labels and labels with empty text cannot serve as captions.
        if (!label->isVisibleTo(&screen) || label->text().isEmpty()) continue;
        const QRect place(label->mapTo(&screen, QPoint(0, 0)), label->size());
        // A label is on the box's row when the box's vertical centre falls within the label's
        // height. For example, a box spanning y 100..120 has its centre at 110, which matches a
        // label spanning 104..118.
        const bool sameRow = place.top() <= boxPlace.center().y() && boxPlace.center().y() <= place.bottom();
        // The label must end left of the box, with 2 px of overlap allowed. Among such labels, the
        // one whose right edge is greatest, that is the nearest, wins.
        if (sameRow && place.right() <= boxPlace.left() + 2 && place.right() > nearestRight) {
            nearest = label;
            nearestRight = place.right();
        }
    }
    // The result is null when no label qualifies, and inputNamesCarryTheirCaptionsUnit fails on
    // that.
    return nearest;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // order lists the expected stops starting from the control that has focus on opening. Rows
    // marked circular tick Check1 before walking. The isolated screens share one tail of bar list,
    // rules box and commands.
    void tabWalksInReadingOrder_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("circular");
        QTest::addColumn<QStringList>("order");
        const QStringList isolatedEnd = {"Command1", "Combo1", "RulesBox", "Command3", "Command4", "Command2"};
        QTest::newRow("menu") << "Form6" << false
                              << QStringList{"Label3", "Label2", "Label1", "Label9", "Label10", "Command1"};
        QTest::newRow("picture") << "Form1" << false << QStringList{"Image1"};
        for (const char* about : {"Form21", "Form22", "Form23", "Form24", "Form91"})
            QTest::newRow(about) << about << false << QStringList{"Command1"};
        QTest::newRow("axial") << "Form11" << false
                               << QStringList{"Text1", "Text2", "Text3", "Check1", "Text4", "Text5", "Text6",
                                              "Text7", "Text8", "Text9"} + isolatedEnd;
        // With the circular option ticked, Text3 drops out of the walk, so the order goes from
        // Text2 straight to Check1.
        QTest::newRow("axial, circular column: no side b") << "Form11" << true
                               << QStringList{"Text1", "Text2", "Check1", "Text4", "Text5", "Text6", "Text7",
                                              "Text8", "Text9"} + isolatedEnd;
        // Form12 and Form13 share this order, in which Text10 comes second, between Text1 and
        // Text2.
        const QStringList momentOrder = QStringList{"Text1", "Text10", "Text2", "Text3", "Check1", "Text4", "Text5",
                                                    "Text6", "Text7", "Text8", "Text9"} + isolatedEnd;
        QTest::newRow("uniform stress") << "Form12" << false << momentOrder;
        QTest::newRow("non-uniform stress") << "Form13" << false << momentOrder;
        QTest::newRow("strap") << "Form14" << false
                               << QStringList{"Text1",  "Text2",    "Text3",  "Text4",  "Text5",  "Text6",
                                              "Text7",  "Text8",    "Text9",  "Text10", "Text11", "Text12",
                                              "Text13", "Text17",   "Text14", "Text15", "Text16", "Text18",
                                              "Text23", "Text24",   "Text19", "Command2", "Combo1", "Combo2",
                                              "Combo4", "Combo3",   "RulesBox", "Command3", "Command4", "Command1"};
        QTest::newRow("combined") << "Form90" << false
                                  << QStringList{"Text1",  "Text2",  "Text3",  "Text4",    "Text5",    "Text6",
                                                 "Text14", "Text11", "Text16", "Text17",   "Text18",   "Text7",
                                                 "Text9",  "Text10", "Command2", "Combo1", "Combo2",   "Combo3",
                                                 "Combo4", "RulesBox", "Command4", "Command3", "Command1"};
    }

    void tabWalksInReadingOrder() {
        QFETCH(QString, screen);
        QFETCH(bool, circular);
        QFETCH(QStringList, order);
        Navigator navigator;
        QWidget* shown = shown_screen(navigator, qPrintable(screen));
        QVERIFY(shown);
        // The screen opens with the keyboard on its first control.
        QCOMPARE(control_name(QApplication::focusWidget()), order.first());
        // Clicking Check1 moves the focus, which is harmless because tab_walk sets focus on the
        // first control again before pressing Tab.
        if (circular) QTest::mouseClick(shown->findChild<QCheckBox*>("Check1"), Qt::LeftButton);
        QCOMPARE(tab_walk(*shown, order.first()), order);
    }

    void noControlLacksAName() {
        Navigator navigator;
        // One navigator builds every screen. The failure names the first screen with gaps and
        // joins all of its nameless controls into one message.
        for (const char* name : kScreens) {
            const QStringList nameless = nameless_controls(*navigator.screenNamed(name));
            QVERIFY2(nameless.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, nameless.join(", "))));
        }
    }

    // "column load Pw (ton)" beside "Pw (ton)": a name with another unit
    // would tell the user to type the wrong number.
    void inputNamesCarryTheirCaptionsUnit() {
        Navigator navigator;
        int checked = 0;
        for (const DesignScreenName& design : design_screens()) {
            const char* name = design.form;
            QWidget& screen = *navigator.screenNamed(name);
            for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
                // A combo's edit line has no caption of its own.
                if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
                QLabel* caption = caption_of(screen, *box);
                // A box without a caption fails here rather than being skipped, so a badly placed
                // box cannot escape the unit check.
                QVERIFY2(caption, qPrintable(QStringLiteral("%1 %2 has no caption").arg(name, box->objectName())));
                // The unit is the last parenthesised group at the end of the caption: for example,
                // Pw (ton) yields (ton). A caption with no such group is skipped and not counted.
                const QRegularExpressionMatch unit =
                    QRegularExpression(QStringLiteral("\\([^()]*\\)\\s*$")).match(caption->text());
                if (!unit.hasMatch()) continue;
                // Backslashes are turned into slashes before the suffix check, so a backslash in
                // the caption's unit must appear as a slash in the box's name.
                const QString expected = unit.captured().trimmed().replace(u'\\', u'/');
                QVERIFY2(box->accessibleName().endsWith(expected),
                         qPrintable(QStringLiteral("%1 %2: \"%3\" beside \"%4\"")
                                        .arg(name, box->objectName(), box->accessibleName(), caption->text())));
                ++checked;
            }
        }
        QVERIFY(checked > 30);  // the captions were found, so the check ran
    }

    void outputsSayWhatTheyAreAndReportWhatTheyShow() {
        for (const DesignScreenName& design : design_screens()) {
            const char* name = design.form;
            RecordedMessages messages;
            // The messages recorded while guard lives are what outputs_by_behaviour logs and what
            // the check below requires to be empty.
            ScopedMessages guard(messages);
            Navigator navigator;
            QWidget& screen = *navigator.screenNamed(name);
            const QSet<QLabel*> outputs = outputs_by_behaviour(screen, messages);
            QVERIFY2(messages.entries.isEmpty(), name);
            // More than twenty changed labels shows that the design's results were found, not just
            // a few echoes of typed inputs.
            QVERIFY2(outputs.size() > 20, name);
            for (QLabel* label : outputs) {
                const QString where = QStringLiteral("%1 %2").arg(name, label->objectName());
                QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(where + " has no name"));
                QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(where + " has no description"));
                QAccessibleInterface* reader = accessible(label);
                // A screen reader must announce the accessible name and report the shown text as
                // the value. The same text must also come back through the text interface, read
                // from 0 to characterCount.
                QCOMPARE(reader->text(QAccessible::Name), label->accessibleName());
                QCOMPARE(reader->text(QAccessible::Value), label->text());
                QAccessibleTextInterface* shown = reader->textInterface();
                QVERIFY2(shown, qPrintable(where + " has no readable text"));
                QCOMPARE(shown->text(0, shown->characterCount()), label->text());
            }
        }
    }

    void circularOptionRenamesTheSideBox() {
        // Form11, Form12 and Form13 share Check1 and Text2, and ticking twice must bring the side
        // name back.
        for (const char* name : {"Form11", "Form12", "Form13"}) {
            Navigator navigator;
            QWidget* screen = shown_screen(navigator, name);
            QVERIFY(screen);
            auto* option = screen->findChild<QCheckBox*>("Check1");
            auto* side = screen->findChild<QLineEdit*>("Text2");
            QCOMPARE(side->accessibleName(), QStringLiteral("column side t (cm)"));
            QTest::mouseClick(option, Qt::LeftButton);
            QCOMPARE(side->accessibleName(), QStringLiteral("column diameter (cm)"));
            QTest::mouseClick(option, Qt::LeftButton);
            QCOMPARE(side->accessibleName(), QStringLiteral("column side t (cm)"));
        }
    }

    // The menu's sketches are buttons to the keyboard and to a screen
    // reader; Enter stays the menu's EXIT.
    void menuSketchesArePressedWithSpaceOrThePressAction() {
        struct Case {
            const char* area;
            const char* opens;
        };
        // Each menu area is paired with the screen it should open.
        const Case cases[] = {{"Label3", "Form11"}, {"Label2", "Form12"}, {"Label1", "Form13"},
                              {"Label9", "Form14"}, {"Label10", "Form90"}};
        int ended = 0;
        // The ender counts program ends instead of ending the test run, so the menu's
        // Return-as-EXIT can be checked.
        ScopedProgramEnder ender([&] { ++ended; });
        for (const Case& c : cases) {
            // Each area is pressed twice, once with Space and once through the accessible press
            // action, each time from a fresh navigator and menu.
            for (const bool bySpace : {true, false}) {
                Navigator navigator;
                QWidget* menu = shown_screen(navigator, "Form6");
                QVERIFY(menu);
                auto* area = menu->findChild<ClickableLabel*>(c.area);
                area->setFocus(Qt::TabFocusReason);
                QCOMPARE(accessible(area)->role(), QAccessible::Button);
                // Return on a focused area must end the program exactly once and open nothing.
                QTest::keyClick(area, Qt::Key_Return);
                QCOMPARE(ended, 1);
                QVERIFY2(!navigator.existingScreen(c.opens), c.area);
                // The count is reset so that the next pass's Return is checked from zero.
                ended = 0;
                if (bySpace)
                    QTest::keyClick(area, Qt::Key_Space);
                else
                    accessible(area)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                // The press must leave the area's screen visible and the menu hidden.
                QVERIFY2(navigator.existingScreen(c.opens) && navigator.existingScreen(c.opens)->isVisible(), c.area);
                QVERIFY2(!menu->isVisible(), c.area);
            }
        }
    }

    void startPictureIsPressedWithSpace() {
        Navigator navigator;
        QWidget* picture = shown_screen(navigator, "Form1");
        QVERIFY(picture);
        auto* image = picture->findChild<ClickableLabel*>("Image1");
        // Form1 opens with the keyboard already on its picture, so Space alone moves on to the
        // menu.
        QCOMPARE(QApplication::focusWidget(), image);
        QTest::keyClick(image, Qt::Key_Space);
        QVERIFY(!picture->isVisible());
        QVERIFY(navigator.existingScreen("Form6")->isVisible());
    }

    // A table entry whose control was renamed or removed would leave that
    // control nameless or out of the tab order without a word.
    void everyNameInTheTablesIsAControlOfItsScreen() {
        Navigator navigator;
        for (const char* name : kScreens) {
            // Each screen must have a table, and every name in it must be a widget of that screen:
            // controls, outputs, circular-only entries and the tab order.
            const ScreenAccessibility* table = find_screen_accessibility(QString::fromLatin1(name));
            QVERIFY2(table, name);
            QWidget& screen = *navigator.screenNamed(name);
            QStringList names;
            for (const auto* list : {&table->controls, &table->outputs, &table->whenCircular})
                for (const AccessibleControl& control : *list) names << QString::fromLatin1(control.objectName);
            for (const char* control : table->tabOrder) names << QString::fromLatin1(control);
            for (const QString& control : names)
                QVERIFY2(screen.findChild<QWidget*>(control), qPrintable(QStringLiteral("%1 %2").arg(name, control)));
            // A drawing's name refers to a frame, and that frame must contain at least one
            // SketchCanvas.
            for (const AccessibleControl& drawing : table->drawingsInFrames) {
                auto* frame = screen.findChild<QWidget*>(QString::fromLatin1(drawing.objectName));
                QVERIFY2(frame && !frame->findChildren<SketchCanvas*>().isEmpty(), drawing.objectName);
            }
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
