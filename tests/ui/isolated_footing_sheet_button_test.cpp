// The calculation sheet on the three isolated-footing screens: the button
// placed clear of every control, disabled until the first design; the sheet
// window following each run and bar pick; every text the screen writes in
// the sheet, in its HTML and in the PDF the window saves.
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "sheet/sheet_html.h"
#include "isolated_screens.h"
#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/isolated/moment_footing_screen.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/sheet_dialogs.h"

namespace {

// Starts the program, waits at most 60 s and ends the whole test run with qFatal if it times out
// or exits non-zero; otherwise returns its standard output as UTF-8. It is used for pdfinfo and
// pdftotext.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed; poppler-utils is installed by scripts/install-deps.sh", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Maps each QLabel under the screen to its text, keyed by object name. Two labels with one name
// keep only the last one found. `template` is needed because the screen's type depends on Driver.
template <class Driver>
QMap<QString, QString> labelTexts(Driver& d) {
    QMap<QString, QString> texts;
    for (const QLabel* label : d.screen.template findChildren<QLabel*>()) texts[label->objectName()] = label->text();
    return texts;
}

// Presses "design" and returns the texts it wrote: every label it changed.
template <class Driver>
QStringList designAndCollectShownTexts(Driver& d) {
    // The snapshot is taken before the click, so only labels the design changed are collected; a
    // label the design left as it was is not checked against the sheet.
    const QMap<QString, QString> before = labelTexts(d);
    d.click("Command1");
    QStringList shown;
    const QMap<QString, QString> after = labelTexts(d);
    // A label missing before compares with an empty string, so any label that appears with text
    // counts as changed.
    for (auto it = after.begin(); it != after.end(); ++it)
        // The verdict line puts the sheet's verdict and governing check on one line: checked apart.
        if (it.value() != before.value(it.key()) && !it.value().trimmed().isEmpty() && it.key() != u"VerdictLabel")
            shown << it.key() + QStringLiteral(": ") + it.value().simplified();
    return shown;
}

// Finds the button by object name and returns null when there is none, which buttonCoversNoControl
// checks before using it.
template <class Driver>
SheetButton* sheetButton(Driver& d) {
    return d.screen.template findChild<SheetButton*>(QStringLiteral("SheetButton"));
}

template <class Driver>
QString shownSheetHtml(Driver& d) {
    // Returns an empty string when no window is open or it shows no sheet, so the contains checks
    // fail instead of crashing. simplified collapses the HTML's line breaks so they cannot split a
    // match.
    CalcSheetWindow* window = d.screen.template findChild<CalcSheetWindow*>(QStringLiteral("CalcSheet"));
    if (!window || !window->shownSheet()) return {};
    return QString::fromStdString(footing::render_html(*window->shownSheet())).simplified();
}

// "Label21: use 8 bars/m" -> the text after the name.
// What the sheet prints for a shown label: the text itself, except the mesh
// and the quantities, which the sheet writes as a detailer and an estimator
// do ("use 8 bars/m" is "(8 per m", "17 bar/L" is "17 along L", "3.24  m3 of
// pc" is "3.240").
QString textOf(const QString& shown) {
    // Takes everything after the first ": ", so "Label21: use 8 bars/m" gives "use 8 bars/m", and
    // a later ": " stays in the text.
    const QString text = shown.section(QStringLiteral(": "), 1);
    const auto match = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(text);
    };
    if (const auto m = match("^use (\\d+) bars/m$"); m.hasMatch()) return QStringLiteral("(%1 per m").arg(m.captured(1));
    if (const auto m = match("^(\\d+) bar/([LB])$"); m.hasMatch())
        return QStringLiteral("%1 along %2").arg(m.captured(1), m.captured(2));
    // The patterns allow a single space, so they rely on the shown text being simplified first, as
    // both callers do: "45.5 Kg steel" becomes "45.50 kg" and "3.24 m3 of pc" becomes "3.240 m³".
    // Text that matches no pattern is returned unchanged.
    if (const auto m = match("^([\\d.]+) Kg steel$"); m.hasMatch())
        return QString::number(m.captured(1).toDouble(), 'f', 2) + QStringLiteral(" kg");
    if (const auto m = match("^([\\d.]+) m3 of (pc|Rc)$"); m.hasMatch())
        return QString::number(m.captured(1).toDouble(), 'f', 3) + QStringLiteral(" m³");
    return text;
}

using Typed = QList<QPair<int, QString>>;

}  // namespace

// Each slot with a _data twin runs once per row, so most checks run on all three screens.
class IsolatedFootingSheetButtonTest : public QObject {
    Q_OBJECT

   private slots:
    // Points the user-scope QSettings paths at a temporary folder so the screens' saved settings
    // land there. It must run before any screen is built, and it stops the run if the folder could
    // not be made.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("footing-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("isolated-sheet-button-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    void buttonCoversNoControl_data() { addForms(); }
    void buttonCoversNoControl() {
        QFETCH(QString, form);
        withScreen(form, [](auto& d) {
            SheetButton* button = sheetButton(d);
            QVERIFY(button);
            // The button's rectangle in screen coordinates must lie wholly inside the screen.
            const QRect place(button->mapTo(&d.screen, QPoint()), button->size());
            QVERIFY(d.screen.rect().contains(place));
            for (QWidget* w : d.screen.template findChildren<QWidget*>()) {
                // Hidden widgets, separate top-level windows and the button's own children are
                // skipped.
                if (w == button || !w->isVisibleTo(&d.screen) || w->isWindow() || button->isAncestorOf(w)) continue;
                // Frames hold controls; what counts is a control or a label itself.
                if (!w->findChildren<QWidget*>().isEmpty() && !qobject_cast<QLabel*>(w)) {
                    const QRect frame(w->mapTo(&d.screen, QPoint()), w->size());
                    if (!frame.intersects(place)) continue;
                    QFAIL(qPrintable(QStringLiteral("covers frame %1").arg(w->objectName())));
                }
                const QRect other(w->mapTo(&d.screen, QPoint()), w->size());
                QVERIFY2(!other.intersects(place), qPrintable(w->objectName()));
            }
        });
    }

    void buttonWaitsForTheFirstDesignAndTheWindowFollowsBarPicks_data() { addForms(); }
    // The button is disabled until Command1 has designed once, and clicking it opens the window. A
    // later bar pick must update the open window without another click.
    void buttonWaitsForTheFirstDesignAndTheWindowFollowsBarPicks() {
        QFETCH(QString, form);
        withScreen(form, [](auto& d) {
            SheetButton* button = sheetButton(d);
            QVERIFY(!button->isEnabled());
            d.click("Command1");
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->sheetWindow() && button->sheetWindow()->isVisible());
            QVERIFY(shownSheetHtml(d).contains(QStringLiteral("in 12 mm bars")));
            // The "Label21: " prefix only serves textOf, which drops everything up to ": ", just
            // as the "x: " prefix below does.
            QVERIFY(shownSheetHtml(d).contains(textOf(QStringLiteral("Label21: ") + d.label("Label21").simplified())));

            pickFromPopup(d.combo(), 3);  // 22 mm
            const QString html = shownSheetHtml(d);
            QVERIFY(html.contains(QStringLiteral("in 22 mm bars")));
            QVERIFY(html.contains(QStringLiteral("Ø22 @ ")));
            // After the pick, these four labels hold the new mesh, bar counts and steel, and each
            // must appear in the sheet in its sheet wording.
            for (const char* label : {"Label21", "Label20", "Label22", "Label37"})
                QVERIFY2(html.contains(textOf(QStringLiteral("x: ") + d.label(label).simplified())), label);
        });
    }

    // Each screen gets a defaults row and a "failed bearing" row, plus one row each for Form12 and
    // Form13 with box 10 set to 60.
    void everyShownTextIsInTheSheet_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Typed>("typed");
        for (const char* form : {"Form11", "Form12", "Form13"}) {
            const QString f = QString::fromLatin1(form);
            QTest::addRow("%s defaults", form) << f << Typed{};
            QTest::addRow("%s failed bearing", form) << f
                                                     << Typed{{4, QStringLiteral("150")},
                                                              {1, QStringLiteral("200")},
                                                              {6, QStringLiteral("2")},
                                                              {8, QStringLiteral("100")}};
        }
        QTest::addRow("Form12 lengthened") << QStringLiteral("Form12") << Typed{{10, QStringLiteral("60")}};
        QTest::addRow("Form13 tension at the low edge")
            << QStringLiteral("Form13") << Typed{{10, QStringLiteral("60")}};
    }
    void everyShownTextIsInTheSheet() {
        QFETCH(QString, form);
        QFETCH(Typed, typed);
        withScreen(form, [&](auto& d) {
            for (const auto& [box, text] : typed) d.type(box, text);
            const QStringList shown = designAndCollectShownTexts(d);
            // Guards against a design that writes almost nothing, which would let the loop below
            // pass with too little checked.
            QVERIFY(shown.size() > 20);
            QTest::mouseClick(sheetButton(d), Qt::LeftButton);
            const QString html = shownSheetHtml(d);
            // Every row here expects a design that runs to the end; a stopped run is covered
            // separately.
            QVERIFY(!html.contains(QStringLiteral("Design stopped")));
            for (const QString& s : shown) QVERIFY2(html.contains(textOf(s)), qPrintable(s));
            // "ADEQUATE; governing: punching 0.41": the verdict, the check and its ratio as the sheet has them.
            const QString verdict = d.screen.template findChild<QLabel*>(QStringLiteral("VerdictLabel"))->toolTip();
            // The tooltip must contain the separator exactly once, giving the verdict and the
            // "check ratio" part.
            const QStringList parts = verdict.split(QStringLiteral("; governing: "));
            QCOMPARE(parts.size(), 2);
            QVERIFY2(html.contains(parts[0]), qPrintable(verdict));
            // The last space splits "punching 0.41" into the check name and its ratio. The name is
            // HTML-escaped because the sheet HTML escapes it.
            const qsizetype ratioAt = parts[1].lastIndexOf(u' ');
            QVERIFY2(html.contains(parts[1].left(ratioAt).toHtmlEscaped()), qPrintable(verdict));
            QVERIFY2(html.contains(parts[1].mid(ratioAt + 1)), qPrintable(verdict));
        });
    }

    void stoppedRunNamesTheStopAndTheRaisedThickness_data() { addForms(); }
    // With box 8 at 20, box 9 at 4 and box 1 at 400, the run stops with one message and raises box
    // 8 to 25. The sheet must name the stop and the raise from 20 to 25 cm.
    void stoppedRunNamesTheStopAndTheRaisedThickness() {
        QFETCH(QString, form);
        withScreen(form, [](auto& d) {
            d.type(8, QStringLiteral("20"));
            d.type(9, QStringLiteral("4"));
            d.type(1, QStringLiteral("400"));
            d.click("Command1");
            QCOMPARE(d.messages.entries.size(), 1);
            QCOMPARE(d.text(8)->text(), QStringLiteral("25"));
            QTest::mouseClick(sheetButton(d), Qt::LeftButton);
            const QString html = shownSheetHtml(d);
            QVERIFY(html.contains(QStringLiteral("depth not adequate")));
            QVERIFY(html.contains(QStringLiteral("RC thickness raised from 20 to 25 cm; design again")));
        });
    }

    void savedPdfOfTheDefaultDesignHoldsEveryShownText_data() { addForms(); }
    void savedPdfOfTheDefaultDesignHoldsEveryShownText() {
        QFETCH(QString, form);
        withScreen(form, [&](auto& d) {
            const QStringList shown = designAndCollectShownTexts(d);
            QTest::mouseClick(sheetButton(d), Qt::LeftButton);
            // The scripted dialogs are set up after the window is open and before the save button
            // is clicked. The PDF goes into `files`, which is removed with the test object.
            ScriptedSheetDialogs dialogs;
            ScopedSheetDialogs scoped(dialogs);
            dialogs.savePath = files.filePath(form + QStringLiteral(".pdf"));
            QTest::mouseClick(
                sheetButton(d)->sheetWindow()->template findChild<QPushButton*>(QStringLiteral("savePdfButton")),
                Qt::LeftButton);
            const QString info = run(QStringLiteral("pdfinfo"), {dialogs.savePath});
            const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
            QVERIFY(pages.hasMatch());
            // Five pages must come out; pdfinfo prints "Pages:" followed by the count.
            QCOMPARE(pages.captured(1).toInt(), 5);  // the bar bending schedule and the sketch have pages of their own
            // The text pdftotext extracts is simplified so the PDF's line breaks cannot split a
            // shown text.
            const QString text = run(QStringLiteral("pdftotext"), {dialogs.savePath, QStringLiteral("-")}).simplified();
            for (const QString& s : shown)
                QVERIFY2(text.contains(textOf(s)), qPrintable(s + QStringLiteral("\n") + text));
        });
    }

   private:
    // settingsDir holds the QSettings files and files holds the saved PDFs; each is removed when
    // the test object is destroyed.
    QTemporaryDir settingsDir;
    QTemporaryDir files;
};

// Builds the application and runs every private slot. The moc include is needed because this
// Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(IsolatedFootingSheetButtonTest)
#include "isolated_footing_sheet_button_test.moc"
