// What the five design screens tell the user beyond the results: the
// verdict line and its stale mark, the refusal of a decimal comma, the box an
// input error names, the question before unsaved work is left, a bar box
// that never keeps typed text, the lift-off message, raising a thickness
// until it passes, and the calculation sheet's shortcut.
#include <QCheckBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "display/stop_messages.h"
#include "test_support.h"
#include "ui/accessibility/accessibility.h"
#include "ui/screen/calc_sheet_window.h"
#include "ui/design_files/design_file.h"
#include "ui/design_files/design_file_controls.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/shell/navigator.h"
#include "ui/screen/rules_box.h"
#include "ui/screen/sheet_button.h"

namespace {

using footing::DesignKind;
using Kind = RecordedMessages::Kind;

const std::vector<DesignScreenName> kScreens = design_screens();

const auto& screen_of(const char* form) {
    for (const auto& s : kScreens)
        if (QLatin1StringView(s.form) == QLatin1StringView(form)) return s;
    qFatal("no design screen %s", form);
}


// One design screen, shown, its messages recorded; boxes found by their
// design-file column ("qall") through the name a screen reader gives them.
class Screen {
public:
    explicit Screen(const char* form)
        : design_(screen_of(form).design),
          designButton_(screen_of(form).designButton),
          screen(create_design_screen(QString::fromLatin1(form))) {
        make_accessible(*screen);  // as the navigator does: the boxes are found by their names
        screen->show();
        screen->activateWindow();
        // Focus changes and window shortcuts need the active window.
        if (!QTest::qWaitForWindowActive(screen.get())) qWarning("the screen did not become active");
    }

    QLineEdit* box(const char* column) const {
        for (const footing::DesignColumn& c : footing::design_columns(design_))
            if (c.name == column)
                for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
                    if (edit->accessibleName() == QString::fromUtf8(c.accessible_name.data(), c.accessible_name.size()))
                        return edit;
        qFatal("no box %s", column);
    }
    void type(const char* column, const QString& text) {
        QLineEdit* edit = box(column);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void design() { click(designButton_); }
    void click(const char* name) {
        QTest::mouseClick(screen->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QLabel* verdict() const { return screen->findChild<QLabel*>(QStringLiteral("VerdictLabel")); }
    // The verdict and the governing check, whole (a one-line place may show less).
    QStringList verdictParts() const {
        return verdict()->toolTip().split(QRegularExpression(QStringLiteral("\n|; ")));
    }
    QColor verdictColour() const { return verdict()->palette().color(QPalette::WindowText); }
    QCheckBox* raiseCheck() const { return screen->findChild<QCheckBox*>(QStringLiteral("RaiseCheck")); }
    SheetButton* sheetButton() const { return screen->findChild<SheetButton*>(); }
    QString firstPrompt() const { return messages.entries.isEmpty() ? QString() : messages.entries.first().prompt; }

    RecordedMessages messages;
    ScopedMessages guard{messages};

private:
    DesignKind design_;
    const char* designButton_;

public:
    std::unique_ptr<DesignScreen> screen;
};

const QColor kGreen(0, 128, 0);
const QColor kRed(204, 0, 0);
const QColor kGrey(128, 128, 128);

}  // namespace

class DesignScreensTruthTest : public QObject {
    Q_OBJECT
private slots:
    // Empty before a design; after one, page 1's verdict with the governing
    // check and its ratio, green or red; a stop names what stopped it.
    void verdictLineSaysPassOrFail_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("axial default") << "Form11" << "" << "" << "ADEQUATE" << kGreen;
        QTest::newRow("uniform default") << "Form12" << "" << "" << "ADEQUATE" << kGreen;
        QTest::newRow("strap default, Ø12 top bars cannot fit")
            << "Form14" << "" << "" << "NOT ADEQUATE: bar fit (strap top bars)" << kRed;
        QTest::newRow("combined default") << "Form90" << "" << "" << "ADEQUATE" << kGreen;
        QTest::newRow("axial input error") << "Form11" << "Pw" << "0" << "STOPPED: input data error" << kRed;
        QTest::newRow("combined thin footing")
            << "Form90" << "tRC" << "20" << "STOPPED: depth not adequate" << kRed;
    }
    void verdictLineSaysPassOrFail() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, firstLine);
        QFETCH(QColor, colour);
        Screen s(qPrintable(form));
        QVERIFY(s.verdict());
        QVERIFY(s.verdict()->isVisible());
        QCOMPARE(s.verdict()->text(), QString());
        if (!box.isEmpty()) s.type(qPrintable(box), text);
        s.design();
        QVERIFY2(s.verdict()->text().startsWith(firstLine), qPrintable(s.verdict()->text()));
        const QStringList lines = s.verdictParts();
        QVERIFY2(lines.first().startsWith(firstLine), qPrintable(s.verdict()->toolTip()));
        QCOMPARE(s.verdictColour(), colour);
        // A completed design names its governing check with its ratio: "governing: punching 0.87".
        if (!firstLine.startsWith(u"STOPPED")) {
            QCOMPARE(lines.size(), 2);
            QVERIFY2(QRegularExpression(QStringLiteral("^governing: .+ \\d+\\.\\d\\d$")).match(lines[1]).hasMatch(),
                     qPrintable(lines[1]));
        }
    }

    // The strap's top bars fit in a larger bar: the verdict follows the pick,
    // as page 1 of the sheet does.
    void verdictFollowsTheBarPick() {
        Screen s("Form14");
        s.design();
        QVERIFY(s.verdict()->text().startsWith(u"NOT ADEQUATE"));
        BarBox* strapBars = s.screen->findChild<BarBox*>(QStringLiteral("Combo4"));
        pickFromPopup(strapBars, 5);
        QCOMPARE(s.verdictParts().first(), QStringLiteral("ADEQUATE"));
        s.sheetButton()->click();
        const std::optional<footing::Sheet> sheet = s.sheetButton()->sheetWindow()->shownSheet();
        QVERIFY(sheet && sheet->summary);
        QCOMPARE(s.verdictParts().first(), QString::fromStdString(sheet->summary->verdict));
        s.sheetButton()->sheetWindow()->close();
    }

    // "1,5" would design with 1: the press stops, names the box and its
    // text, designs nothing and resets the results.
    void decimalCommaStopsNamingTheBox_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("resetLabel");
        QTest::newRow("axial qall") << "Form11" << "qall" << "1,5" << "qall: \"1,5\" has a decimal comma; write 1.5"
                                    << "Label37";
        QTest::newRow("strap load") << "Form14" << "P1" << "70,5" << "P1: \"70,5\" has a decimal comma; write 70.5"
                                    << "Label47";
        QTest::newRow("combined qall") << "Form90" << "qall" << "1,137"
                                       << "qall: \"1,137\" has a decimal comma; write 1.137" << "Label25";
    }
    void decimalCommaStopsNamingTheBox() {
        QFETCH(QString, form);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        QFETCH(QString, resetLabel);
        Screen s(qPrintable(form));
        const QString caption = s.screen->findChild<QLabel*>(resetLabel)->text();
        s.design();
        QVERIFY(s.screen->findChild<QLabel*>(resetLabel)->text() != caption);
        s.messages.entries.clear();
        s.type(qPrintable(column), typed);
        s.design();
        QCOMPARE(s.messages.entries, (QList<RecordedMessages::Entry>{{Kind::Critical, kErrorTitle, prompt}}));
        QCOMPARE(s.screen->findChild<QLabel*>(resetLabel)->text().trimmed(), caption.trimmed());
        QCOMPARE(s.verdict()->text(), QStringLiteral("STOPPED: decimal comma in ") + column);
        QCOMPARE(s.verdictColour(), kRed);
    }

    // Other texts read as before: a comma not between digits is no decimal comma.
    void otherTextsReadAsBefore() {
        Screen s("Form11");
        s.type("qall", QStringLiteral("1.25,"));
        s.design();
        QVERIFY(s.messages.entries.isEmpty());
        QVERIFY(s.verdict()->text().startsWith(u"ADEQUATE"));
    }

    // "input data error" keeps its first line and names the box and its rule.
    void inputErrorNamesTheBoxAndItsRule_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("moment 0") << "Form12" << "Mw" << "0" << "input data error\nMw: must be greater than 0";
        QTest::newRow("cover negative") << "Form11" << "cover" << "-5" << "input data error\ncover: must be 0 or more";
        QTest::newRow("strap empty load") << "Form14" << "P2" << "" << "input data error\nP2: must be greater than 0";
        QTest::newRow("combined text") << "Form90" << "fcu" << "abc" << "input data error\nfcu: must be greater than 0";
    }
    void inputErrorNamesTheBoxAndItsRule() {
        QFETCH(QString, form);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        Screen s(qPrintable(form));
        s.type(qPrintable(column), typed);
        s.design();
        QCOMPARE(s.messages.entries, (QList<RecordedMessages::Entry>{{Kind::Critical, kErrorTitle, prompt}}));
    }

    // After a design an edit leaves old numbers on the screen: the verdict
    // says so in grey, the sheet window says its sheet is of the last design;
    // the next design clears both.
    void editAfterADesignMarksTheResultsStale() {
        Screen s("Form11");
        s.design();
        s.sheetButton()->click();
        CalcSheetWindow* window = s.sheetButton()->sheetWindow();
        QVERIFY(window);
        QLabel* note = window->findChild<QLabel*>(QStringLiteral("StaleNote"));
        QVERIFY(note && !note->isVisible());

        s.type("Pw", QStringLiteral("160"));
        QCOMPARE(s.verdict()->text(), QStringLiteral("inputs changed: press design"));
        QCOMPARE(s.verdictColour(), kGrey);
        QVERIFY(window->isStale());
        QVERIFY(note->isVisible());
        QVERIFY(window->windowTitle().contains(u"last design"));

        s.design();
        QVERIFY(s.verdict()->text().startsWith(u"ADEQUATE"));
        QVERIFY(!window->isStale());
        QVERIFY(!note->isVisible());

        // Other rules leave the results as stale as an edit does.
        s.screen->findChild<RulesBox*>()->setRuleSet(footing::RuleSet::Ecp2007);
        QCOMPARE(s.verdict()->text(), QStringLiteral("inputs changed: press design"));
        window->close();
    }

    // Before a design, an edit marks nothing.
    void editBeforeADesignMarksNothing() {
        Screen s("Form90");
        s.type("P1", QStringLiteral("90"));
        QCOMPARE(s.verdict()->text(), QString());
    }

    // Esc, exit, the close box and open… ask before unsaved changes to a
    // design file are lost: Cancel stays, Discard leaves, Save writes first.
    void unsavedChangesAskBeforeLeaving_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saved");
        const int save = int(Messages::SaveAnswer::Save), discard = int(Messages::SaveAnswer::Discard),
                  cancel = int(Messages::SaveAnswer::Cancel);
        QTest::newRow("Esc, cancel") << "esc" << cancel << false << false;
        QTest::newRow("Esc, discard") << "esc" << discard << true << false;
        QTest::newRow("Esc, save") << "esc" << save << true << true;
        QTest::newRow("exit, cancel") << "exit" << cancel << false << false;
        QTest::newRow("exit, discard") << "exit" << discard << true << false;
        QTest::newRow("close box, cancel") << "close" << cancel << false << false;
        QTest::newRow("close box, discard") << "close" << discard << true << false;
        QTest::newRow("open…, cancel") << "open" << cancel << false << false;
    }
    void unsavedChangesAskBeforeLeaving() {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("F7.footing"));
        Screen s("Form90");
        DesignFileControls* file = DesignFileControls::of(s.screen.get());
        QVERIFY(file->saveTo(path));
        s.type("P1", QStringLiteral("90"));
        s.messages.saveAnswer = Messages::SaveAnswer(answer);
        s.messages.entries.clear();

        int ended = 0;
        ScopedProgramEnder ender([&] { ++ended; });
        if (way == u"esc") QTest::keyClick(s.box("P1"), Qt::Key_Escape);
        if (way == u"exit") s.click("Command1");
        if (way == u"close") s.screen->close();
        if (way == u"open") file->openButton()->click();  // Cancel: no file dialog follows
        QCOMPARE(s.messages.entries,
                 (QList<RecordedMessages::Entry>{{Kind::Question, kUnsavedTitle, "Save changes to F7.footing?"}}));
        const bool gone = way == u"close" ? !s.screen->isVisible() : ended == 1;
        QCOMPARE(gone, left);
        QCOMPARE(file->modified(), !saved);
        QCOMPARE(s.box("P1")->text(), QStringLiteral("90"));
    }

    // "back" through the navigator: Cancel keeps the screen, Discard goes to the menu.
    void backAsksBeforeUnsavedChangesAreLeft() {
        QTemporaryDir dir;
        RecordedMessages recorded;
        ScopedMessages guard(recorded);
        Navigator navigator;
        navigator.showScreen(QStringLiteral("Form14"));
        QWidget* screen = navigator.existingScreen(QStringLiteral("Form14"));
        QVERIFY(DesignFileControls::of(screen)->saveTo(dir.filePath(QStringLiteral("F7.footing"))));
        screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("75"));
        auto* back = screen->findChild<QAbstractButton*>(QStringLiteral("Command4"));
        recorded.saveAnswer = Messages::SaveAnswer::Cancel;
        back->click();
        QVERIFY(screen->isVisible());
        recorded.saveAnswer = Messages::SaveAnswer::Discard;
        back->click();
        QVERIFY(!screen->isVisible());
        QVERIFY(navigator.existingScreen(QStringLiteral("Form6"))->isVisible());
        QCOMPARE(recorded.entries.size(), 2);
        QCOMPARE(recorded.entries[1].prompt, QStringLiteral("Save changes to F7.footing?"));
    }

    // No file, or no change since its save: leaving asks nothing.
    void leavingWithoutUnsavedChangesAsksNothing() {
        QTemporaryDir dir;
        for (bool withFile : {false, true}) {
            Screen s("Form11");
            if (withFile) QVERIFY(DesignFileControls::of(s.screen.get())->saveTo(dir.filePath("a.footing")));
            else s.type("Pw", QStringLiteral("120"));
            int ended = 0;
            ScopedProgramEnder ender([&] { ++ended; });
            QTest::keyClick(s.box("Pw"), Qt::Key_Escape);
            QCOMPARE(ended, 1);
            QVERIFY(s.messages.entries.isEmpty());
        }
    }

    // Typing computes nothing and never stands: leaving the box shows the
    // last pick, the design's bar, or the caption again.
    void typedTextNeverStandsInABarBox_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<bool>("designFirst");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("shown");
        QTest::newRow("axial, before a design") << "Form11" << "Combo1" << false << -1 << "bar diameter";
        QTest::newRow("axial, after a design") << "Form11" << "Combo1" << true << -1 << " 12 mm";
        QTest::newRow("axial, after a pick") << "Form11" << "Combo1" << true << 2 << " 18 mm";
        QTest::newRow("combined beam, after a pick") << "Form90" << "Combo3" << true << 1 << "16";
    }
    void typedTextNeverStandsInABarBox() {
        QFETCH(QString, form);
        QFETCH(QString, combo);
        QFETCH(bool, designFirst);
        QFETCH(int, pick);
        QFETCH(QString, shown);
        Screen s(qPrintable(form));
        if (designFirst) s.design();
        auto* box = s.screen->findChild<BarBox*>(combo);
        if (pick >= 0) pickFromPopup(box, pick);
        const QString before = box->currentText();
        QVERIFY2(before.trimmed().startsWith(shown.trimmed()), qPrintable(before));
        QList<QString> labels;
        for (QLabel* label : s.screen->findChildren<QLabel*>()) labels << label->text();

        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("20"));
        s.box(form == u"Form90" ? "P1" : "Pw")->setFocus();
        QCOMPARE(box->currentText(), before);
        QList<QString> after;
        for (QLabel* label : s.screen->findChildren<QLabel*>()) after << label->text();
        QCOMPARE(after, labels);
    }

    // Lifting off is no input error and no advice to lengthen the footing:
    // the message says what to change.
    void liftOffSaysWhatToChange() {
        Screen s("Form13");
        s.screen->findChild<RulesBox*>()->setRuleSet(footing::RuleSet::Ecp2007);
        s.type("Mw", QStringLiteral("100"));
        s.design();
        QCOMPARE(s.messages.entries.size(), 1);
        const QString prompt = s.firstPrompt();
        QCOMPARE(prompt, QString::fromLatin1(footing::kFootingLiftsOffPrompt));
        QVERIFY(!prompt.contains(u"input data error"));
        QVERIFY(prompt.contains(u"lifts off") && prompt.contains(u"qall") && prompt.contains(u"moment"));
        QVERIFY(!prompt.contains(u"lengthen"));
        QCOMPARE(s.verdict()->text(), QStringLiteral("STOPPED: the footing lifts off"));
    }

    // Ticked, a depth stop raises and designs again at once; one message at
    // the end lists the raises. Unticked (the default), one press, one raise.
    void raiseUntilItPassesDesignsAgainAtOnce_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("thin");
        QTest::newRow("strap beam") << "Form14" << "strap_thickness" << "40";
        QTest::newRow("combined footing") << "Form90" << "tRC" << "20";
    }
    void raiseUntilItPassesDesignsAgainAtOnce() {
        QFETCH(QString, form);
        QFETCH(QString, column);
        QFETCH(QString, thin);
        Screen once(qPrintable(form));
        QVERIFY(!once.raiseCheck()->isChecked());
        once.type(qPrintable(column), thin);
        once.design();
        QCOMPARE(once.messages.entries.size(), 1);
        QCOMPARE(once.messages.entries[0].kind, Kind::Critical);
        QCOMPARE(once.box(qPrintable(column))->text().toInt(), thin.toInt() + 5);

        Screen s(qPrintable(form));
        s.raiseCheck()->click();
        s.type(qPrintable(column), thin);
        s.design();
        const int raised = s.box(qPrintable(column))->text().toInt();
        QVERIFY(raised > thin.toInt() + 5);
        QCOMPARE(s.messages.entries.size(), 1);
        const RecordedMessages::Entry& list = s.messages.entries[0];
        QCOMPARE(list.kind, Kind::Information);
        const QStringList lines = list.prompt.split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("raised until it passes:"));
        QCOMPARE(lines.size() - 1, (raised - thin.toInt()) / 5);
        QVERIFY2(lines[1].contains(QString(thin + QStringLiteral(" → %1")).arg(thin.toInt() + 5)), qPrintable(lines[1]));
        QVERIFY(!s.verdict()->text().startsWith(u"STOPPED"));
        // The sheet keeps the history of the raises.
        s.sheetButton()->click();
        const std::optional<footing::Sheet> sheet = s.sheetButton()->sheetWindow()->shownSheet();
        QVERIFY(sheet);
        QCOMPARE(qsizetype(sheet->history.size()), lines.size() - 1);
        s.sheetButton()->sheetWindow()->close();
    }

    // The tick is remembered per screen.
    void raiseTickIsRememberedPerScreen() {
        TemporarySettings settings(QStringLiteral("design-screens-truth-test"));
        {
            Screen s("Form14");
            s.raiseCheck()->click();
        }
        QVERIFY(Screen("Form14").raiseCheck()->isChecked());
        QVERIFY(!Screen("Form90").raiseCheck()->isChecked());
    }

    // The calc sheet opens from the keyboard; its button's tool tip shows the key.
    void calcSheetOpensFromTheKeyboard() {
        for (const auto& screen : kScreens) {
            Screen s(screen.form);
            const QString key = SheetButton::shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(s.sheetButton()->toolTip().contains(key), qPrintable(s.sheetButton()->toolTip()));
            QTest::keySequence(s.screen.get(), SheetButton::shortcut());
            QVERIFY(!s.sheetButton()->sheetWindow());  // nothing to open before a design
            s.design();
            QTest::keySequence(s.screen.get(), SheetButton::shortcut());
            QVERIFY2(s.sheetButton()->sheetWindow() && s.sheetButton()->sheetWindow()->isVisible(), screen.form);
            s.sheetButton()->sheetWindow()->close();
        }
    }
};

QTEST_MAIN(DesignScreensTruthTest)
#include "design_screens_truth_test.moc"
