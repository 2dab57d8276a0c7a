// The message seam: the real boxes are modal QMessageBoxes with the right
// title, icon and single OK button; replacements record instead and are
// undone when their guard ends. The program ender is replaceable the same way.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/screen/messages.h"
#include "ui/shell/program_exit.h"

namespace {

struct SeenBox {
    bool found = false;
    bool modal = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// Reads the open message box and presses its OK button, as a user would.
void read_and_close_box_later(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.found = true;
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons.append(box->standardButton(button));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    });
}

}  // namespace

class ShellMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void realBoxes() {
        struct Case {
            bool critical;
            QString title;
            QString prompt;
            QMessageBox::Icon icon;
        };
        const Case cases[] = {
            {true, "error", "input data error", QMessageBox::Critical},
            {false, "hint...K.Q.Z", "a  prompt with <b>marks</b> kept as typed", QMessageBox::Information},
        };
        for (const Case& c : cases) {
            SeenBox seen;
            read_and_close_box_later(seen);
            if (c.critical) {
                messages().critical(nullptr, c.prompt);
            } else {
                messages().information(nullptr, c.title, c.prompt);
            }
            QVERIFY(seen.found);
            QVERIFY(seen.modal);
            QCOMPARE(seen.title, c.title);
            QCOMPARE(seen.text, c.prompt);
            QCOMPARE(seen.icon, c.icon);
            QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        }
    }

    void recordedMessagesReplaceTheBoxesForTheirGuard() {
        RecordedMessages recorded;
        {
            ScopedMessages guard(recorded);
            QCOMPARE(&messages(), static_cast<Messages*>(&recorded));
            messages().critical(nullptr, "depth is unsafe");
            messages().information(nullptr, "hint...K.Q.Z", "extension");
        }
        const QList<RecordedMessages::Entry> expected = {
            {RecordedMessages::Kind::Critical, "error", "depth is unsafe"},
            {RecordedMessages::Kind::Information, "hint...K.Q.Z", "extension"},
        };
        QCOMPARE(recorded.entries, expected);
        QVERIFY(dynamic_cast<MessageBoxMessages*>(&messages()));
    }

    // The real ender leaves the running event loop with code 0; a replacement
    // is used only while its guard lives. Kept last: once the real ender has
    // run, no further event loop of this thread may start.
    void programEnder() {
        int calls = 0;
        {
            ScopedProgramEnder guard([&calls] { ++calls; });
            end_program_now();
            QCOMPARE(calls, 1);
        }
        QEventLoop loop;
        QTimer::singleShot(0, [] { end_program_now(); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(7); });  // a guard, never reached when it works
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(ShellMessagesTest)
#include "shell_messages_test.moc"
