// "save…" and "open…" on the five design screens, the title's file name and
// "*", and the menu's recent designs: what a user sees before saving is what
// the reopened screen shows, a damaged file changes nothing, and the buttons
// cover no control.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <sstream>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "core/rules.h"
#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/combined/combined_footing_screen.h"
#include "ui/design_files/design_file.h"
#include "ui/design_files/design_file_controls.h"
#include "ui/design_files/design_file_dialogs.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/shell/menu_screen.h"
#include "ui/shell/navigator.h"
#include "ui/design_files/recent_designs.h"
#include "ui/screen/rules_box.h"

namespace {

using footing::DesignKind;

// The screen table every slot walks. Each entry carries a design kind, the form's object name and
// its design button's name, read below as s.design, s.form and s.designButton.
const std::vector<DesignScreenName> kScreens = design_screens();

// Everything a user reads on a screen: every label, box, bar box, tick and
// the rule set, by the control's name.
std::map<QString, QString> shown_texts(QWidget& screen) {
    std::map<QString, QString> texts;
    // A control with no object name is keyed "#0", "#1", … in the order findChildren returns it,
    // so two unnamed labels never overwrite one entry. The one counter runs across all four kinds,
    // so keys match between two calls only when both screens hold the same unnamed controls in the
    // same order.
    int unnamed = 0;
    const auto key = [&](QObject* o) {
        return o->objectName().isEmpty() ? QStringLiteral("#%1").arg(unnamed++) : o->objectName();
    };
    // " (hidden)" is added to a label that is not visible, so a reopened screen that shows a label
    // the saved one hid fails the comparison even when the words match.
    for (QLabel* label : screen.findChildren<QLabel*>())
        texts[QStringLiteral("label ") + key(label)] = label->text() + (label->isVisible() ? "" : " (hidden)");
    // An editable combo box owns a QLineEdit child; skipping line edits whose parent is a
    // QComboBox keeps a bar box from being counted twice, once as "box" and once as "combo".
    for (QLineEdit* box : screen.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) texts[QStringLiteral("box ") + key(box)] = box->text();
    for (QComboBox* box : screen.findChildren<QComboBox*>())
        texts[QStringLiteral("combo ") + key(box)] = box->currentText();
    for (QCheckBox* tick : screen.findChildren<QCheckBox*>())
        texts[QStringLiteral("tick ") + key(tick)] = tick->isChecked() ? "ticked" : "not ticked";
    return texts;
}

// Comparing the sizes first catches an extra or missing control. Each expected entry is then
// compared with its key written before both sides, so a failure message names the control that
// differs.
void compare_texts(const std::map<QString, QString>& actual, const std::map<QString, QString>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (const auto& [name, text] : expected) QCOMPARE(name + ": " + actual.at(name), name + ": " + text);
}

// The box that a screen reader names as the column's box.
QWidget* box_named(QWidget& screen, std::string_view accessibleName) {
    // Returns the first line edit or check box whose accessible name is the given text. Other
    // widget types with the same name are passed over, and no match gives nullptr.
    for (QWidget* widget : screen.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(widget) || qobject_cast<QCheckBox*>(widget)) &&
            widget->accessibleName() == QString::fromUtf8(accessibleName.data(), qsizetype(accessibleName.size())))
            return widget;
    return nullptr;
}

// The boxes a screen reader names as the design's columns, in their order
// (found before the tick renames the side box "column diameter").
QList<QWidget*> column_boxes(QWidget& screen, DesignKind design) {
    QList<QWidget*> boxes;
    // One entry per design column, in column order, with nullptr where no box carries that
    // column's accessible name; the caller checks for nullptr before typing.
    for (const footing::DesignColumn& column : footing::design_columns(design)) boxes << box_named(screen, column.accessible_name);
    return boxes;
}

// Each number box a value other than its opening one (a tenth more), the
// tick ticked; the design still runs with them.
void type_other_values(const QList<QWidget*>& boxes) {
    for (QWidget* box : boxes) {
        // A tick is clicked 5 px from its left edge at mid height, through the same mouse path a
        // user takes, and is not given a value. The continue keeps it from the line-edit step,
        // where the cast would give null.
        if (auto* tick = qobject_cast<QCheckBox*>(box)) {
            QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(5, tick->height() / 2));
            continue;
        }
        auto* text = qobject_cast<QLineEdit*>(box);
        // Scales each value by 1.1 and keeps four significant digits: "80" becomes "88" and
        // "1.137" becomes "1.251" (1.2507 rounded). An empty box reads as 0 and is written back as
        // "0".
        text->setText(QString::number(text->text().toDouble() * 1.1, 'g', 4));
    }
}

// Gives every BarBox on the screen the same index.
void pick_every_bar_box(QWidget& screen, int position) {
    for (BarBox* box : screen.findChildren<BarBox*>()) {
        box->setCurrentIndex(position);
        // setCurrentIndex does not emit activated, which a combo box sends only on a user's
        // choice. Emitting it by hand runs what the screen connected to a real pick.
        emit box->activated(position);
    }
}

// Returns the path when the file opens for writing, and an empty QString when it does not. The
// QFile closes as it leaves scope at the return, so the text is on disk before the caller reads
// the path.
QString write_text(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
}

// Answers the file dialogs with a given path; counts the questions.
class AnsweredDialogs : public DesignFileDialogs {
public:
    // The comma operator counts the question and then returns the set answer. Both dialogs share
    // one counter, so a test sees how many questions were asked in all.
    QString saveFileName(QWidget*, const QString&) override { return ++asked, answer; }
    QString openFileName(QWidget*, const QString&) override { return ++asked, answer; }
    QString answer;
    int asked = 0;
};


}  // namespace

// QTEST_MAIN runs each private slot below as one test function, in declaration order.
class DesignFileScreenTest : public QObject {
    Q_OBJECT
private slots:
    // A design of the catalogue is found by every host: its screen (with its
    // design button), its design file's name and columns, the form it opens on.
    void everyDesignOfTheCatalogueHasItsScreenAndItsFile() {
        for (const DesignScreenName& s : kScreens) {
            // Builds the screen from its design kind. The next slot builds it from its form name,
            // so both ways of naming a screen must reach the same form.
            std::unique_ptr<DesignScreen> screen(create_design_screen(s.design));
            QVERIFY2(screen, s.form);
            QCOMPARE(screen->objectName(), QString::fromLatin1(s.form));
            QVERIFY2(screen->findChild<QPushButton*>(QString::fromLatin1(s.designButton)), s.form);
            QCOMPARE(DesignFileControls::formOf(s.design), QString::fromLatin1(s.form));
            // A design kind turned into its file id and read back must give the same kind;
            // otherwise a saved file would name a design it cannot reopen.
            QCOMPARE(footing::design_from_id(footing::design_id(s.design)), std::optional(s.design));
            const std::vector<footing::DesignColumn> columns = footing::design_columns(s.design);
            const footing::cli::DesignAdapter& batch = footing::cli::design_adapter(s.design);
            // The file's columns and the batch adapter's inputs must agree in count and in name,
            // position by position, so a file a screen writes is read by the batch unchanged.
            QCOMPARE(columns.size(), batch.inputs.size());
            for (std::size_t k = 0; k < columns.size(); ++k) QVERIFY(columns[k].name == batch.inputs[k].name);
        }
    }

    // Each screen's save… and open… buttons must be visible, named for a screen reader and inside
    // the screen, and must overlap no visible control.
    void buttonsStandClearOfEveryControlWithNames() {
        for (const auto& s : kScreens) {
            std::unique_ptr<DesignScreen> screen(create_design_screen(QString::fromLatin1(s.form)));
            screen->show();
            DesignFileControls* controls = DesignFileControls::of(screen.get());
            QVERIFY(controls);
            for (QPushButton* button : {controls->saveButton(), controls->openButton()}) {
                QVERIFY2(button->isVisible(), s.form);
                QVERIFY(!button->accessibleName().isEmpty());
                QVERIFY(screen->rect().contains(button->geometry()));
                for (QWidget* widget : screen->findChildren<QWidget*>()) {
                    // The button itself, windows, group boxes and the sketch canvas are skipped. A
                    // group box holds the controls it covers, and the canvas is passed over as
                    // well.
                    if (widget == button || !widget->isVisible() || widget->isWindow()) continue;
                    if (qobject_cast<QGroupBox*>(widget) || qobject_cast<SketchCanvas*>(widget)) continue;
                    // A control is checked only if it sits straight on the screen or in a group
                    // box, or is a label or line edit.
                    if (widget->parentWidget() != screen.get() && !qobject_cast<QGroupBox*>(widget->parentWidget()) &&
                        !qobject_cast<QLabel*>(widget) && !qobject_cast<QLineEdit*>(widget))
                        continue;  // the parts of a compound control go with it
                    // mapTo gives the control's top-left corner in the screen's coordinates, so a
                    // control nested in a group box is compared in the same frame as the button's
                    // geometry.
                    const QRect area(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
                    QVERIFY2(!area.intersects(button->geometry()),
                             qPrintable(QStringLiteral("%1: %2 over %3")
                                            .arg(s.form, button->objectName(), widget->objectName())));
                }
            }
            QCOMPARE(controls->saveButton()->text(), QStringLiteral("save…"));
            QCOMPARE(controls->openButton()->text(), QStringLiteral("open…"));
        }
    }

    // Every box, the tick, the rule set and the bar picks: the reopened
    // screen shows every label as it was before saving.
    void saveThenOpenShowsTheSameScreen() {
        // The directory and its files are removed when it leaves scope at the end of the slot.
        QTemporaryDir dir;
        for (const auto& s : kScreens) {
            const QString path = dir.filePath(QString::fromLatin1(s.form) + ".footing");
            std::map<QString, QString> before;
            {
                Navigator navigator;
                RecordedMessages recorded;
                ScopedMessages guard(recorded);
                QWidget& screen = *navigator.screenNamed(QString::fromLatin1(s.form));
                screen.show();
                const QList<QWidget*> boxes = column_boxes(screen, s.design);
                QVERIFY2(!boxes.contains(nullptr), s.form);
                type_other_values(boxes);
                // Ecp2007 is set because the title test treats Classic as the rule set it returns
                // to, so this checks that a rule set other than Classic survives the file.
                screen.findChild<RulesBox*>()->setRuleSet(footing::RuleSet::Ecp2007);
                QTest::mouseClick(screen.findChild<QPushButton*>(s.designButton), Qt::LeftButton);
                // Bar picks come after the design press. The title test shows that a fresh design
                // replaces a shown pick, so picking first would lose it.
                pick_every_bar_box(screen, 2);
                // Snapshot of everything shown, taken after all changes and before the save; the
                // reopened screen must match it exactly.
                before = shown_texts(screen);
                QVERIFY(DesignFileControls::of(&screen)->saveTo(path));

                // The file holds each box under its own column.
                const auto read = footing::read_design_file(path.toStdString());
                QVERIFY(std::holds_alternative<footing::DesignFile>(read));
                const footing::DesignFile& file = std::get<footing::DesignFile>(read);
                const auto columns = footing::design_columns(s.design);
                QCOMPARE(std::size_t(boxes.size()), columns.size());
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    QWidget* box = boxes[qsizetype(k)];
                    // Each line edit is compared with its text. A tick is stored in the file as
                    // "yes" or "no".
                    const QString shown = qobject_cast<QLineEdit*>(box)
                                              ? qobject_cast<QLineEdit*>(box)->text()
                                              : (qobject_cast<QCheckBox*>(box)->isChecked() ? "yes" : "no");
                    QCOMPARE(QString::fromStdString(file.inputs[k]), shown);
                }
                QCOMPARE(file.rules, footing::RuleSet::Ecp2007);
            }
            Navigator navigator;
            RecordedMessages recorded;
            ScopedMessages guard(recorded);
            QWidget& screen = *navigator.screenNamed(QString::fromLatin1(s.form));
            screen.show();
            // A fresh screen must differ from the snapshot; otherwise the comparison after opening
            // would pass without the file doing anything.
            QVERIFY(shown_texts(screen) != before);
            QVERIFY(DesignFileControls::of(&screen)->openFrom(path));
            compare_texts(shown_texts(screen), before);
            // Opening a file leaves the screen unmodified, so no "*" and no save question follow
            // at once.
            QVERIFY(!DesignFileControls::of(&screen)->modified());
        }
    }

    void aDamagedFileIsRefusedWithItsPlaceAndChangesNothing() {
        QTemporaryDir dir;
        const QByteArray combinedHeader = "design,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n";
        const struct {
            const char* what;
            QByteArray text;
            const char* message;
        } cases[] = {
            {"wrong columns", combinedHeader.left(combinedHeader.size() - 7) + "\ncombined,1,1,1,1,1,1,1,1,1,1,1,1,1\n",
             "bad.footing cannot be opened: line 1, column cover: missing"},
            {"a bad number", combinedHeader + "combined,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5cm\n",
             "bad.footing cannot be opened: line 2, column cover: \"5cm\" is not a number"},
            {"another program's CSV", "date,amount\n2026-01-01,100\n",
             "bad.footing cannot be opened: line 1, column design: missing"},
            {"an unknown design", "design\nraft\n", "bad.footing cannot be opened: line 2, column design: \"raft\""},
        };
        // Box 1 is typed and Command2 pressed before the damaged files are tried, so the screen
        // holds results that a refused open must leave as they are.
        ScreenDriver<CombinedFootingScreen> f;
        f.type(1, QStringLiteral("95"));
        f.click("Command2");
        // Messages from that design are dropped, so each case below counts only its own refusal.
        f.messages.entries.clear();
        const std::map<QString, QString> before = shown_texts(f.screen);
        const QString title = f.screen.windowTitle();
        for (const auto& c : cases) {
            const QString path = write_text(dir.filePath("bad.footing"), c.text);
            QVERIFY2(!DesignFileControls::of(&f.screen)->openFrom(path), c.what);
            QCOMPARE(f.messages.entries.size(), 1);
            QVERIFY2(f.messages.entries.front().prompt.startsWith(QString::fromUtf8(c.message)),
                     qPrintable(f.messages.entries.front().prompt));
            QCOMPARE(f.messages.entries.front().kind, RecordedMessages::Kind::Critical);
            f.messages.entries.clear();
            compare_texts(shown_texts(f.screen), before);
            // Only the first 10 characters of the title are compared, because the title's later
            // part moves with an animation.
            QCOMPARE(f.screen.windowTitle().left(10), title.left(10));
            // A refused open leaves the earlier design valid, not merely its texts unchanged.
            QVERIFY(f.screen.designValid());
        }
        // A box the file could not hold back is refused at the save, naming it.
        f.type(18, QStringLiteral("5cm"));
        QVERIFY(!DesignFileControls::of(&f.screen)->saveTo(dir.filePath("kept.footing")));
        QVERIFY(!QFile::exists(dir.filePath("kept.footing")));
        QCOMPARE(f.messages.entries.size(), 1);
        QVERIFY(f.messages.entries.front().prompt.contains(QStringLiteral("cover: \"5cm\" is not a number")));
    }

    void aFileOfAnotherDesignOpensItsOwnScreen() {
        QTemporaryDir dir;
        // The file names the combined design, so opening it from the axial screen, Form11, must
        // switch to Form90.
        const QString path = write_text(dir.filePath("strip.footing"),
                                        "design,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n"
                                        "combined,90,50,30,160,75,30,3600,1.137,250,4,65,40,50,5\n");
        Navigator navigator;
        RecordedMessages recorded;
        ScopedMessages guard(recorded);
        navigator.showScreen(QStringLiteral("Form11"));
        QWidget* axial = navigator.existingScreen(QStringLiteral("Form11"));
        QVERIFY(DesignFileControls::of(axial)->openFrom(path));
        QWidget* combined = navigator.existingScreen(QStringLiteral("Form90"));
        QVERIFY(combined && combined->isVisible());
        QVERIFY(!axial->isVisible());
        QCOMPARE(combined->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("90"));
        QVERIFY(combined->windowTitle().startsWith(QStringLiteral("strip.footing - ")));
        // Switching screens to open another design's file raises no message.
        QCOMPARE(recorded.entries.size(), 0);
    }

    // The file is the batch's input as it stands: its row gives the texts
    // the screen shows, in the bar picked on the screen.
    void aSavedFileThroughTheBatchGivesTheScreensRow() {
        QTemporaryDir dir;
        const QString path = dir.filePath("F1.footing");
        ScreenDriver<AxialFootingScreen> f;
        // Typing, ticking Check1, typing again, designing with Command1 and then picking bars in
        // that order gives the screen labels the batch row must reproduce.
        f.type(1, QStringLiteral("165.5"));
        f.click("Check1");
        f.type(2, QStringLiteral("45"));
        f.click("Command1");
        pick_every_bar_box(f.screen, 1);  // 16 mm
        QVERIFY(DesignFileControls::of(&f.screen)->saveTo(path));

        footing::cli::BatchArguments arguments;
        arguments.input = path.toStdString();
        // screen_texts asks the batch for the texts the screen shows rather than raw numbers;
        // quiet keeps progress out of the output.
        arguments.screen_texts = true;
        arguments.quiet = true;
        std::ostringstream out, err;
        footing::cli::BatchEnvironment environment{out, err, false, {}, footing::cli::Progress::steady_seconds};
        // On an unusable run the failure message shows what the batch wrote to err.
        QVERIFY2(footing::cli::run_batch(arguments, footing::cli::builtin_designs(), environment) !=
                     footing::cli::kExitUnusable,
                 err.str().c_str());
        const auto parse = footing::cli::parse_csv(out.str());
        const auto& table = std::get<footing::cli::CsvTable>(parse);
        // The output must hold exactly two records: the header and the one design row the saved
        // file holds.
        QCOMPARE(table.records.size(), std::size_t(2));
        const std::vector<std::string>& header = table.records[0].fields;
        const std::vector<std::string>& row = table.records[1].fields;
        const std::map<std::string, const char*> labels = {
            {"pc_L1", "Label43"},      {"pc_B1", "Label44"},    {"rc_L", "Label46"},    {"rc_B", "Label47"},
            {"rc_tRC_m", "Label48"},   {"As", "Label19"},       {"bars_per_m", "Label21"}, {"bars_L", "Label20"},
            {"bars_B", "Label22"},     {"shear", "Label32"},    {"punching", "Label33"}, {"bearing", "Label34"},
            {"pc_volume", "Label35"},  {"rc_volume", "Label36"}, {"steel_weight", "Label37"}};
        for (const auto& [column, label] : labels) {
            // Each batch column is found in the header by name, so the row's column order does not
            // matter.
            const auto at = std::find(header.begin(), header.end(), column);
            QVERIFY2(at != header.end(), column.c_str());
            // The column name is written before both sides, so a failure says which result differs
            // from its screen label.
            QCOMPARE(QString::fromStdString(column + ": " + row[std::size_t(at - header.begin())]),
                     QString::fromStdString(column + ": ") + f.label(label));
        }
    }

    void titleNamesTheFileWithAStarWhileTheScreenDiffers() {
        QTemporaryDir dir;
        const QString path = dir.filePath("combined.footing");
        ScreenDriver<CombinedFootingScreen> f;
        DesignFileControls& controls = *DesignFileControls::of(&f.screen);
        const QString untitled = f.screen.windowTitle();
        // Before any save the title names no file.
        QVERIFY(!untitled.contains(QStringLiteral(".footing")));
        f.click("Command2");
        QVERIFY(controls.saveTo(path));
        const struct {
            const char* step;
            std::function<void()> act;
            bool star;
        } steps[] = {
            {"saved", [] {}, false},
            {"a load changed", [&] { f.type(4, QStringLiteral("170")); }, true},
            {"typed back", [&] { f.type(4, QStringLiteral("160")); }, false},
            {"other rules", [&] { f.screen.findChild<RulesBox*>()->setRuleSet(footing::RuleSet::Ecp2007); }, true},
            {"classic again", [&] { f.screen.findChild<RulesBox*>()->setRuleSet(footing::RuleSet::Classic); }, false},
            {"a bar picked", [&] { pickFromPopup(f.combo(3), 1); }, true},
            {"saved again", [&] { QVERIFY(controls.saveTo(path)); }, false},
            {"designed afresh (the pick no longer shows)", [&] { f.click("Command2"); }, true},
        };
        // The steps run in order on one screen, each building on the state the one before left,
        // and each checks both the title's "*" and modified().
        for (const auto& step : steps) {
            step.act();
            const QString expected = step.star ? QStringLiteral("combined.footing* - ") : QStringLiteral("combined.footing - ");
            QVERIFY2(f.screen.windowTitle().startsWith(expected), qPrintable(step.step + (": " + f.screen.windowTitle())));
            QCOMPARE(controls.modified(), step.star);
            // The animation goes on after the name.
            QTest::qWait(300);
            QVERIFY2(f.screen.windowTitle().startsWith(expected), step.step);
        }
    }

    void ctrlSAsksOnceThenSavesInPlaceAndCtrlOOpens() {
        QTemporaryDir dir;
        AnsweredDialogs dialogs;
        DesignFileDialogs* previous = replace_design_file_dialogs(&dialogs);
        ScreenDriver<CombinedFootingScreen> f;
        // The key sequences below need the active window before a shortcut fires.
        QVERIFY(QTest::qWaitForWindowActive(&f.screen));
        dialogs.answer = dir.filePath("first");  // no suffix typed: it gets one
        QTest::keySequence(f.text(1), QKeySequence::Save);
        // A path typed without a suffix is saved with ".footing" added.
        QCOMPARE(dialogs.asked, 1);
        QVERIFY(QFile::exists(dir.filePath("first.footing")));
        f.type(1, QStringLiteral("85"));
        QTest::keySequence(f.text(1), QKeySequence::Save);
        // The second Ctrl+S saves to the same file without asking, so the count stays 1 and the
        // screen is no longer modified.
        QCOMPARE(dialogs.asked, 1);
        QCOMPARE(DesignFileControls::of(&f.screen)->modified(), false);

        // The unsaved edit is asked about first; discarded, the file opens.
        f.type(1, QStringLiteral("70"));
        dialogs.answer = dir.filePath("first.footing");
        // Discard answers the unsaved-changes question, so open goes ahead without saving "70".
        f.messages.saveAnswer = Messages::SaveAnswer::Discard;
        QTest::keySequence(f.text(1), QKeySequence::Open);
        QCOMPARE(f.messages.entries.size(), 1);
        QCOMPARE(f.messages.entries[0].prompt, QStringLiteral("Save changes to first.footing?"));
        QCOMPARE(dialogs.asked, 2);
        // Box 1 shows "85", the value the file held, not the discarded "70".
        QCOMPARE(f.text(1)->text(), QStringLiteral("85"));
        replace_design_file_dialogs(previous);
    }

    // The title block is what the calculation sheet's fields hold.
    void titleBlockComesFromTheCalculationSheetsFields() {
        // The test keeps its settings apart from the user's, so the calcSheet values written below
        // touch nothing outside it.
        TemporarySettings settings(QStringLiteral("design-file-test"));
        QSettings().setValue(QStringLiteral("calcSheet/project"), QStringLiteral("Tower A"));
        QSettings().setValue(QStringLiteral("calcSheet/footingMark"), QStringLiteral("F7"));
        QSettings().setValue(QStringLiteral("calcSheet/designedBy"), QStringLiteral("M. K."));
        QSettings().setValue(QStringLiteral("calcSheet/jobNumber"), QStringLiteral("J-12"));
        QSettings().setValue(QStringLiteral("calcSheet/checkedBy"), QStringLiteral("A. S."));
        QSettings().setValue(QStringLiteral("calcSheet/revision"), QStringLiteral("C"));
        QTemporaryDir dir;
        ScreenDriver<CombinedFootingScreen> f;
        QVERIFY(DesignFileControls::of(&f.screen)->saveTo(dir.filePath("F7.footing")));
        const auto read = footing::read_design_file(dir.filePath("F7.footing").toStdString());
        const footing::DesignFile& file = std::get<footing::DesignFile>(read);
        QCOMPARE(file.project, std::string("Tower A"));
        QCOMPARE(file.mark, std::string("F7"));
        QCOMPARE(file.designed_by, std::string("M. K."));
        QCOMPARE(file.job, std::string("J-12"));
        QCOMPARE(file.checked_by, std::string("A. S."));
        QCOMPARE(file.revision, std::string("C"));
        // Saving also records the file as a recent design; in fresh settings it is the only entry.
        QCOMPARE(recent_designs(), QStringList{dir.filePath("F7.footing")});
    }

    void recentDesignsKeepTheLastEightAndDropMissingFiles() {
        TemporarySettings settings(QStringLiteral("design-file-test"));
        QTemporaryDir dir;
        QStringList paths;
        for (int k = 1; k <= 10; ++k) {
            paths << write_text(dir.filePath(QStringLiteral("F%1.footing").arg(k)),
                                "design,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover\n"
                                "combined,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5\n");
            // Each of the ten files is written and then remembered, F1 first and F10 last.
            remember_design(paths.back());
        }
        // Ten remembered, eight kept: F10 (paths[9]) is first and F3 (paths[2]) is last, so F1 and
        // F2 are gone.
        QCOMPARE(recent_designs().size(), kRecentDesignsKept);
        QCOMPARE(recent_designs().first(), paths[9]);
        QCOMPARE(recent_designs().last(), paths[2]);
        remember_design(paths[5]);  // again: to the front, not twice
        QCOMPARE(recent_designs().first(), paths[5]);
        QCOMPARE(recent_designs().count(paths[5]), 1);
        QCOMPARE(recent_designs().size(), kRecentDesignsKept);

        // With F10's file deleted, building the menu drops it from the list and reports it once,
        // with its path.
        QFile::remove(paths[9]);
        Navigator navigator;
        RecordedMessages recorded;
        ScopedMessages guard(recorded);
        navigator.start();
        auto* menu = qobject_cast<MenuScreen*>(navigator.existingScreen(QStringLiteral("Form6")));
        QMenu* list = menu->recentDesignsMenu();
        QCOMPARE(recorded.entries.size(), 1);
        QVERIFY(recorded.entries.front().prompt.contains(paths[9]));
        QStringList listed;
        for (QAction* action : list->actions())
            if (action->data().isValid()) listed << action->data().toString();
        // Eight kept minus the deleted one leaves seven, with F6 first after it was remembered
        // again.
        QCOMPARE(listed.size(), kRecentDesignsKept - 1);
        QVERIFY(!listed.contains(paths[9]));
        QCOMPARE(listed.first(), paths[5]);

        // A pick opens the design on its screen in place of the menu.
        list->actions().first()->trigger();
        QWidget* combined = navigator.existingScreen(QStringLiteral("Form90"));
        QVERIFY(combined && combined->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(combined->windowTitle().startsWith(QStringLiteral("F6.footing - ")));
        QCOMPARE(recent_designs().first(), paths[5]);
    }
};

// QTEST_MAIN supplies main, and the moc include that follows compiles the Q_OBJECT test class
// declared in this file.
QTEST_MAIN(DesignFileScreenTest)
#include "design_file_screen_test.moc"
