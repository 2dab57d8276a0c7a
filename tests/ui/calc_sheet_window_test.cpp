// The calculation sheet on a screen: the "calc. sheet" button, the CalcSheet
// window following the screen's runs, the particulars remembered between
// program runs, and printing and saving through the dialogs' seam.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "../sheet/sample_sheet.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/screen/messages.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/sheet_dialogs.h"

namespace {

// Runs pdftotext with -layout and "-" as the output file, so the page text arrives on standard
// output and is returned as UTF-8. A timeout after 60 s or a nonzero exit stops the whole test
// binary through qFatal, not just one test, since no PDF check can go on without the text.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext failed; poppler-utils is installed by scripts/install-deps.sh");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A stand-in design screen: a sketch label whose text follows the "design",
// and the sheet button, integrated as a design screen does it.
struct Screen {
    // Parent of the label, the button and, once opened, the CalcSheet window. Members are built in
    // declaration order, so this must stay above the two pointers whose initialisers pass &window.
    QDialog window;
    QLabel* sketchLabel = new QLabel(QStringLiteral("L = 2.20 m"), &window);
    SheetButton* button = new SheetButton(&window, QRect(10, 10, 90, 25));

    Screen() {
        window.resize(400, 300);
        sketchLabel->setGeometry(150, 150, 120, 20);
        // The sketch region runs from x 100 to 350 and y 100 to 250, so it holds the label at
        // 150..270 x 150..170; whatever the label reads is inside the sketch, and the saved PDF is
        // checked for it.
        button->setSketch(widget_sketch(&window, QRect(100, 100, 250, 150)));
        window.show();
    }
    // A design run: the screen writes its labels, then hands over the sheet.
    void design(const QString& length, footing::Sheet sheet = sample_sheet()) {
        sketchLabel->setText(length);
        button->setSheet(std::move(sheet));
    }
    // The search is recursive under the dialog and finds the window by its object name. It yields
    // null until the button has been clicked once after an enabled design.
    CalcSheetWindow* sheetWindow() { return window.findChild<CalcSheetWindow*>(QStringLiteral("CalcSheet")); }
    // This and the two helpers below assume the window is already open, since they call through
    // sheetWindow() without a check.
    QString shownText() { return sheetWindow()->findChild<QTextBrowser*>(QStringLiteral("sheetView"))->toPlainText(); }
    QLineEdit* field(const char* name) { return sheetWindow()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void click(const char* name) {
        QTest::mouseClick(sheetWindow()->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

}  // namespace

class CalcSheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any QSettings object exists. It points user-scope storage for both formats
    // at the temporary directory, and it sets the organisation and application names that a
    // default-constructed QSettings uses, so the remembered particulars go to that directory only.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("footing-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("calc-sheet-window-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    void init() {
        // Runs before each test. It empties the remembered particulars so that one test's typing
        // cannot show up in another's fields; the particulars test checks that all six fields
        // start empty.
        QSettings().clear();
        // One directory serves every test in the class, so files written by earlier tests stay in
        // it.
        QVERIFY(files.isValid());
    }

    void buttonIsDisabledUntilTheFirstDesign() {
        Screen screen;
        QCOMPARE(screen.button->objectName(), QStringLiteral("SheetButton"));
        QCOMPARE(screen.button->text(), QStringLiteral("calc. sheet"));
        QVERIFY(!screen.button->isEnabled());
        // A click on a disabled button does nothing, so no sheet window has been created yet.
        QTest::mouseClick(screen.button, Qt::LeftButton);
        QVERIFY(!screen.sheetWindow());

        screen.design(QStringLiteral("L = 2.20 m"));
        QVERIFY(screen.button->isEnabled());
        QVERIFY(!screen.sheetWindow());  // the window opens on demand only
        QTest::mouseClick(screen.button, Qt::LeftButton);
        CalcSheetWindow* window = screen.sheetWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        // The window can be resized: its minimum and maximum sizes differ.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QVERIFY(screen.shownText().contains(QStringLiteral("35.885 t/m²")));
        QVERIFY(window->windowTitle().contains(QStringLiteral("Isolated footing under an axial load")));
        // The screen keeps working beside the modeless window; a second click
        // brings back the same window.
        window->hide();
        // The window was only hidden, so this click shows the same child again and does not create
        // a second one; the count of exactly one proves it.
        QTest::mouseClick(screen.button, Qt::LeftButton);
        QCOMPARE(screen.window.findChildren<CalcSheetWindow*>().size(), 1);
        QVERIFY(window->isVisible());
    }

    void openWindowFollowsEveryRunAndItsSketch() {
        Screen screen;
        screen.design(QStringLiteral("L = 2.20 m"));
        QTest::mouseClick(screen.button, Qt::LeftButton);
        QVERIFY(!screen.shownText().contains(QStringLiteral("Design stopped")));

        footing::Sheet stopped = sample_sheet();
        // Marks the sample as stopped with a reason and a note. The reason must show in the
        // already open window after the next design() call, without another click.
        stopped.stopped("C1 = 1.93 < 2.2: depth not adequate", "RC thickness raised from 60 to 65 cm");
        screen.design(QStringLiteral("L = 3.10 m"), std::move(stopped));
        QVERIFY(screen.shownText().contains(QStringLiteral("C1 = 1.93 < 2.2: depth not adequate")));

        // The saved PDF holds the sketch as the screen shows it now, as text.
        ScriptedSheetDialogs dialogs;
        ScopedSheetDialogs scoped(dialogs);
        dialogs.savePath = files.filePath(QStringLiteral("followed.pdf"));
        screen.click("savePdfButton");
        const QString text = pdfText(dialogs.savePath);
        QVERIFY2(text.contains(QStringLiteral("L = 3.10 m")), qPrintable(text));
        // The sketch is taken when saving; had it been kept from the first run or the first click,
        // it would still read 2.20.
        QVERIFY(!text.contains(QStringLiteral("L = 2.20 m")));
        QVERIFY(text.contains(QStringLiteral("Design stopped")));
    }

    void particularsGoIntoTheTitleBlockAndAreRemembered() {
        {
            Screen screen;
            screen.design(QStringLiteral("L = 2.20 m"));
            QTest::mouseClick(screen.button, Qt::LeftButton);
            for (const char* name : {"project", "jobNumber", "footingMark", "revision", "designedBy", "checkedBy"})
                QVERIFY(screen.field(name)->text().isEmpty());
            // The angle brackets check that the project reaches the plain-text view as typed and
            // is not swallowed as markup.
            QTest::keyClicks(screen.field("project"), QStringLiteral("Clinic <block B>"));
            QTest::keyClicks(screen.field("jobNumber"), QStringLiteral("24-107"));
            QTest::keyClicks(screen.field("footingMark"), QStringLiteral("F7"));
            QTest::keyClicks(screen.field("revision"), QStringLiteral("C"));
            QTest::keyClicks(screen.field("designedBy"), QStringLiteral("R. Engineer"));
            QTest::keyClicks(screen.field("checkedBy"), QStringLiteral("S. Checker"));
            const QString shown = screen.shownText();
            // Revision "C" is left out here: a one-letter substring proves nothing about the sheet
            // text. It is checked through the title block below instead.
            for (const char* typed : {"Clinic <block B>", "24-107", "F7", "R. Engineer", "S. Checker"})
                QVERIFY2(shown.contains(QString::fromLatin1(typed)), typed);
            // Reads the typed values back from the sheet the window holds, not from the boxes.
            const footing::TitleBlock title = screen.sheetWindow()->shownSheet()->title;
            QCOMPARE(title.footing_mark, "F7");
            QCOMPARE(title.job_number, "24-107");
            QCOMPARE(title.revision, "C");
            QCOMPARE(title.checked_by, "S. Checker");
        }
        // Read after the inner screen and its window have been destroyed, under the key
        // calcSheet/project.
        QCOMPARE(QSettings().value(QStringLiteral("calcSheet/project")).toString(), QStringLiteral("Clinic <block B>"));

        // The next program run, another screen: the fields come back.
        Screen next;
        next.design(QStringLiteral("L = 2.20 m"));
        QTest::mouseClick(next.button, Qt::LeftButton);
        QCOMPARE(next.field("project")->text(), QStringLiteral("Clinic <block B>"));
        QCOMPARE(next.field("footingMark")->text(), QStringLiteral("F7"));
        QCOMPARE(next.field("designedBy")->text(), QStringLiteral("R. Engineer"));
        QCOMPARE(next.field("jobNumber")->text(), QStringLiteral("24-107"));
        QCOMPARE(next.field("revision")->text(), QStringLiteral("C"));
        QCOMPARE(next.field("checkedBy")->text(), QStringLiteral("S. Checker"));
        // The restored particulars reach the shown sheet too, not just the boxes.
        QVERIFY(next.shownText().contains(QStringLiteral("R. Engineer")));
    }

    void savesPdfAndHtmlAndPrints() {
        Screen screen;
        screen.design(QStringLiteral("L = 2.20 m"));
        QTest::mouseClick(screen.button, Qt::LeftButton);
        // The footing mark becomes the start of the suggested file name checked below.
        QTest::keyClicks(screen.field("footingMark"), QStringLiteral("F1"));
        ScriptedSheetDialogs dialogs;
        ScopedSheetDialogs scoped(dialogs);
        // Messages that would be boxes are recorded here; an empty list after the successful
        // actions shows that no error was raised.
        RecordedMessages messages;
        ScopedMessages scopedMessages(messages);

        // A name without a suffix gets one; the suggestion names the footing.
        dialogs.savePath = files.filePath(QStringLiteral("sheet"));
        screen.click("savePdfButton");
        // suggestedPaths records each path offered to the save dialog; the suggestion is the mark,
        // a space, the sheet title and the suffix.
        QVERIFY(dialogs.suggestedPaths.last().endsWith(QStringLiteral("F1 Isolated footing under an axial load.pdf")));
        const QString pdf = pdfText(files.filePath(QStringLiteral("sheet.pdf")));
        QVERIFY(pdf.contains(QStringLiteral("page 1 of")));
        QVERIFY(pdf.contains(QStringLiteral("minimum steel governs")));

        dialogs.savePath = files.filePath(QStringLiteral("sheet.html"));
        screen.click("saveHtmlButton");
        QFile html(dialogs.savePath);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.contains("<img src=\"data:image/png;base64,"));
        QVERIFY(page.contains("35.885\u00a0t/m²"));  // a unit never starts a line
        // The next dialog opens in the folder saved to last.
        QVERIFY(dialogs.suggestedPaths.last().startsWith(files.path()));

        // The scripted print dialog prints into this PDF, and printRequests counts how many times
        // printing was asked for.
        dialogs.printPath = files.filePath(QStringLiteral("printed.pdf"));
        screen.click("printButton");
        QCOMPARE(dialogs.printRequests, 1);
        QVERIFY(pdfText(dialogs.printPath).contains(QStringLiteral("Isolated footing under an axial load")));
        QVERIFY(messages.entries.isEmpty());

        // Cancelled dialogs write nothing; an unwritable place says so.
        dialogs.savePath.clear();
        dialogs.printPath.clear();
        screen.click("savePdfButton");
        screen.click("printButton");
        QVERIFY(messages.entries.isEmpty());
        // The "missing" folder does not exist, so writing fails. Exactly one Critical message must
        // name it, and no file may be left at the path.
        dialogs.savePath = files.filePath(QStringLiteral("missing/sheet.pdf"));
        screen.click("savePdfButton");
        QCOMPARE(messages.entries.size(), 1);
        QCOMPARE(messages.entries[0].kind, RecordedMessages::Kind::Critical);
        QVERIFY(messages.entries[0].prompt.contains(QStringLiteral("missing")));
        QVERIFY(!QFile::exists(dialogs.savePath));
    }

private:
    // Both directories are made when the test object is built, before initTestCase, which checks
    // settingsDir; each is removed with its contents when the object is destroyed.
    QTemporaryDir settingsDir;
    QTemporaryDir files;
};

// Creates the application object and runs each private slot in declaration order, calling init
// before every test slot.
QTEST_MAIN(CalcSheetWindowTest)
#include "calc_sheet_window_test.moc"
