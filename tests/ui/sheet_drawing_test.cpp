// The sheet of a screen closes with the drawing of the run it documents:
// never with the boxes as typed later, and a CAD file of the same drawing.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/sheet_dialogs.h"

namespace {

// Turns a PDF into layout text with pdftotext, written to standard output. Waiting more than 60 s
// or a non-zero exit stops the whole test run.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext failed; poppler-utils is installed by scripts/install-deps.sh");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// openSheet clicks the sheet button and returns the window that button holds; clickIn presses a
// named button in that window.
class Form11 : public ScreenDriver<AxialFootingScreen> {
public:
    CalcSheetWindow* openSheet() {
        auto* button = screen.findChild<SheetButton*>(QStringLiteral("SheetButton"));
        QTest::mouseClick(button, Qt::LeftButton);
        return button->sheetWindow();
    }
    void clickIn(CalcSheetWindow* window, const char* name) {
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

}  // namespace

class SheetDrawingTest : public QObject {
    Q_OBJECT
private slots:
    // Text1 is changed after the design without designing again. The saved PDF must not contain
    // "120 ton", so the sheet's figure comes from the run's stored sheet and not from the boxes.
    void theFigureIsTheDesignNotTheBoxesTypedSince() {
        QTemporaryDir files;
        Form11 f;
        f.click("Command1");
        f.type(1, QStringLiteral("120"));  // typed, not designed: the sketch now reads "Pw =120 ton"
        CalcSheetWindow* window = f.openSheet();
        QVERIFY(window);
        QVERIFY(!window->shownSheet()->drawing.empty());

        // The scripted dialogs answer each save dialog with savePath, so savePath is set before
        // each save button is clicked.
        ScriptedSheetDialogs dialogs;
        ScopedSheetDialogs scoped(dialogs);
        dialogs.savePath = files.filePath(QStringLiteral("F1.pdf"));
        f.clickIn(window, "savePdfButton");
        const QString text = pdfText(dialogs.savePath);
        QVERIFY2(!text.contains(QStringLiteral("120 ton")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("scale 1:")));  // the drawing's own page

        // The same window also saves the drawing as a DXF file, which must contain the SECTION and
        // REINFORCEMENT text.
        dialogs.savePath = files.filePath(QStringLiteral("F1.dxf"));
        f.clickIn(window, "saveDxfButton");
        QFile dxf(dialogs.savePath);
        QVERIFY(dxf.open(QIODevice::ReadOnly));
        const QByteArray content = dxf.readAll();
        QVERIFY(content.contains("SECTION"));
        QVERIFY(content.contains("REINFORCEMENT"));
    }

    void aStoppedRunHasNoDrawingToSave() {
        Form11 f;
        // A thickness of 20 and a Text9 of 15 stop the run with a depth failure. The sheet then
        // has an empty drawing, and the DXF save button is disabled.
        f.type(8, QStringLiteral("20"));
        f.type(9, QStringLiteral("15"));
        f.click("Command1");  // depth not adequate
        CalcSheetWindow* window = f.openSheet();
        QVERIFY(window);
        QVERIFY(window->shownSheet()->drawing.empty());
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("saveDxfButton"))->isEnabled());
    }
};

QTEST_MAIN(SheetDrawingTest)
#include "sheet_drawing_test.moc"
