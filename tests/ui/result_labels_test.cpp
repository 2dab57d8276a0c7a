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

#include "cli/design_catalogue.h"
#include "cli/correction_loop.h"
#include "display/combined_footing_results.h"
#include "display/isolated_footing_results.h"
#include "display/number_texts.h"
#include "display/strap_footing_results.h"
#include "ui/screen/bar_box.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/screen/messages.h"
#include "ui/screen/result_labels.h"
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

// Presses "design" on the design's screen with its opening inputs under
// `rules`, then holds each labelled row of `table` against the batch's run of
// the same row.
template <class Run>
void expect_labels_show_rows(footing::ResultTable<Run> table, footing::DesignKind design, RuleSet rules) {
    const footing::cli::DesignEntry& entry = footing::cli::catalogue_entry(design);
    const QString form = q(entry.form);
    RecordedMessages messages;
    ScopedMessages guard(messages);
    const std::unique_ptr<DesignScreen> screen(create_design_screen(form));
    screen->show();
    screen->findChild<RulesBox*>()->setRuleSet(rules);
    QTest::mouseClick(screen->findChild<QAbstractButton*>(q(entry.design_button)), Qt::LeftButton);
    QVERIFY2(messages.entries.isEmpty(), qPrintable(form));

    const footing::cli::DesignAdapter& adapter = footing::cli::design_adapter(design);
    std::vector<std::string> inputs;
    for (const footing::cli::InputColumn& column : adapter.inputs) inputs.push_back(column.default_text);
    const footing::cli::RowRun run = footing::cli::run_row(adapter, inputs, 0, rules);
    QVERIFY2(run.completed && run.presses == 1, run.outcome.c_str());

    std::size_t screenText = 0, number = 0;
    for (const footing::ResultField<Run>& row : table) {
        const bool numbered = !row.column.empty() && row.cell == footing::ResultCell::Number;
        if (!row.label.empty()) {
            const QString where = QStringLiteral("%1 %2 (%3)").arg(form, q(row.label), q(row.name));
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
        using footing::DesignKind;
        expect_labels_show_rows(footing::axial_footing_results(), DesignKind::Axial, set);
        expect_labels_show_rows(footing::moment_footing_results(), DesignKind::MomentUniform, set);
        expect_labels_show_rows(footing::moment_footing_results(), DesignKind::MomentNonUniform, set);
        expect_labels_show_rows(footing::strap_footing_results(), DesignKind::Strap, set);
        expect_labels_show_rows(footing::combined_footing_results(), DesignKind::Combined, set);
    }

    // A row added with a label, in a copy of a table here, reaches its label
    // with no other edit: named for a screen reader at once, written by a run.
    void addedRowReachesItsLabel() {
        using Row = footing::ResultField<footing::AxialFootingRun>;
        const footing::ResultTable<footing::AxialFootingRun> today = footing::axial_footing_results();
        std::vector<Row> rows(today.begin(), today.end());
        rows.push_back({.name = "rc_B_again", .meaning = "RC footing width, once more", .unit = "m",
                        .value = [](const footing::AxialFootingRun& run) -> std::optional<double> { return run.r.B; },
                        .label = "LabelNew", .accessible_name = "RC width once more (m)",
                        .text = [](const footing::IsolatedFootingTexts& t) { return &t.rc_width; }});
        QWidget screen;
        for (const Row& row : rows)
            if (!row.label.empty()) (new QLabel(&screen))->setObjectName(q(row.label));
        const ResultLabels<footing::IsolatedFootingTexts> labels(&screen,
                                                                 footing::ResultTable<footing::AxialFootingRun>(rows));
        auto* added = screen.findChild<QLabel*>(QStringLiteral("LabelNew"));
        QCOMPARE(added->accessibleName(), QStringLiteral("RC width once more (m)"));
        footing::IsolatedFootingTexts texts;
        texts.rc_width = "1.9";
        labels.show(texts);
        QCOMPARE(added->text(), QStringLiteral("1.9"));
    }
};

QTEST_MAIN(ResultLabelsTest)
#include "result_labels_test.moc"
