// The typed window titles and the blinking "NEW": driven through each
// screen's own timer, so a timer that is missing, stopped or connected to
// the wrong step fails here.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "ui/shell/navigator.h"

namespace {

// Emits the timer's timeout signal through the meta-object system, so the screen's step runs at
// once and the test never waits out the interval. QVERIFY fails when the signal cannot be invoked,
// but it returns only from this helper, so the calling slot keeps running.
void tick(QTimer* timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }

// One screen's typing animation: the screen and timer object names, the expected interval, the
// title it types in each cycle, and the caption shown before the first tick.
struct Animated {
    const char* screen;
    const char* timer;
    int intervalMs;
    QString title;
    QString firstCaption;
};

const QString kAxial = QStringLiteral("ultimate design of isolated footing ....  by eng.\\Tovrane");
const QString kMoment = QStringLiteral("ultimate design of isolated footing(m,n)....  by eng.\\Tovrane");
// This differs from kMoment only by the space before "(m,n)": Form12 and Form13 open with this
// caption, and their typed title lacks that space.
const QString kMomentFirst = QStringLiteral("ultimate design of isolated footing (m,n)....  by eng.\\Tovrane");
const QString kStrap = QStringLiteral("ultimate design of strap footing ....  by eng.\\Tovrane");
const QString kCombined = QStringLiteral("ultimate design of combined footing ....  by eng.\\ Tovrane");
const QString kMenu = QStringLiteral("ultimate Vellumor  ....  by eng.\\Tovrane");

// Built once, on the first call, as a function-local static; every later call returns the same
// list by reference.
const QList<Animated>& animated_screens() {
    static const QList<Animated> all = {
        {"Form6", "Timer2", 200, kMenu, kMenu},
        {"Form11", "Timer1", 130, kAxial, kAxial},
        {"Form12", "Timer1", 130, kMoment, kMomentFirst},
        {"Form13", "Timer1", 130, kMoment, kMomentFirst},
        {"Form14", "Timer1", 200, kStrap, kStrap},
        {"Form90", "Timer1", 200, kCombined, kCombined},
    };
    return all;
}

}  // namespace

class ShellAnimationTest : public QObject {
    Q_OBJECT

private slots:
    // Empty, then 1..n characters, the whole title for exactly one tick, then
    // empty again.
    void titlesTypeThemselvesInCycles() {
        for (const Animated& a : animated_screens()) {
            // Each screen gets a fresh Navigator so that its tick count starts from zero.
            Navigator navigator;
            QWidget* screen = navigator.screenNamed(a.screen);
            QCOMPARE(screen->windowTitle(), a.firstCaption);
            auto* timer = screen->findChild<QTimer*>(a.timer);
            QVERIFY2(timer, a.screen);
            QVERIFY2(timer->isActive(), a.screen);  // started at creation, before any showing
            QCOMPARE(timer->interval(), a.intervalMs);
            // The loop runs size + 1 ticks. For a title "abc", the ticks give "", "a", "ab",
            // "abc": the first tick clears the title, and the last one shows it whole.
            for (qsizetype k = 0; k <= a.title.size(); ++k) {
                tick(timer);
                QCOMPARE(screen->windowTitle(), a.title.left(k));
            }
            // After the whole title, one tick clears it and the next starts over at one character,
            // so one cycle takes size + 2 ticks.
            tick(timer);
            QCOMPARE(screen->windowTitle(), QString());
            tick(timer);
            QCOMPARE(screen->windowTitle(), a.title.left(1));
        }
    }

    // Hiding neither stops the timer nor resets the count.
    void theCountSurvivesHiding() {
        Navigator navigator;
        // The screen is shown here so that hiding it below is a real change of visibility.
        navigator.showScreen("Form11");
        QWidget* screen = navigator.existingScreen("Form11");
        auto* timer = screen->findChild<QTimer*>("Timer1");
        for (int i = 0; i < 6; ++i) tick(timer);
        navigator.hideScreen("Form11");
        // The timer keeps running while the screen is hidden.
        QVERIFY(timer->isActive());
        for (int i = 0; i < 4; ++i) tick(timer);
        navigator.showScreen("Form11");
        tick(timer);
        // Eleven ticks in all: six before hiding, four while hidden and one after showing again.
        // The first tick gives the empty title, so tick n shows n - 1 characters, and tick 11
        // shows ten. A count reset on hide or show would give fewer.
        QCOMPARE(screen->windowTitle(), kAxial.left(10));
    }

    void newBlinksRedTextFirst() {
        Navigator navigator;
        // start() creates the menu. The blinking NEW runs on Timer1, separate from the menu's
        // title timer, Timer2.
        navigator.start();
        QWidget* menu = navigator.existingScreen("Form6");
        auto* label = menu->findChild<QLabel*>("Label25");
        auto* timer = menu->findChild<QTimer*>("Timer1");
        QVERIFY(label && timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 600);
        QCOMPARE(label->text(), QStringLiteral("NEW"));
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 18.0);

        const QColor red(255, 0, 0);
        const QColor window = QApplication::palette().color(QPalette::Window);
        // Before any tick the label has a red background and the application's normal text colour.
        QCOMPARE(label->palette().color(QPalette::Window), red);
        QCOMPARE(label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        tick(timer);
        QCOMPARE(label->palette().color(QPalette::Window), window);
        // The first tick swaps: the background becomes the window colour and the text turns red.
        QCOMPARE(label->palette().color(QPalette::WindowText), red);
        tick(timer);
        QCOMPARE(label->palette().color(QPalette::Window), red);
        // The second tick brings the red background back, but the text now takes the window
        // colour, not the application's text colour it had at first.
        QCOMPARE(label->palette().color(QPalette::WindowText), window);
        tick(timer);
        // The third tick repeats the first, so from the first tick on the label alternates between
        // two states.
        QCOMPARE(label->palette().color(QPalette::Window), window);
        QCOMPARE(label->palette().color(QPalette::WindowText), red);
    }
};

// QTEST_MAIN creates the application object, then runs every private slot in order.
QTEST_MAIN(ShellAnimationTest)
#include "shell_animation_test.moc"
