// Form14's "calc. sheet": placed over no control, enabled by the first run,
// the sheet holding every text the screen shows, following every bar pick,
// and printed to a PDF that holds them too.
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "sheet/sheet_html.h"
#include "test_support.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/sheet_dialogs.h"
#include "ui/strap/strap_footing_screen.h"

namespace {

// Every label a run writes: both footing frames, the strap frame and the
// sketch's sizes.
const char* const kOutputs[] = {
    "Label20", "Label23", "Label24", "Label25", "Label26", "Label27", "Label47", "Label48", "Label50", "Label51",
    "Label53", "Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label62", "Label63", "Label64",
    "Label65", "Label59", "Label74", "Label70", "Label72", "Label83", "Label84", "Label78", "Label79", "Label80",
    "Label89", "Label94", "Label61", "Label60", "Label55", "Label92", "Label93",
};

using Form14 = ScreenDriver<StrapFootingScreen>;

// Every whitespace character is removed, so "use  23" becomes "use23". Texts that pdftotext splits
// over lines or spaces differently still match.
QString withoutSpaces(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Any start failure, a run over 60 seconds or a nonzero exit ends the whole test program through
// qFatal. Otherwise the program's standard output is returned as UTF-8.
QString run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed; poppler-utils is installed by scripts/install-deps.sh", program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The sheet's texts as one string: rows, notes and the stop.
QString sheetText(const footing::Sheet& sheet) {
    // One line per row as "what | substituted | result | note". An empty substituted field is why
    // checks like "footing 1 |  | Ø16 @ " hold two spaces.
    std::string all;
    for (const footing::SheetSection& section : sheet.sections())
        for (const footing::SheetRow& row : section.rows())
            all += row.what + " | " + row.substituted + " | " + row.result + " | " + row.note + "\n";

    // The stop's reason and correction come last, with no newline after them.
    if (sheet.stop) all += sheet.stop->reason + " | " + sheet.stop->correction;
    // A no-break space binds a number to its unit: read it as a blank.
    return QString::fromStdString(all).replace(QChar(0xA0), QLatin1Char(' '));
}

// The screen's bar labels ("18 /m'", "15 / 0.9 m", their sketch marks, " 21 /L",
// "use  23  bars at top") are written on the sheet as a detailer writes bars;
// every other label stands there as shown.
QString inSheet(const QString& shown) {
    // Runs of spaces are collapsed first, so "use  23  bars at top" is matched as "use 23 bars at
    // top".
    const QString text = shown.simplified();
    const auto match = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(text);
    };
    const auto over = [](const QString& count, const QString& width) {
        // The width is printed with two decimals, so "15 / 0.9 m" becomes "(15 over 0.90 m)".
        return QStringLiteral("(%1 over %2 m)").arg(count, QString::number(width.toDouble(), 'f', 2));
    };
    // "8 /m'" becomes "(8 per m", left open so it matches the start of the sheet's wording.
    if (const auto m = match("^(\\d+) /m'$"); m.hasMatch()) return QStringLiteral("(%1 per m").arg(m.captured(1));
    if (const auto m = match("^(\\d+) \\d+/ m$"); m.hasMatch()) return QStringLiteral("(%1 per m").arg(m.captured(1));
    if (const auto m = match("^(\\d+) / ([\\d.]+) m$"); m.hasMatch()) return over(m.captured(1), m.captured(2));
    if (const auto m = match("^(\\d+) \\d+/ ([\\d.]+) m$"); m.hasMatch()) return over(m.captured(1), m.captured(2));
    // " 21 /L" becomes "21 along L".
    if (const auto m = match("^(\\d+) /([LB])$"); m.hasMatch())
        return QStringLiteral("%1 along %2").arg(m.captured(1), m.captured(2));
    // Only the count and the bar sign remain: "23 Ø", with top and bottom dropped.
    if (const auto m = match("^use (\\d+) bars at (top|bottom)$"); m.hasMatch())
        return QStringLiteral("%1 Ø").arg(m.captured(1));
    // The unmatched case returns the text unsimplified, so inner double spaces such as "qcu  ok"
    // must appear on the sheet as shown.
    return shown;
}

// Each non-empty output label's text is somewhere in `text`.
void verifyLabelsIn(Form14& f, const QString& text, bool ignoreSpaces) {
    for (const char* name : kOutputs) {
        const QString shown = inSheet(f.label(name)).trimmed();
        // Labels reset to empty are skipped, so a stopped run checks only what it wrote.
        if (shown.isEmpty()) continue;
        const bool found = ignoreSpaces ? withoutSpaces(text).contains(withoutSpaces(shown)) : text.contains(shown);
        QVERIFY2(found, qPrintable(QStringLiteral("%1 \"%2\" not in the sheet").arg(QString::fromLatin1(name), shown)));
    }
}

// This finds the button by object name and gives null when it is absent, which
// buttonCoversNoControl checks first.
SheetButton* sheetButton(Form14& f) { return f.screen.findChild<SheetButton*>(QStringLiteral("SheetButton")); }

}  // namespace

class StrapFootingSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Settings in both formats are sent into a temporary folder under this test's own names, so a
    // run neither reads nor writes the user's real settings.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("footing-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("strap-sheet-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    void buttonCoversNoControl() {
        Form14 f;
        SheetButton* button = sheetButton(f);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY(f.screen.rect().contains(button->geometry()));
        for (QWidget* widget : f.screen.findChildren<QWidget*>()) {
            if (widget == button || !widget->isVisible() || widget->isWindow()) continue;
            if (qobject_cast<QGroupBox*>(widget)) continue;  // the strap frame holds it
            // Each widget's rectangle is mapped into screen coordinates, because nested widgets
            // give their geometry relative to their frame.
            const QRect area(widget->mapTo(&f.screen, QPoint(0, 0)), widget->size());
            QVERIFY2(!area.intersects(button->geometry()), qPrintable(widget->objectName() + QStringLiteral(" overlapped")));
        }
    }

    void sheetHoldsEveryShownTextAndFollowsBarPicks() {
        Form14 f;
        SheetButton* button = sheetButton(f);
        // The button stays disabled until the first run.
        QVERIFY(!button->isEnabled());
        f.click("Command2");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        CalcSheetWindow* window = button->sheetWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->windowTitle().contains(QStringLiteral("Strap footing")));
        verifyLabelsIn(f, sheetText(*window->shownSheet()), false);

        // Each box picks its own bar; the open window follows each pick.
        pickFromPopup(f.combo(1), 1);
        pickFromPopup(f.combo(4), 5);
        pickFromPopup(f.combo(3), 2);
        const QString picked = sheetText(*window->shownSheet());
        QVERIFY(picked.contains(QStringLiteral("footing 1 |  | Ø16 @ ")));
        QVERIFY(picked.contains(QStringLiteral("footing 2 |  | Ø12 @ ")));
        QVERIFY(picked.contains(QStringLiteral("strap, top |  | 5 Ø28, top")));
        QVERIFY(picked.contains(QStringLiteral("bent bars, 18 mm bars")));
        verifyLabelsIn(f, picked, false);

        // A new run shows 12 mm bars again, in the screen and the sheet.
        f.click("Command2");
        QVERIFY(sheetText(*window->shownSheet()).contains(QStringLiteral("footing 1 |  | Ø12 @ ")));
        verifyLabelsIn(f, sheetText(*window->shownSheet()), false);
    }

    void stoppedRunSheetNamesTheStop() {
        Form14 f;
        // 40 is too shallow for the default strap: the run stops and raises the box to 45.
        f.type(12, QStringLiteral("40"));  // a strap too shallow
        f.click("Command2");
        QCOMPARE(f.text(12)->text(), QStringLiteral("45"));
        // This clicks the button and takes the window's sheet. The check below needs both the
        // sheet and its stop to be present.
        const std::optional<footing::Sheet> sheet = [&] {
            QTest::mouseClick(sheetButton(f), Qt::LeftButton);
            return sheetButton(f)->sheetWindow()->shownSheet();
        }();
        QVERIFY(sheet && sheet->stop);
        QVERIFY(sheetText(*sheet).contains(QStringLiteral("strap thickness raised from 40 to 45 cm; design again")));
    }

    void pdfOfTheDefaultDesignHoldsEveryShownText() {
        Form14 f;
        f.click("Command2");
        QTest::mouseClick(sheetButton(f), Qt::LeftButton);
        // While it lives, the scripted dialog answers the save request with savePath, so no real
        // file dialog opens.
        ScriptedSheetDialogs dialogs;
        ScopedSheetDialogs scoped(dialogs);
        QTemporaryDir files;
        dialogs.savePath = files.filePath(QStringLiteral("strap.pdf"));
        QTest::mouseClick(sheetButton(f)->sheetWindow()->findChild<QPushButton*>(QStringLiteral("savePdfButton")),
                          Qt::LeftButton);
        const QString info = run("pdfinfo", {dialogs.savePath});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        // The PDF must hold between 2 and 8 pages; otherwise pdfinfo's full output is printed.
        QVERIFY2(pages.captured(1).toInt() >= 2 && pages.captured(1).toInt() <= 8, qPrintable(info));
        // "-" makes pdftotext write the text to standard output, where run reads it.
        const QString text = run("pdftotext", {dialogs.savePath, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Strap footing")));
        // Spaces are ignored here because the PDF's extracted text may break or space words
        // differently.
        verifyLabelsIn(f, text, true);
    }

private:
    // This is a member so the folder outlives every test slot, and the settings paths keep
    // pointing at it.
    QTemporaryDir settingsDir;
};

QTEST_MAIN(StrapFootingSheetTest)
#include "strap_footing_sheet_test.moc"
