// A batch row of the strap footing against Form14 itself: the same texts
// typed into the boxes and pressed give the same message, the same box
// written back and, once the design completes, the same label texts.
#include <QTest>

#include "cli/correction_loop.h"
#include "cli/quantity_cells.h"
#include "cli/strap_adapter.h"
#include "display/input_problems.h"
#include "test_support.h"
#include "ui/strap/strap_footing_screen.h"

namespace {

using Form14 = ScreenDriver<StrapFootingScreen>;

// The box of each input column, in the adapter's order.
const int kBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 23, 24, 19};

// The label of each schedule column, in the adapter's order.
const char* const kLabels[] = {
    "Label20", "Label23", "Label24", "Label25", "Label26", "Label27", "Label47", "Label48", "Label50", "Label51",
    "Label53", "Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label62", "Label63", "Label64",
    "Label65", "Label59", "Label74", "Label70", "Label72", "Label83", "Label84", "Label78", "Label79", "Label80",
};

}  // namespace

class StrapFootingBatchTest : public QObject {
    Q_OBJECT
private slots:
    void rowGivesTheScreensTexts_data() {
        QTest::addColumn<QStringList>("changes");  // "column=text"
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("presses");
        QTest::newRow("defaults") << QStringList{} << 0 << 1;
        QTest::newRow("narrow strap, 18 mm") << QStringList{QStringLiteral("strap_width=15")} << 2 << 1;
        QTest::newRow("wide strap, 28 mm") << QStringList{QStringLiteral("strap_width=60")} << 5 << 1;
        QTest::newRow("thin footing 2 raised") << QStringList{QStringLiteral("footing2_thickness=10")} << 1 << 3;
        QTest::newRow("no stirrups") << QStringList{QStringLiteral("stirrup_branches=0")} << 0 << 1;
        // A decimal comma is refused on the screen (see design_screens_truth_test).
        QTest::newRow("typed as in a box") << QStringList{QStringLiteral("P1=70t")} << 0
                                           << 1;
    }

    void rowGivesTheScreensTexts() {
        QFETCH(QStringList, changes);
        QFETCH(int, barPosition);
        QFETCH(int, presses);
        const footing::cli::DesignAdapter design = footing::cli::strap_footing_adapter();
        QCOMPARE(design.inputs.size(), std::size(kBoxes));
        // The screen's labels, then the sheet's quantities, which no label shows.
        QCOMPARE(design.results.size(), std::size(kLabels) + std::size(footing::cli::kQuantityResults));
        std::vector<std::string> inputs;
        for (const auto& column : design.inputs) inputs.push_back(column.default_text);

        Form14 f;
        for (const QString& change : changes) {
            const QStringList parts = change.split(u'=');
            for (std::size_t i = 0; i < design.inputs.size(); ++i) {
                if (design.inputs[i].name != parts[0].toStdString()) continue;
                inputs[i] = parts[1].toStdString();
                f.type(kBoxes[i], parts[1]);
            }
        }
        for (int press = 1; press <= presses; ++press) {
            const qsizetype shownBefore = f.messages.entries.size();
            f.click("Command2");
            const footing::cli::PressOutcome outcome = design.press(inputs, barPosition);
            const QString shown =
                f.messages.entries.size() > shownBefore ? f.messages.entries.last().prompt : QString();
            // The screen's second line names the boxes as the batch does.
            QCOMPARE(shown, QString::fromStdString(footing::with_broken_rules(
                                outcome.message, footing::cli::broken_rules(design, inputs))));
            for (const footing::cli::Correction& c : outcome.corrections) {
                QCOMPARE(f.text(kBoxes[c.column])->text(), QString::fromStdString(c.text));
                inputs[c.column] = c.text;
            }
            QCOMPARE(outcome.completed, press == presses && outcome.message.empty());
            if (!outcome.completed) continue;
            for (int box : {1, 2, 4, 3}) pickFromPopup(f.combo(box), barPosition);
            for (std::size_t i = 0; i < std::size(kLabels); ++i)
                QCOMPARE(QStringLiteral("%1: %2").arg(kLabels[i], f.label(kLabels[i])),
                         QStringLiteral("%1: %2").arg(kLabels[i], QString::fromStdString(outcome.cells[i])));
        }
        // The correction loop reaches the same end on its own.
        const footing::cli::RowRun run = footing::cli::run_row(design, inputs, barPosition);
        QCOMPARE(run.presses, 1);
    }
};

QTEST_MAIN(StrapFootingBatchTest)
#include "strap_footing_batch_test.moc"
