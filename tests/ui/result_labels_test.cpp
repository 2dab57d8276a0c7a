// Every output a result table gives a screen label reaches that label: after
// a design press the label shows the row's screen text (as the batch writes
// it for the same inputs), the row's number in the digits the screen rounds
// it to, and says the row's accessible name. A row added with a label is
// checked here with no other edit.
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "cli/builtin_designs.h"
#include "cli/correction_loop.h"
#include "display/combined_footing_results.h"
#include "display/isolated_footing_results.h"
#include "display/number_texts.h"
#include "display/strap_footing_results.h"
#include "ui/screen/bar_box.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/screen/messages.h"
#include "ui/screen/rules_box.h"

namespace {

using footing::RuleSet;

// What a label or a bar box shows.
QString shown_text(const QWidget* control) {
    if (const auto* box = qobject_cast<const BarBox*>(control)) return box->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return QStringLiteral("<neither a label nor a bar box>");
}

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Presses "design" on `form` with its opening inputs under `rules`, then
// holds each labelled row of `table` against the batch's run of the same row.
template <class Run>
void expect_labels_show_rows(footing::ResultTable<Run> table, const char* form, const char* design,
                             const char* designButton, RuleSet rules) {
    RecordedMessages messages;
    ScopedMessages guard(messages);
    const std::unique_ptr<DesignScreen> screen(create_design_screen(QString::fromLatin1(form)));
    screen->show();
    screen->findChild<RulesBox*>()->setRuleSet(rules);
    QTest::mouseClick(screen->findChild<QAbstractButton*>(QString::fromLatin1(designButton)), Qt::LeftButton);
    QVERIFY2(messages.entries.isEmpty(), form);

    const footing::cli::DesignRegistry designs = footing::cli::builtin_designs();
    const footing::cli::DesignAdapter& adapter = *designs.find(design);
    std::vector<std::string> inputs;
    for (const footing::cli::InputColumn& column : adapter.inputs) inputs.push_back(column.default_text);
    const footing::cli::RowRun run = footing::cli::run_row(adapter, inputs, 0, rules);
    QVERIFY2(run.completed && run.presses == 1, run.outcome.c_str());

    std::size_t screenText = 0, number = 0;
    for (const footing::ResultField<Run>& row : table) {
        const bool numbered = !row.column.empty() && row.cell == footing::ResultCell::Number;
        if (!row.label.empty()) {
            const QString where = QStringLiteral("%1 %2 (%3)").arg(QLatin1StringView(form), q(row.label), q(row.name));
            const QList<QWidget*> controls = screen->findChildren<QWidget*>(q(row.label));
            QVERIFY2(controls.size() == 1, qPrintable(where + QStringLiteral(": not one control of that name")));
            const QWidget* control = controls.front();
            QCOMPARE(where + QStringLiteral(": ") + control->accessibleName(),
                     where + QStringLiteral(": ") + q(row.accessible_name));
            const QString text = shown_text(control);
            if (!row.name.empty())
                QCOMPARE(where + QStringLiteral(": ") + text,
                         where + QStringLiteral(": ") + QString::fromStdString(run.cells.at(screenText)));
            if (numbered && run.numbers.at(number)) {
                const double value = *run.numbers.at(number);
                QVERIFY2(text.contains(QString::fromStdString(footing::PlainNumber(value))) ||
                             text.contains(QString::fromStdString(footing::PaddedNumber(value))),
                         qPrintable(where + QStringLiteral(": the number is not in '") + text + QStringLiteral("'")));
            }
        }
        if (numbered) ++number;
        if (!row.name.empty()) ++screenText;
    }
}

}  // namespace

class ResultLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLabelledRowReachesItsLabel_data() {
        QTest::addColumn<int>("rules");
        QTest::addRow("classic") << static_cast<int>(RuleSet::Classic);
        QTest::addRow("ECP 203-2007") << static_cast<int>(RuleSet::Ecp2007);
    }
    void everyLabelledRowReachesItsLabel() {
        QFETCH(int, rules);
        const auto set = static_cast<RuleSet>(rules);
        expect_labels_show_rows(footing::axial_footing_results(), "Form11", "axial", "Command1", set);
        expect_labels_show_rows(footing::moment_footing_results(), "Form12", "moment-uniform", "Command1", set);
        expect_labels_show_rows(footing::moment_footing_results(), "Form13", "moment-nonuniform", "Command1", set);
        expect_labels_show_rows(footing::strap_footing_results(), "Form14", "strap", "Command2", set);
        expect_labels_show_rows(footing::combined_footing_results(), "Form90", "combined", "Command2", set);
    }
};

QTEST_MAIN(ResultLabelsTest)
#include "result_labels_test.moc"
