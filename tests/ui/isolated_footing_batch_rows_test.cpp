// A batch row of an isolated footing gives what its screen shows for the
// same typed texts: every result label and the bar box after a design, or
// the message and the thickness written back after a stop.
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "display/input_problems.h"
#include "isolated_screens.h"
#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/isolated/moment_footing_screen.h"

namespace {

using Typed = std::map<std::string, QString>;

// The box each input column stands for.
const std::map<std::string, int> kBoxOfColumn = {{"Pw", 1}, {"t", 2},   {"b", 3},   {"fcu", 4},   {"fy", 5},
                                                 {"qall", 6}, {"t1", 7}, {"tRC", 8}, {"cover", 9}, {"Mw", 10}};

// The label each schedule column copies; the bar box stands for "bar".
std::map<std::string, QString> labelsOfColumns(const QString& form) {
    return {{"pc_L1", "Label43"},        {"pc_B1", "Label44"},           {"pc_t1_m", "Label45"},
            {"rc_L", "Label46"},         {"rc_B", "Label47"},            {"rc_tRC_m", "Label48"},
            {"pc_t1_cm", "Label23"},     {"rc_tRC_cm", "Label24"},
            {"short_projection", form == u"Form11" ? "Label42" : "Label51"},
            {"long_projection", "Label50"}, {"As", "Label19"},           {"bars_per_m", "Label21"},
            {"bars_L", "Label20"},       {"bars_B", "Label22"},          {"shear", "Label32"},
            {"punching", "Label33"},     {"bearing", "Label34"},         {"pc_volume", "Label35"},
            {"rc_volume", "Label36"},    {"steel_weight", "Label37"}};
}

// Maps a screen to the name of its design in the built-in registry; any form other than Form11 or
// Form12 falls through to "moment-nonuniform", so Form13 gets that design.
const char* designOf(const QString& form) {
    return form == u"Form11" ? "axial" : form == u"Form12" ? "moment-uniform" : "moment-nonuniform";
}

}  // namespace

// Registers the std::map alias with Qt's meta-type system, which QTest::addColumn<Typed> and
// QFETCH need before a map can be a data column.
Q_DECLARE_METATYPE(Typed)

class IsolatedFootingBatchRowsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a screen, the texts typed by column name (the pseudo-column "circular" stands
    // for ticking the check box) and the popup row of the bar box, where 0 leaves the bar the
    // design picked.
    void rowGivesTheScreensTexts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<int>("barRow");
        for (const char* form : {"Form11", "Form12", "Form13"}) {
            const QString f = QString::fromLatin1(form);
            QTest::addRow("%s defaults", form) << f << Typed{} << 0;
            QTest::addRow("%s failed bearing, 18 mm", form)
                << f << Typed{{"fcu", "150"}, {"Pw", "200"}, {"qall", "2"}, {"tRC", "100"}} << 2;
            QTest::addRow("%s circular, 25 mm", form) << f << Typed{{"circular", "yes"}} << 4;
            QTest::addRow("%s thin slab", form) << f << Typed{{"tRC", "20"}, {"cover", "4"}, {"Pw", "400"}} << 0;
            QTest::addRow("%s input error", form) << f << Typed{{"qall", "0"}} << 0;
        }
        // The Mw rows exist only for the two moment screens, since Mw lives in box 10, which the
        // axial screen's design has no column for.
        QTest::addRow("Form12 lengthened") << QStringLiteral("Form12") << Typed{{"Mw", "60"}} << 0;
        QTest::addRow("Form13 low edge in tension") << QStringLiteral("Form13") << Typed{{"Mw", "60"}} << 1;
    }
    void rowGivesTheScreensTexts() {
        QFETCH(QString, form);
        QFETCH(Typed, typed);
        QFETCH(int, barRow);
        // The batch side: every input column takes the typed text if the row gives one, else the
        // column's own default text, in the design's input order, and is pressed once with the bar
        // row.
        const footing::cli::DesignRegistry registry = footing::cli::builtin_designs();
        const footing::cli::DesignAdapter& design = *registry.find(designOf(form));
        std::vector<std::string> cells;
        for (const footing::cli::InputColumn& c : design.inputs)
            cells.push_back(typed.count(c.name) ? typed.at(c.name).toStdString() : c.default_text);
        const footing::cli::PressOutcome outcome = design.press(cells, barRow);

        // The screen side gets the same texts; kBoxOfColumn.at throws std::out_of_range for any
        // typed column it does not list, so each new row may only use its keys or "circular".
        withScreen(form, [&](auto& d) {
            for (const auto& [column, text] : typed) {
                if (column == "circular")
                    d.click("Check1");
                else
                    d.type(kBoxOfColumn.at(column), text);
            }
            d.click("Command1");
            // A stop must raise exactly one message whose prompt equals the batch message with the
            // batch's list of broken rules appended.
            if (!outcome.completed) {
                QCOMPARE(d.messages.entries.size(), 1);
                // The screen's second line names the boxes as the batch does.
                QCOMPARE(d.messages.entries[0].prompt,
                         QString::fromStdString(footing::with_broken_rules(
                             outcome.message, footing::cli::broken_rules(design, cells))));
                // Box 8 is tRC: with no correction it keeps what was typed there, or the screen's
                // starting "60"; with one, the correction must be for tRC and its text must be
                // what the box now shows.
                const QString box = d.text(8)->text();
                if (outcome.corrections.empty()) {
                    QCOMPARE(box, typed.count("tRC") ? typed.at("tRC") : QStringLiteral("60"));
                } else {
                    QCOMPARE(design.inputs[outcome.corrections[0].column].name, std::string("tRC"));
                    QCOMPARE(box, QString::fromStdString(outcome.corrections[0].text));
                }
                return;
            }
            QVERIFY(d.messages.entries.isEmpty());
            // The screen picks the bar from its popup after designing, while the batch took the
            // same row inside press.
            if (barRow != 0) pickFromPopup(d.combo(), barRow);
            const auto labels = labelsOfColumns(form);
            QCOMPARE(outcome.cells.size(), design.results.size());
            // Each result column is compared with its name prefixed on both sides, so a failing
            // compare names the column; "bar" is read from the combo box rather than a label.
            for (std::size_t i = 0; i < design.results.size(); ++i) {
                const std::string& column = design.results[i];
                if (column == "dowels") continue;  // the schedule's own: no label shows the dowels as bars
                const QString shown =
                    column == "bar" ? d.combo()->currentText() : d.label(qPrintable(labels.at(column)));
                QCOMPARE(QString::fromStdString(column + ": " + outcome.cells[i]),
                         QString::fromStdString(column + ": ") + shown);
            }
        });
    }
};

QTEST_MAIN(IsolatedFootingBatchRowsTest)
#include "isolated_footing_batch_rows_test.moc"
