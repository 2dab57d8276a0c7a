// Form90's calculation sheet: the "calc. sheet" button, the window following
// runs and bar picks, every text the screen shows found on the sheet and in
// its PDF, and the batch adapter giving the screen's texts for the same row.
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "cli/combined_adapter.h"
#include "sheet/sheet_html.h"
#include "test_support.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/combined/combined_footing_screen.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/sheet_dialogs.h"

namespace {

// The labels a design writes: results, verdicts and the sketch's values.
const char* const kOutputLabels[] = {"Label47", "Label48", "Label50", "Label51", "Label53", "Label21", "Label28",
                                     "Label20", "Label23", "Label25", "Label26", "Label27", "Label24", "Label30",
                                     "Label32", "Label17", "Label43", "Label12", "Label16", "Label44", "Label42",
                                     "Label29", "Label63", "Label31", "Label37", "Label56", "Label68", "Label67",
                                     "Label60", "Label61", "Label92", "Label93", "Label59", "Label62"};

// The input boxes in the adapter's column order.
const int kBoxes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 16, 17, 18};

// Runs a tool and returns its standard output. A timeout after 60 s or a nonzero exit stops the
// whole test binary.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Escapes text the way the sheet's HTML does, so screen texts can be searched in render_html's
// output.
QString escaped(const QString& text) { return QString::fromStdString(footing::escape_html(text.toStdString())); }

class Form90 : public ScreenDriver<CombinedFootingScreen> {
public:
    SheetButton* button() { return screen.findChild<SheetButton*>(QStringLiteral("SheetButton")); }
    // Needs the sheet window to be open: it renders the sheet that window shows.
    QString sheetHtml() {
        return QString::fromStdString(footing::render_html(*button()->sheetWindow()->shownSheet()));
    }
    // Labels a run left empty are skipped, since an empty string would be found in any text.
    QStringList outputs() {
        QStringList texts;
        for (const char* name : kOutputLabels)
            if (!label(name).isEmpty()) texts << label(name);
        return texts;
    }
    // The order of kBoxes is the adapter's column order, so the vector can be passed as one batch
    // row.
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (int n : kBoxes) texts.push_back(text(n)->text().toStdString());
        return texts;
    }
};

// The screen's bar labels ("18 /m'", "15 / 0.9 m", their sketch marks, " 21 /L",
// "use  23  bars at top") are written on the sheet as a detailer writes bars;
// every other label stands there as shown.
QString inSheet(const QString& shown) {
    // simplified() collapses runs of spaces, so "18         12/ m" becomes "18 12/ m" and matches
    // the second pattern.
    const QString text = shown.simplified();
    const auto match = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(text);
    };
    const auto over = [](const QString& count, const QString& width) {
        // Width with two decimals: "15 / 0.9 m" becomes "(15 over 0.90 m)".
        return QStringLiteral("(%1 over %2 m)").arg(count, QString::number(width.toDouble(), 'f', 2));
    };
    // "18 /m'" becomes "(18 per m", with no closing bracket, so both "(18 per m)" and longer
    // phrases such as "(18 per m, ...)" match.
    if (const auto m = match("^(\\d+) /m'$"); m.hasMatch()) return QStringLiteral("(%1 per m").arg(m.captured(1));
    if (const auto m = match("^(\\d+) \\d+/ m$"); m.hasMatch()) return QStringLiteral("(%1 per m").arg(m.captured(1));
    if (const auto m = match("^(\\d+) / ([\\d.]+) m$"); m.hasMatch()) return over(m.captured(1), m.captured(2));
    if (const auto m = match("^(\\d+) \\d+/ ([\\d.]+) m$"); m.hasMatch()) return over(m.captured(1), m.captured(2));
    // " 21 /L" becomes "21 along L"; "use  23  bars at top" becomes "23 Ø".
    if (const auto m = match("^(\\d+) /([LB])$"); m.hasMatch())
        return QStringLiteral("%1 along %2").arg(m.captured(1), m.captured(2));
    if (const auto m = match("^use (\\d+) bars at (top|bottom)$"); m.hasMatch())
        return QStringLiteral("%1 Ø").arg(m.captured(1));
    // Any other label is returned unsimplified; the PDF test simplifies both sides itself.
    return shown;
}

}  // namespace

class CombinedFootingSheetTest : public QObject {
    Q_OBJECT
private slots:
    void buttonCoversNoControlAndWaitsForTheFirstDesign() {
        Form90 form;
        QVERIFY(!form.button()->isEnabled());
        const QRect place = form.button()->geometry();
        // Only direct children are checked. Hidden ones and those that ignore the mouse cannot
        // block a click, so they are skipped.
        for (QWidget* child : form.screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == form.button() || child->isHidden() || child->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            QVERIFY2(!child->geometry().intersects(place), qPrintable(child->objectName()));
        }
        form.click("Command2");
        QVERIFY(form.button()->isEnabled());
    }

    void windowFollowsRunsAndBarPicks() {
        Form90 form;
        form.click("Command2");
        QTest::mouseClick(form.button(), Qt::LeftButton);
        QVERIFY(form.button()->sheetWindow());
        for (const QString& text : form.outputs())
            QVERIFY2(form.sheetHtml().contains(escaped(inSheet(text))), qPrintable(text));

        // The sheet follows a bar pick without a new design run.
        pickFromPopup(form.combo(1), 1);  // 16 mm top bars
        QCOMPARE(form.label("Label48"), QStringLiteral("10 /m'"));
        QVERIFY(form.sheetHtml().contains(QStringLiteral("Ø16 @ 100")));
        QVERIFY(form.sheetHtml().contains(QStringLiteral("top, along L (10 per m)")));

        form.type(14, QStringLiteral("20"));
        form.click("Command2");
        // Thickness 20 is raised to 25, and the sheet records it.
        QVERIFY(form.sheetHtml().contains(QStringLiteral("RC thickness raised from 20 to 25 cm")));
    }

    void savedPdfHoldsEveryTextTheScreenShows() {
        Form90 form;
        form.click("Command2");
        QTest::mouseClick(form.button(), Qt::LeftButton);
        QTemporaryDir files;
        ScriptedSheetDialogs dialogs;
        ScopedSheetDialogs scoped(dialogs);
        dialogs.savePath = files.filePath(QStringLiteral("combined.pdf"));
        QTest::mouseClick(form.button()->sheetWindow()->findChild<QPushButton*>(QStringLiteral("savePdfButton")),
                          Qt::LeftButton);
        // pdfinfo gives the page count; the default design must fill at least three pages.
        const QString info = run(QStringLiteral("pdfinfo"), {dialogs.savePath});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        QVERIFY2(pages.captured(1).toInt() >= 3, qPrintable(info));
        // Simplified so that line breaks and the spacing from -layout do not split a phrase.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialogs.savePath, QStringLiteral("-")}).simplified();
        for (const QString& shown : form.outputs())
            QVERIFY2(text.contains(inSheet(shown).simplified()), qPrintable(shown));
        QVERIFY(!text.contains(QStringLiteral("nan")));
    }

    void batchRowGivesTheScreensTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        // Box 1 set to its default 80: the defaults row.
        QTest::newRow("defaults") << 1 << QStringLiteral("80");
        QTest::newRow("column 1 of 20 x 20, dowels") << 2 << QStringLiteral("20");
        QTest::newRow("flush with column 1") << 17 << QStringLiteral("0");
        QTest::newRow("thin slab, raised") << 14 << QStringLiteral("20");
    }
    void batchRowGivesTheScreensTexts() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        Form90 form;
        form.type(box, typed);
        // Column 1 gets both of its sizes, 20 x 20.
        if (box == 2) form.type(3, typed);
        const std::vector<std::string> row = form.boxTexts();
        // The adapter works on the same box texts before the screen runs, and its result is
        // compared with what the screen then shows.
        const footing::cli::PressOutcome press = footing::cli::combined_footing_adapter().press(row, 0);
        form.click("Command2");
        // For a stopped press, the screen's one message must match the adapter's prompt, and the
        // adapter's one correction must match box 14.
        if (!press.completed) {
            QCOMPARE(form.messages.entries.size(), 1);
            QCOMPARE(form.messages.entries[0].prompt.toStdString(), press.message);
            QCOMPARE(press.corrections.size(), std::size_t{1});
            QCOMPARE(form.text(14)->text().toStdString(), press.corrections[0].text);
            return;
        }
        // Listed in the order of the adapter's cells, so cell i must equal label i.
        const char* const shown[] = {"Label20", "Label23", "Label24", "Label25", "Label26", "Label27", "Label47",
                                     "Label48", "Label50", "Label51", "Label43", "Label44", "Label42", "Label17",
                                     "Label16", "Label12", "Label53", "Label21", "Label28"};
        for (std::size_t i = 0; i < std::size(shown); ++i)
            QCOMPARE(form.label(shown[i]).toStdString(), press.cells[i]);
    }
};

QTEST_MAIN(CombinedFootingSheetTest)
#include "combined_footing_sheet_test.moc"
