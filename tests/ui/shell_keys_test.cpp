// Keys and the exit buttons: Enter and Esc on the menu end the program, Esc
// on a design screen ends it, Esc on an about screen is its back button.
#include <QPushButton>
#include <QtTest>

#include "ui/shell/navigator.h"
#include "ui/shell/program_exit.h"

namespace {

// Keys go where a user's keystroke goes: to the focused control, which
// passes what it does not use to its window.
void press(QWidget* window, Qt::Key key) {
    // focusWidget() is null when nothing in the window has focus; the key then goes to the window
    // itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

}  // namespace

class ShellKeysTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test slot, so no count carries over from one slot to the next.
    void init() { ended_ = 0; }

    void menuEndsOnEnterEscAndExit() {
        // For the guard's lifetime, ending the program only counts, so the menu stays and each
        // later key or click still reaches it.
        ScopedProgramEnder ender([this] { ++ended_; });
        Navigator navigator;
        navigator.start();
        QWidget* menu = navigator.existingScreen("Form6");
        // Each of the three ways (Return, Esc, the EXIT button) must add exactly one ending.
        press(menu, Qt::Key_Return);
        QCOMPARE(ended_, 1);
        press(menu, Qt::Key_Escape);
        QCOMPARE(ended_, 2);
        auto* exitButton = menu->findChild<QPushButton*>("Command1");
        QCOMPARE(exitButton->text(), QStringLiteral("EXIT"));
        QTest::mouseClick(exitButton, Qt::LeftButton);
        QCOMPARE(ended_, 3);
    }

    void designScreensEndOnEscAndTheirExitButton() {
        struct Case {
            const char* screen;
            const char* exitButton;
            const char* caption;
        };
        // The exit button differs by screen: Form11 to Form13 use Command2 captioned "exit", while
        // Form14 and Form90 use Command1 captioned "EXIT".
        const Case cases[] = {{"Form11", "Command2", "exit"},
                              {"Form12", "Command2", "exit"},
                              {"Form13", "Command2", "exit"},
                              {"Form14", "Command1", "EXIT"},
                              {"Form90", "Command1", "EXIT"}};
        ScopedProgramEnder ender([this] { ++ended_; });
        for (const Case& c : cases) {
            Navigator navigator;
            // showScreen without start(), so only this screen is shown and it has the focus the
            // keys need.
            navigator.showScreen(c.screen);
            QWidget* screen = navigator.existingScreen(c.screen);
            // Reset inside the loop, because init runs once per slot and not per case.
            ended_ = 0;
            press(screen, Qt::Key_Escape);
            QVERIFY2(ended_ == 1, c.screen);
            // The screen stays visible because the replacement ender only counts and closes
            // nothing.
            QVERIFY2(screen->isVisible(), c.screen);
            auto* exitButton = screen->findChild<QPushButton*>(c.exitButton);
            QVERIFY2(exitButton, c.screen);
            QCOMPARE(exitButton->text(), QString::fromLatin1(c.caption));
            QTest::mouseClick(exitButton, Qt::LeftButton);
            QVERIFY2(ended_ == 2, c.screen);
        }
    }

    void escOnAnAboutScreenIsItsBack() {
        struct Case {
            const char* designScreen;
            const char* aboutScreen;
            const char* shownByBack;
        };
        // Form21's back shows the picture screen Form1, not Form11. Every other about screen's
        // back returns to its own design screen.
        const Case cases[] = {{"Form11", "Form21", "Form1"},
                              {"Form12", "Form22", "Form12"},
                              {"Form13", "Form23", "Form13"},
                              {"Form14", "Form24", "Form14"},
                              {"Form90", "Form91", "Form90"}};
        ScopedProgramEnder ender([this] { ++ended_; });
        for (const Case& c : cases) {
            Navigator navigator;
            navigator.showScreen(c.designScreen);
            // Command3 is the about button of each design screen.
            QTest::mouseClick(navigator.existingScreen(c.designScreen)->findChild<QWidget*>("Command3"),
                              Qt::LeftButton);
            QWidget* about = navigator.existingScreen(c.aboutScreen);
            QVERIFY2(about && about->isVisible(), c.aboutScreen);
            press(about, Qt::Key_Escape);
            QVERIFY2(!about->isVisible(), c.aboutScreen);
            QVERIFY2(navigator.existingScreen(c.shownByBack)->isVisible(), c.shownByBack);
        }
        // Across all five cases, Esc on an about screen never ends the program.
        QCOMPARE(ended_, 0);
    }

    // The picture screen has no cancel button: Esc leaves it standing.
    void escOnThePictureDoesNothing() {
        // The ender is replaced even though nothing should end, so a wrong call is counted instead
        // of ending the test run.
        ScopedProgramEnder ender([this] { ++ended_; });
        Navigator navigator;
        navigator.showScreen("Form1");
        QWidget* picture = navigator.existingScreen("Form1");
        press(picture, Qt::Key_Escape);
        QVERIFY(picture->isVisible());
        QCOMPARE(ended_, 0);
    }

private:
    // Counts the calls of the replaced ender; init resets it.
    int ended_ = 0;
};

QTEST_MAIN(ShellKeysTest)
#include "shell_keys_test.moc"
