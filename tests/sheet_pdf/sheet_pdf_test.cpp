// The calculation sheet as PDF: pages, running header and footer, tables
// that break between rows with their head row repeated, the stop, the
// sketch in vectors; and the page flow underneath.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "info/program_info.h"
#include "sample_sheet.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/strap_footing_sheet.h"
#include "sheet_pdf/page_flow.h"
#include "sheet_pdf/sheet_pdf.h"

// Registers Sheet with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(footing::Sheet)

namespace {

// Runs a poppler tool and returns its standard output.
QString poppler(const QString& tool, const QStringList& arguments) {
    // The tool gets 60 s to finish. A timeout or a non-zero exit ends the whole run through qFatal
    // rather than failing one test. Standard output is read only after the process has finished.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed; poppler-utils is installed by scripts/install-deps.sh", qPrintable(tool));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's report. It returns -1 when that line is missing, so page
// loops run zero times and a page-count check fails.
int pageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int page) {
    // -f and -l with the same number extract a single page. -layout keeps columns apart with runs
    // of spaces, which the " +" patterns in the checks rely on. "-" sends the text to standard
    // output.
    const QString n = QString::number(page);
    // A no-break space binds a number to its unit; read it as a blank. The
    // typeface's "fi" ligature stays as pdftotext gives it.
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                                 QStringLiteral("-l"), n, pdf, QStringLiteral("-")})
        .replace(QChar(0xA0), QLatin1Char(' '));
}

// A drawing with a text only a vector sketch leaves in the PDF's text.
SheetSketch testSketch() {
    // A 300 × 200 sketch drawn through a painter callback. Its label reaches the PDF's text only
    // if it is kept as vector text, so finding "L = 2.20 m" shows the sketch was not rasterised.
    return {QSizeF(300, 200), [](QPainter& painter) {
                painter.setPen(QPen(Qt::black, 2));
                painter.setBrush(QColor(255, 192, 128));
                painter.drawRect(40, 120, 220, 40);
                painter.drawRect(130, 20, 40, 100);
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(12);
                painter.setFont(font);
                painter.drawText(QPointF(110, 185), QStringLiteral("L = 2.20 m"));
            }};
}

// Builds a flow block from height, gap, keep and repeat in that order, with the last member left
// empty. By default the block is not kept with the next, has no head row to repeat (-1), and has
// no gap above it.
FlowBlock block(qreal height, bool keep = false, int repeat = -1, qreal gap = 0) {
    return {height, gap, keep, repeat, {}};
}

}  // namespace

// Each private slot is a test case, and a slot ending in _data supplies the rows for the slot of
// the same name.
class SheetPdfTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test. All tests share the one temporary directory, which is removed
    // when the test object is destroyed.
    void init() { QVERIFY(dir.isValid()); }

    // A sheet with a long section spans pages; each page carries the
    // running header and "page N of M", and a continued table its head row.
    void longSheetSpansPagesWithHeaderFooterAndRepeatedHead() {
        // 90 strips give a table long enough to run over at least three pages. apply fills the
        // seven title-block fields shown in the running header and footer.
        footing::Sheet sheet = sample_sheet(90);
        sheet.apply({"Clinic, block B", "", "F1", "R. Engineer", "", "", "2026-12-13"});
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(write_sheet_pdf(sheet, pdf, testSketch()));

        const int pages = pageCount(pdf);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // A4 is 595 × 841.89 pts, so the pattern accepts 841 or 842 with any decimals.
        QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Page size:\\s+595[.\\d]* x 84[12][.\\d]* pts \\(A4\\)"))));
        QString all;
        // Every page must carry the program title with its version, "page N of M" and the project
        // name. The text is also gathered so the fragment checks below can span pages.
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            all += text;
            QVERIFY2(text.contains(QStringLiteral("Footing calculator %1 — Isolated footing under an axial load")
                                       .arg(QString::fromLatin1(footing::kProgramVersion))),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("page %1 of %2").arg(page).arg(pages)));
            QVERIFY(text.contains(QStringLiteral("Clinic, block B")));
            // The long strip-by-strip table continues on every page but the
            // last: its head row opens each of them.
            if (page > 1 && text.contains(QStringLiteral("moment at strip")))
                QVERIFY2(text.indexOf(QStringLiteral("With values")) < text.indexOf(QStringLiteral("moment at strip")),
                         qPrintable(text));
        }
        // Each fragment must appear somewhere in the document: inputs, headings, a formula with
        // its substitution, notes, checks, quantities and the sketch's label.
        for (const char* expected :
             {"Isolated footing under an axial load", "R. Engineer", "2026-12-13", "working column load", "60 × 30",
              "1. Plain-concrete footing", "2. Bending", "qu = 1.5·Pw / (L·B)", "1.5 × 100 / (2.20 × 1.90)",
              "35.885 t/m²", "minimum steel governs", "8.12 ≥ 2.2", "adequate", "unsafe", "moment at strip 90",
              "5. Reinforcement and quantities", "12 mm bars", "86.95 kg", "elevation and plan", "L = 2.20 m"})
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
        // A completed run must not print the stop block.
        QVERIFY(!all.contains(QStringLiteral("Design stopped")));
        // No row is cut in two: every strip's row is whole on one page.
        for (int strip = 1; strip <= 90; ++strip)
            QVERIFY2(all.contains(QRegularExpression(QStringLiteral("moment at strip %1 +Mu,i = qu·xi²/2").arg(strip))),
                     qPrintable(QString::number(strip)));
    }

    void stoppedRunNamesTheStopAndTheCorrection() {
        // stopped records the reason and the correction on the sheet.
        footing::Sheet sheet = sample_sheet();
        sheet.stopped("C1 = 1.93 < 2.2: depth not adequate", "RC thickness raised from 60 to 65 cm; design again");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // This writes through the QIODevice overload. The bytes are then copied to a file, because
        // the poppler tools read only from a path.
        QVERIFY(write_sheet_pdf(sheet, buffer));
        const QString pdf = dir.filePath(QStringLiteral("stop.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
        file.close();
        const int pages = pageCount(pdf);
        // The stop block is looked for on the last page, which must also read "page N of N".
        const QString text = pageText(pdf, pages);
        QVERIFY(text.contains(QStringLiteral("Design stopped")));
        QVERIFY(text.contains(QStringLiteral("C1 = 1.93 < 2.2: depth not adequate")));
        QVERIFY(text.contains(QStringLiteral("Corrected: RC thickness raised from 60 to 65 cm; design again")));
        QVERIFY(text.contains(QStringLiteral("page %1 of %1").arg(pages)));
        // Without a picture the figure slot is left out.
        QVERIFY(!text.contains(QStringLiteral("elevation and plan")));
    }

    // For each design, passing and failing: page 1 tells a reviewer the
    // answer (the verdict, every check with its ratio), the title block is
    // filled on every page, and the sketch closes the sheet on a page of its own.
    void firstPageTellsTheAnswer_data() {
        // A row gives a sheet, a pattern for the verdict that follows "Summary", and patterns for
        // check rows that must show a ratio and a verdict word.
        QTest::addColumn<footing::Sheet>("sheet");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("rows");  // "check … ratio" patterns

        using namespace footing;
        // The inputs are aggregates filled by position. Each thin variant raises the load and
        // lowers the RC thickness, so shear and punching fail.
        const AxialFootingInput axial{100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
        AxialFootingInput thin = axial;
        thin.Pw = 150, thin.tRC = 35;
        QTest::newRow("axial") << axial_footing_sheet(axial, design_axial_footing(axial), 0)
                               << QStringLiteral("ADEQUATE")
                               << QStringList{QStringLiteral("one-way shear .* 0.35 +safe"),
                                              QStringLiteral("punching .* 0.41 +safe"),
                                              QStringLiteral("bar spacing, mesh .* 0.22 +(fi|ﬁ)ts")};
        QTest::newRow("axial, thin") << axial_footing_sheet(thin, design_axial_footing(thin), 0)
                                     << QStringLiteral("NOT ADEQUATE: shear, punching")
                                     << QStringList{QStringLiteral("one-way shear .* 1.03 +unsafe"),
                                                    QStringLiteral("punching .* 1.80 +unsafe")};
        const MomentFootingInput moment{10, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
        MomentFootingInput thin_moment = moment;
        thin_moment.Pw = 150, thin_moment.tRC = 35;
        QTest::newRow("uniform") << uniform_stress_footing_sheet(moment, design_uniform_stress_footing(moment), 0)
                                 << QStringLiteral("ADEQUATE") << QStringList{QStringLiteral("bearing .* 0.37 +safe")};
        QTest::newRow("non-uniform, thin")
            << nonuniform_stress_footing_sheet(thin_moment, design_nonuniform_stress_footing(thin_moment), 0)
            << QStringLiteral("NOT ADEQUATE: shear, punching") << QStringList{QStringLiteral("punching .* 1.81 +unsafe")};
        StrapFootingInput strap;
        strap.P1 = 70, strap.t1 = 70, strap.b1 = 30, strap.P2 = 90, strap.t2 = 90, strap.b2 = 30;
        strap.fy = 3600, strap.fy_stirrups = 2800, strap.qall = 1.5, strap.fcu = 250;
        strap.spacing = 6, strap.strap_thickness = 120, strap.strap_width = 30;
        strap.footing1_thickness = 60, strap.footing2_thickness = 60, strap.pc_extension = 30;
        strap.eccentricity = 100, strap.cover = 5;
        strap.stirrups_per_metre = 6, strap.stirrup_diameter = 8, strap.stirrup_branches = 2;
        // The same strap input is built twice. With the first bar choices it passes; with 12 mm
        // strap bars the top bars do not fit a layer, which fails the verdict.
        QTest::newRow("strap, 28 mm strap bars")
            << strap_footing_sheet(strap, design_strap_footing(strap), StrapBarPositions{0, 0, 5, 0})
            << QStringLiteral("ADEQUATE") << QStringList{QStringLiteral("shear, strap beam .* 0.46 +web steel needed")};
        QTest::newRow("strap, 12 mm strap bars")
            << strap_footing_sheet(strap, design_strap_footing(strap), 0)
            << QStringLiteral("NOT ADEQUATE: bar (fi|ﬁ)t \\(strap top bars\\)")
            << QStringList{QStringLiteral("bars per layer, strap top bars .* 2.30 +bars do not (fi|ﬁ)t")};
        const CombinedFootingInput combined{80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5};
        CombinedFootingInput heavy = combined;
        heavy.P2 = 250, heavy.tRC = 50;
        QTest::newRow("combined") << combined_footing_sheet(combined, design_combined_footing(combined), 0)
                                  << QStringLiteral("ADEQUATE")
                                  << QStringList{QStringLiteral("punching, column 2 .* 0.67 +safe")};
        // The heavy variant raises the second column's load and the thickness, and the one-way
        // shear along L still fails, with any ratio from 1.00 to 1.99.
        QTest::newRow("combined, heavy") << combined_footing_sheet(heavy, design_combined_footing(heavy), 0)
                                         << QStringLiteral("NOT ADEQUATE: shear \\(along L\\), punching")
                                         << QStringList{QStringLiteral("one-way shear, along L .* 1.\\d\\d +unsafe")};
    }
    void firstPageTellsTheAnswer() {
        QFETCH(footing::Sheet, sheet);
        QFETCH(QString, verdict);
        QFETCH(QStringList, rows);
        // apply fills the title block's seven fields: project, job, sheet, designer, checker,
        // revision and date.
        sheet.apply({"Clinic", "24-107", "F3", "R. Engineer", "S. Checker", "B", "2026-12-13"});
        const QString pdf = dir.filePath(QStringLiteral("answer.pdf"));
        QVERIFY(write_sheet_pdf(sheet, pdf, testSketch()));
        const QString first = pageText(pdf, 1);
        QVERIFY2(first.contains(QRegularExpression(QStringLiteral("Summary\\s+") + verdict)), qPrintable(first));
        // The check table's head row must list its six columns in this order, separated by spaces.
        QVERIFY(first.contains(QRegularExpression(QStringLiteral("Check +Demand +Capacity +Unit +Ratio +Verdict"))));
        for (const QString& row : rows)
            QVERIFY2(first.contains(QRegularExpression(row)), qPrintable(row + QStringLiteral("\n") + first));
        QVERIFY(first.contains(QStringLiteral("governs")));
        // Page 1 must show the job number, the checker and the revision label; "classic" is also
        // looked for there.
        for (const char* field : {"24-107", "S. Checker", "Revision", "classic"})
            QVERIFY2(first.contains(QString::fromUtf8(field)), field);
        const int pages = pageCount(pdf);
        // Every page's footer joins project, job, revision, designer and checker with "·".
        for (int page = 1; page <= pages; ++page)
            QVERIFY(pageText(pdf, page).contains(
                QStringLiteral("Clinic · job 24-107 · rev. B · designed R. Engineer · checked S. Checker")));
        const QString last = pageText(pdf, pages);
        // A completed run closes with its own drawing, not the screen's sketch.
        QVERIFY2(last.contains(QStringLiteral("PLAN")) && last.contains(QStringLiteral("scale 1:")) &&
                     !last.contains(QStringLiteral("L = 2.20 m")) && !last.contains(QStringLiteral("Step")),
                 qPrintable(last));
    }

    // An isolated footing's inputs are one list: however far page 1's answer
    // and history reach, the list is never split into a stub.
    void inputsStayOnOnePage() {
        // A load large enough to give a long page 1. The outcome is designed once and reused for
        // every try.
        const footing::AxialFootingInput heavy{450, 60, 30, 250, 3600, 1.25, 40, 45, 5, false};
        const footing::AxialFootingOutcome outcome = footing::design_axial_footing(heavy);
        // Each try adds one more depth stop to the history, from 0 to 5, shifting where page 1's
        // answer and history end. The first and last input lines must land on the same page every
        // time.
        for (int tries = 0; tries <= 5; ++tries) {
            footing::SheetContext context;
            for (int k = 0; k < tries; ++k)
                context.history.push_back(footing::DepthNotAdequate{footing::DepthSection::Footing, 1.5 + 0.1 * k,
                                                                    20.0 + 5 * k, 25.0 + 5 * k});
            const footing::Sheet sheet = footing::axial_footing_sheet(heavy, outcome, 0, context);
            // Each try writes over the same file.
            const QString pdf = dir.filePath(QStringLiteral("inputs.pdf"));
            QVERIFY(write_sheet_pdf(sheet, pdf));
            // 0 means not found yet, so the first page holding each line is kept, and the check
            // needs the list to be found at all.
            int first = 0, last = 0;
            for (int page = 1; page <= pageCount(pdf); ++page) {
                const QString text = pageText(pdf, page);
                if (!first && text.contains(QStringLiteral("working column load"))) first = page;
                if (!last && text.contains(QStringLiteral("circular column"))) last = page;
            }
            QVERIFY2(first > 0 && first == last, qPrintable(QStringLiteral("%1 tries: pages %2 and %3")
                                                                 .arg(tries).arg(first).arg(last)));
        }
    }

    void unwritablePathFails() {
        // The subdirectory does not exist, so writing must fail and must leave no file behind.
        const QString pdf = dir.filePath(QStringLiteral("missing/sheet.pdf"));
        QVERIFY(!write_sheet_pdf(sample_sheet(), pdf));
        QVERIFY(!QFile::exists(pdf));
    }

    // The page flow: blocks never split; a heading keeps with its table's
    // head row and first row; a row opening a page brings the head row.
    void pageFlowBreaksBetweenBlocks_data() {
        QTest::addColumn<std::vector<FlowBlock>>("blocks");
        // Each page is written as "index@top" per block, joined by spaces, with pages joined by
        // '|'; every page is 100 tall.
        QTest::addColumn<QString>("pages");  // "block@top" per page, pages split by '|'

        // The second block's gap of 10 puts it at 30 + 10 = 40, and the third follows at 40 + 30 =
        // 70.
        QTest::newRow("all on one page") << std::vector{block(30), block(30, false, -1, 10), block(20)}
                                         << QStringLiteral("0@0 1@40 2@70");
        // 60 + 10 + 30 ends exactly at 100. The next block would need 110 + 30, so it opens page 2
        // at 0, with its gap dropped.
        QTest::newRow("gap dropped at the top of a page")
            << std::vector{block(60), block(30, false, -1, 10), block(30, false, -1, 10)}
            << QStringLiteral("0@0 1@70|2@0");
        // The heading is kept with the next block, and the rows name block 0 as their head. Row 2
        // ends at 90, row 3 would end at 130, so page 2 repeats block 0 at the top and puts row 3
        // under it at 10.
        QTest::newRow("table head repeats on the next page")
            << std::vector{block(10, true), block(40, false, 0), block(40, false, 0), block(40, false, 0)}
            << QStringLiteral("0@0 1@10 2@50|0@0 3@10");
        // 70 + 10 + 10 + 20 = 110 exceeds 100, so the heading, the head row and the first row all
        // move to page 2 together.
        QTest::newRow("heading moves with head row and first row")
            << std::vector{block(70), block(10, true), block(10, true, -1), block(20, false, 2)}
            << QStringLiteral("0@0|1@0 2@10 3@20");
        QTest::newRow("taller than a page: a page of its own")
            << std::vector{block(20), block(150), block(20)} << QStringLiteral("0@0|1@0|2@0");
    }
    void pageFlowBreaksBetweenBlocks() {
        QFETCH(std::vector<FlowBlock>, blocks);
        QFETCH(QString, pages);
        QStringList laid;
        // paginate is given a page height of 100 and returns pages of blocks, each placed with its
        // index and top.
        for (const FlowPage& page : paginate(blocks, 100)) {
            QStringList placed;
            for (const PlacedBlock& p : page) placed << QStringLiteral("%1@%2").arg(p.block).arg(p.top);
            laid << placed.join(QLatin1Char(' '));
        }
        QCOMPARE(laid.join(QLatin1Char('|')), pages);
    }

private:
    // One directory for all the files this test object writes.
    QTemporaryDir dir;
};

QTEST_MAIN(SheetPdfTest)
#include "sheet_pdf_test.moc"
