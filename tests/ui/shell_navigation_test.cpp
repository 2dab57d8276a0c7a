// The navigation between the twelve screens: which screens exist and which
// are visible after a path of clicks, and that screens are never recreated.
#include <QPointer>
#include <QSet>
#include <QtTest>

#include "ui/shell/navigation_table.h"
#include "ui/shell/navigator.h"
#include "ui/shell/program_exit.h"

namespace {

using Click = QPair<QString, QString>;  // screen, control

// One scenario: the clicks in order, then the set of screens expected visible and the set expected
// to exist after them.
struct Path {
    const char* name;
    QList<Click> clicks;
    QStringList visible;
    QStringList existing;
};

// Goes through every screen name and keeps the existing screens that are visible. It uses
// existingScreen, which returns null for a screen not yet created, the same as existing_screens
// relies on.
QSet<QString> visible_screens(Navigator& navigator) {
    QSet<QString> visible;
    for (const QString& name : screen_names()) {
        if (QWidget* screen = navigator.existingScreen(name); screen && screen->isVisible()) visible.insert(name);
    }
    return visible;
}

// A screen counts as existing whether or not it is visible, so a hidden menu or about screen still
// appears here.
QSet<QString> existing_screens(Navigator& navigator) {
    QSet<QString> existing;
    for (const QString& name : screen_names()) {
        if (navigator.existingScreen(name)) existing.insert(name);
    }
    return existing;
}

// A user's click on a control of a visible screen; false when the control
// cannot be clicked.
bool click(Navigator& navigator, const Click& where) {
    // Returns false instead of clicking, so a path through a missing or hidden screen or control
    // fails with its path name rather than dereferencing null or clicking something a user could
    // not reach.
    QWidget* screen = navigator.existingScreen(where.first);
    if (!screen || !screen->isVisible()) return false;
    auto* control = screen->findChild<QWidget*>(where.second);
    if (!control || !control->isVisible()) return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// Turns a list into a set, so the comparisons ignore order and duplicates.
QSet<QString> set_of(const QStringList& names) { return QSet<QString>(names.begin(), names.end()); }

}  // namespace

class ShellNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ended_ = 0; }

    void pathsOfClicks() {
        // Guards every path, so an unexpected ending is counted and caught by the check after the
        // loop.
        ScopedProgramEnder ender([this] { ++ended_; });
        // Worked path: Label3 opens Form11 and hides the menu; Command3 opens Form21 beside it;
        // Form21's Command1 hides Form21 and shows Form1. That leaves Form11 and Form1 visible and
        // four screens existing. The menu exists but is hidden in most paths.
        const QList<Path> paths = {
            {"start", {}, {"Form6"}, {"Form6"}},
            {"first sketch", {{"Form6", "Label3"}}, {"Form11"}, {"Form6", "Form11"}},
            {"second sketch", {{"Form6", "Label2"}}, {"Form12"}, {"Form6", "Form12"}},
            {"third sketch", {{"Form6", "Label1"}}, {"Form13"}, {"Form6", "Form13"}},
            {"strap sketch", {{"Form6", "Label9"}}, {"Form14"}, {"Form6", "Form14"}},
            {"combined sketch", {{"Form6", "Label10"}}, {"Form90"}, {"Form6", "Form90"}},
            {"axial about opens beside",
             {{"Form6", "Label3"}, {"Form11", "Command3"}},
             {"Form11", "Form21"},
             {"Form6", "Form11", "Form21"}},
            {"axial about's back shows the picture",
             {{"Form6", "Label3"}, {"Form11", "Command3"}, {"Form21", "Command1"}},
             {"Form11", "Form1"},
             {"Form6", "Form11", "Form21", "Form1"}},
            {"the picture shows the menu, the axial screen stays",
             {{"Form6", "Label3"}, {"Form11", "Command3"}, {"Form21", "Command1"}, {"Form1", "Image1"}},
             {"Form11", "Form6"},
             {"Form6", "Form11", "Form21", "Form1"}},
            {"axial back hides its about screen too",
             {{"Form6", "Label3"}, {"Form11", "Command3"}, {"Form11", "Command4"}},
             {"Form6"},
             {"Form6", "Form11", "Form21"}},
            {"axial back creates its about screen hidden",
             {{"Form6", "Label3"}, {"Form11", "Command4"}},
             {"Form6"},
             {"Form6", "Form11", "Form21"}},
            {"uniform-stress about and its back",
             {{"Form6", "Label2"}, {"Form12", "Command3"}, {"Form22", "Command1"}},
             {"Form12"},
             {"Form6", "Form12", "Form22"}},
            {"uniform-stress back",
             {{"Form6", "Label2"}, {"Form12", "Command3"}, {"Form12", "Command4"}},
             {"Form6"},
             {"Form6", "Form12", "Form22"}},
            {"non-uniform-stress about and its back",
             {{"Form6", "Label1"}, {"Form13", "Command3"}, {"Form23", "Command1"}},
             {"Form13"},
             {"Form6", "Form13", "Form23"}},
            {"non-uniform-stress back",
             {{"Form6", "Label1"}, {"Form13", "Command3"}, {"Form13", "Command4"}},
             {"Form6"},
             {"Form6", "Form13", "Form23"}},
            {"strap about opens beside",
             {{"Form6", "Label9"}, {"Form14", "Command3"}},
             {"Form14", "Form24"},
             {"Form6", "Form14", "Form24"}},
            {"strap about's back",
             {{"Form6", "Label9"}, {"Form14", "Command3"}, {"Form24", "Command1"}},
             {"Form14"},
             {"Form6", "Form14", "Form24"}},
            {"strap back",
             {{"Form6", "Label9"}, {"Form14", "Command4"}},
             {"Form6"},
             {"Form6", "Form14", "Form24"}},
            {"combined about replaces its screen",
             {{"Form6", "Label10"}, {"Form90", "Command3"}},
             {"Form91"},
             {"Form6", "Form90", "Form91"}},
            {"combined about's back",
             {{"Form6", "Label10"}, {"Form90", "Command3"}, {"Form91", "Command1"}},
             {"Form90"},
             {"Form6", "Form90", "Form91"}},
            {"combined back leaves its about screen uncreated",
             {{"Form6", "Label10"}, {"Form90", "Command4"}},
             {"Form6"},
             {"Form6", "Form90"}},
        };
        for (const Path& path : paths) {
            // A fresh Navigator per path, so screens created on one path do not show up in the
            // next path's existing set.
            Navigator navigator;
            navigator.start();
            for (const Click& where : path.clicks) {
                QVERIFY2(click(navigator, where),
                         qPrintable(QStringLiteral("%1: cannot click %2.%3").arg(path.name, where.first, where.second)));
            }
            QCOMPARE(visible_screens(navigator), set_of(path.visible));
            // Both sets are compared, so a path that shows the right screens but creates an extra
            // one, or destroys one, still fails.
            QCOMPARE(existing_screens(navigator), set_of(path.existing));
        }
        QCOMPARE(ended_, 0);
    }

    // Back to the menu and in again: the very same window, so whatever was
    // typed and computed on it is still there.
    void screensAreCreatedOnceAndKept() {
        Navigator navigator;
        navigator.start();
        QVERIFY(click(navigator, {"Form6", "Label3"}));
        // A QPointer becomes null if the widget is deleted, so the check below also catches a
        // screen destroyed by back.
        QPointer<QWidget> first = navigator.existingScreen("Form11");
        QVERIFY(click(navigator, {"Form11", "Command4"}));
        QVERIFY(first && !first->isVisible());
        QVERIFY(click(navigator, {"Form6", "Label3"}));
        // The same pointer as before, so entering again reused the hidden window instead of
        // creating a new one.
        QCOMPARE(navigator.existingScreen("Form11"), first.data());
        QVERIFY(first->isVisible());
    }

    // Every control of the table exists on its screen under its name.
    void everyTransitionHasItsControl() {
        Navigator navigator;
        // screenNamed is asked for every transition's screen, and the object name must match the
        // table's name exactly, so a misspelt table entry fails here.
        for (const NavigationTransition& transition : navigation_table()) {
            QWidget* screen = navigator.screenNamed(transition.screen);
            QVERIFY2(screen, qPrintable(transition.screen));
            QCOMPARE(screen->objectName(), transition.screen);
            QVERIFY2(screen->findChild<QWidget*>(transition.control),
                     qPrintable(transition.screen + "." + transition.control));
        }
    }

    // Closing a window through its frame hides it; when nothing would be left
    // on the screen, the menu comes back.
    void closeBoxHidesAndNeverLeavesTheProgramWindowless() {
        ScopedProgramEnder ender([this] { ++ended_; });
        Navigator navigator;
        navigator.start();
        QVERIFY(click(navigator, {"Form6", "Label9"}));
        QVERIFY(click(navigator, {"Form14", "Command3"}));
        // Closing the about screen leaves its design screen, so nothing else changes.
        navigator.existingScreen("Form24")->close();
        QCOMPARE(visible_screens(navigator), set_of({"Form14"}));
        navigator.existingScreen("Form14")->close();
        // Closing the last visible design screen brings the menu back instead of leaving no
        // window.
        QCOMPARE(visible_screens(navigator), set_of({"Form6"}));
        QCOMPARE(ended_, 0);
        navigator.existingScreen("Form6")->close();
        // Only closing the menu itself ends the program, and it does so once.
        QCOMPARE(ended_, 1);
    }

private:
    // Counts the calls of the replaced ender; init resets it.
    int ended_ = 0;
};

QTEST_MAIN(ShellNavigationTest)
#include "shell_navigation_test.moc"
