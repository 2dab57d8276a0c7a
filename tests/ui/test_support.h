#pragma once
// What the screen tests do as a user would: type into boxes, click buttons and
// pick bars by the controls' names, read labels, answer a real message box,
// and press Enter and Esc.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "cli/design_catalogue.h"
#include "ui/screen/bar_box.h"
#include "ui/screen/messages.h"
#include "ui/shell/program_exit.h"
#include "ui/sketches/sketch_canvas.h"

// Every design screen of the catalogue, named as Qt's test macros take names
// (the catalogue's names are literals, so their data ends in a null).
struct DesignScreenName {
    const char* form;
    footing::DesignKind design;
    const char* designButton;
};
inline std::vector<DesignScreenName> design_screens() {
    std::vector<DesignScreenName> screens;
    for (const footing::cli::DesignEntry& entry : footing::cli::design_catalogue())
        screens.push_back({entry.form.data(), entry.kind, entry.design_button.data()});
    return screens;
}

// A settings store of the test's own (`application` names it), so remembered
// choices are seen and the user's are never touched.
class TemporarySettings {
public:
    explicit TemporarySettings(const QString& application) {
        QCoreApplication::setOrganizationName(QStringLiteral("footing-tests"));
        QCoreApplication::setApplicationName(application);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    ~TemporarySettings() { QCoreApplication::setOrganizationName(QString()); }

private:
    QTemporaryDir dir_;
};

// Opens the box's list and clicks the entry in `row`.
inline void pickFromPopup(QComboBox* box, int row) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}

struct LabelText {
    const char* label;
    const char* text;
};

// One design screen, shown, with its messages recorded instead of shown.
// Controls are found by the names the screen gives them: "Text<n>",
// "Combo<n>", "Label…", "Command…", sketch items.
template <class Screen, class RecordedKind = RecordedMessages>
class ScreenDriver {
public:
    template <class... Args>
    explicit ScreenDriver(Args&&... args) : screen(std::forward<Args>(args)...) {
        screen.show();
        screen.activateWindow();
    }

    QLineEdit* text(int n) { return screen.template findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QLabel* labelWidget(const char* name) { return screen.template findChild<QLabel*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return labelWidget(name)->text(); }
    BarBox* combo(int n = 1) { return screen.template findChild<BarBox*>(QStringLiteral("Combo%1").arg(n)); }
    bool shapeVisible(const char* name) {
        return screen.template findChild<SketchItem*>(QString::fromLatin1(name))->isVisible();
    }

    // Replaces the box's text keystroke by keystroke; an empty value deletes it.
    void type(int n, const QString& value) {
        text(n)->setFocus();
        text(n)->selectAll();
        if (value.isEmpty()) QTest::keyClick(text(n), Qt::Key_Delete);
        QTest::keyClicks(text(n), value);
    }
    // Types into a bar box's edit line, then leaves it for box `leaveTo`,
    // which finishes the edit on an entry's text.
    void typeIntoBarBox(int n, const QString& value, int leaveTo) {
        combo(n)->setFocus();
        combo(n)->lineEdit()->selectAll();
        QTest::keyClicks(combo(n)->lineEdit(), value);
        text(leaveTo)->setFocus();
    }
    void click(const char* button) {
        QTest::mouseClick(screen.template findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // Compares "name: text" so that a failure names the label.
    void verify(std::span<const LabelText> expected) {
        for (const LabelText& e : expected)
            QCOMPARE(QStringLiteral("%1: %2").arg(QLatin1StringView(e.label), label(e.label)),
                     QStringLiteral("%1: %2").arg(QLatin1StringView(e.label), QLatin1StringView(e.text)));
    }
    void verify(std::initializer_list<LabelText> expected) { verify(std::span(expected.begin(), expected.size())); }
    // Writes "x" into the labels, so that a later restore shows.
    void scribbleOver(std::span<const LabelText> labels) {
        for (const LabelText& e : labels) labelWidget(e.label)->setText(QStringLiteral("x"));
    }

    RecordedKind messages;
    ScopedMessages guard{messages};
    Screen screen;
};

// What a real modal message box showed before OK was pressed on it.
struct ShownMessage {
    QString title;
    QString prompt;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool hasOk = false;
    bool operator==(const ShownMessage&) const = default;
};

// Lets QCOMPARE print both sides of a mismatch.
inline char* toString(const ShownMessage& m) {
    return QTest::toString(QStringLiteral("title \"%1\", prompt \"%2\", icon %3, %4 button(s), OK %5")
                               .arg(m.title, m.prompt)
                               .arg(int(m.icon))
                               .arg(m.buttons)
                               .arg(m.hasOk ? QStringLiteral("present") : QStringLiteral("missing")));
}

// Runs `open`, which must bring up a modal QMessageBox; reads the box, runs
// `whileShown` with the box still up, then presses its OK (or, lacking one,
// rejects it so that the test fails on `hasOk` instead of hanging).
inline ShownMessage answerMessageBox(const std::function<void()>& open,
                                     const std::function<void()>& whileShown = {}) {
    ShownMessage shown;
    QTimer reader;  // dies with this call: no late read of a box that never came
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown = {box->windowTitle(), box->text(), box->icon(), box->buttons().size(), ok != nullptr};
        if (whileShown) whileShown();
        if (ok)
            ok->click();
        else
            box->reject();
    });
    reader.start(0);
    open();
    return shown;
}

// Runs `pressEnter` (Enter keys and the checks of the runs they start) with
// the program's end recorded instead of done: no Enter may end the program,
// and Esc in `escIn` then must.
inline void verifyOnlyEscEndsTheProgram(const std::function<void()>& pressEnter, QWidget* escIn) {
    int ended = 0;
    ScopedProgramEnder ender([&] { ++ended; });
    pressEnter();
    QCOMPARE(ended, 0);
    QTest::keyClick(escIn, Qt::Key_Escape);
    QCOMPARE(ended, 1);
}
