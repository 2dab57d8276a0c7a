// Form90 driven as a user drives it: typing into its boxes by name, pressing
// "DESIGN", picking bars from the four lists, and reading labels, colours and
// the drawing's layout.
#include <QGroupBox>
#include <QTest>

#include "test_support.h"
#include "ui/combined/combined_footing_screen.h"
#include "ui/screen/twips.h"

namespace {

// Normal background of the three verdict labels; kRed marks an unsafe check.
const QColor kPink(255, 128, 255);
const QColor kRed(255, 0, 0);

// The prompts are compared exactly as the screen gives them, including the \r between the two
// sentences of the refusal.
const QString kInputDataError = QStringLiteral("input data error");
const QString kPcRefusal = QStringLiteral(
    "extension of PC. can't be more than or equal to eccentricity\rplease correct input data and redesign");
const QString kDepthUnsafe = QStringLiteral("footing depth is unsafe,please increase deapth and redesign");

// What a stopped run, or a bar pick without a completed run, writes.
const LabelText kResetTexts[] = {
    {"Label47", "As"}, {"Label48", "bars/m'"}, {"Label50", "As"}, {"Label51", "bars/m'"},
    {"Label53", "check of shear"}, {"Label21", "check of punch"}, {"Label28", "check of bearing"},
    {"Label20", ""}, {"Label23", ""}, {"Label25", ""}, {"Label26", ""}, {"Label27", ""}, {"Label24", ""},
    {"Label30", ""}, {"Label32", ""}, {"Label17", ""}, {"Label43", ""}, {"Label12", ""}, {"Label16", ""},
    {"Label44", ""}, {"Label42", ""}, {"Label29", ""}, {"Label63", ""}, {"Label31", ""}, {"Label37", ""},
    {"Label56", ""}, {"Label68", ""}, {"Label67", ""},
};

// Shown only after a completed run.
const char* const kDimensionLabels[] = {"Label60", "Label61", "Label92", "Label93", "Label59", "Label62"};

// Drawing items shown only when the PC is flush with column 1. kOverhangItems are shown only when
// it overhangs, so exactly one of the two groups is visible at a time.
const char* const kEdgeItems[] = {"Line8", "Line32", "Line15", "Line109", "Line60", "Line111", "Line90"};
const char* const kOverhangItems[] = {"Line2", "Line7", "Line10", "Line31", "Line77", "Line74"};

// Adds checks for colours, resets and the drawing on top of the driver's box, list, label and
// message helpers.
class Form90 : public ScreenDriver<CombinedFootingScreen> {
public:
    // The Window role of the label's palette is its background colour.
    QColor back(const char* name) { return labelWidget(name)->palette().color(QPalette::Window); }
    // Command2 is the DESIGN button.
    void design() { click("Command2"); }

    void verifyReset() {
        verify(kResetTexts);
        for (const char* name : kDimensionLabels) QVERIFY2(labelWidget(name)->isHidden(), name);
    }
    // true expects the flush layout: edge items and Label34/Label35 visible, overhang items
    // hidden. false expects the reverse.
    void verifyLayout(bool edge) {
        for (const char* name : kEdgeItems) QVERIFY2(shapeVisible(name) == edge, name);
        for (const char* name : kOverhangItems) QVERIFY2(shapeVisible(name) != edge, name);
        QCOMPARE(labelWidget("Label34")->isHidden(), !edge);
        QCOMPARE(labelWidget("Label35")->isHidden(), !edge);
    }
};

}  // namespace

class CombinedFootingScreenTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDefaultsCaptionsAndPlaces();
    void liveLabelsCopyTheTextAsTyped_data();
    void liveLabelsCopyTheTextAsTyped();
    void defaultDesignWritesEveryResult();
    void barPickRecomputesOnlyItsBars_data();
    void barPickRecomputesOnlyItsBars();
    void barPickWithoutACompletedRunWritesTheResetTexts_data();
    void barPickWithoutACompletedRunWritesTheResetTexts();
    void typingIntoABarBoxComputesNothing();
    void stopShowsItsMessageCorrectsAndResets_data();
    void stopShowsItsMessageCorrectsAndResets();
    void thicknessRaiseThatChangesNothingIsAnInputError_data();
    void thicknessRaiseThatChangesNothingIsAnInputError();
    void verdictColoursFollowTheChecks();
    void sketchLayoutFollowsTheOverhangAtColumn1();
    void enterRunsTheDesignAndEscEndsTheProgram();
    void pcRefusalShowsTheRealHintBox();
};

void CombinedFootingScreenTest::startsWithDefaultsCaptionsAndPlaces() {
    Form90 f;
    // Box, default, the frame it stands in, its place there in twips.
    const struct {
        int box;
        const char* value;
        const char* parent;
        int left, top;
    } boxes[] = {
        {1, "80", "Form90", 1440, 840},  {2, "50", "Form90", 1440, 1185},  {3, "30", "Form90", 1440, 1530},
        {4, "160", "Form90", 3360, 840}, {5, "75", "Form90", 3360, 1185},  {6, "30", "Form90", 3360, 1530},
        {7, "3600", "Frame6", 1320, 427}, {9, "1.137", "Frame6", 1320, 967}, {10, "250", "Frame6", 1320, 1507},
        {14, "65", "Frame5", 2400, 240}, {11, "4", "Frame5", 2400, 600},    {16, "40", "Frame5", 2400, 960},
        {17, "50", "Frame5", 2400, 1320}, {18, "5", "Frame5", 2400, 1680},
    };
    for (const auto& b : boxes) {
        QCOMPARE(f.text(b.box)->text(), QString::fromLatin1(b.value));
        QCOMPARE(f.text(b.box)->parentWidget()->objectName(), QString::fromLatin1(b.parent));
        QCOMPARE(f.text(b.box)->geometry(), twipsRect(b.left, b.top, 550, 300));
        QVERIFY(f.text(b.box)->alignment() & Qt::AlignHCenter);
    }
    // Frames: caption, parent and place.
    const struct {
        const char* name;
        const char* caption;
        const char* parent;
        int left, top, width, height;
    } frames[] = {
        {"Frame1", "input data", "Form90", 120, 120, 5535, 4215},
        {"Frame2", "column data", "Frame1", 120, 240, 3975, 1695},
        {"Frame5", "dimensions", "Frame1", 120, 2040, 3135, 2055},
        {"Frame6", "stresses", "Frame1", 3360, 2040, 2055, 2055},
        {"Frame7", "footing output data", "Form90", 120, 4440, 3430, 3495},
        {"Frame8", " dim.,Rft. ", "Frame7", 120, 240, 3220, 3135},
        {"Frame9", " Beam 1 ", "Form90", 3600, 4440, 2055, 1695},
        {"Frame10", " Beam 2 ", "Form90", 3600, 6240, 2055, 1695},
    };
    for (const auto& fr : frames) {
        auto* frame = f.screen.findChild<QGroupBox*>(QString::fromLatin1(fr.name));
        QCOMPARE(frame->title(), QString::fromLatin1(fr.caption));
        QCOMPARE(frame->parentWidget()->objectName(), QString::fromLatin1(fr.parent));
        QCOMPARE(frame->geometry(), twipsRect(fr.left, fr.top, fr.width, fr.height));
    }
    // Bar boxes: caption, entries, nothing picked.
    const QStringList beamEntries{"12", "16", "18", "22", "25", "28"};
    // The two slab lists share the catalogue texts, and the two beam lists offer the six beam
    // sizes.
    const struct {
        int combo;
        const char* caption;
        QStringList entries;
    } combos[] = {{1, "top bars  mm", BarBox::catalogueTexts()},
                  {2, "bot. bars mm", BarBox::catalogueTexts()},
                  {3, " mm", beamEntries},
                  {4, " mm", beamEntries}};
    for (const auto& c : combos) {
        // With no entry picked the index is -1, so the caption is only the editable text and is
        // not one of the entries.
        QCOMPARE(f.combo(c.combo)->currentText(), QString::fromLatin1(c.caption));
        QCOMPARE(f.combo(c.combo)->currentIndex(), -1);
        QStringList entries;
        for (int i = 0; i < f.combo(c.combo)->count(); ++i) entries << f.combo(c.combo)->itemText(i);
        QCOMPARE(entries, c.entries);
    }
    const LabelText captions[] = {
        {"Label87", "P1= 80 ton"}, {"Label88", "P2= 160 ton"}, {"Label54", "4 m"}, {"Label99", "65"},
        {"Label90", "40"}, {"Label57", "ex"},
        {"Label53", "check of shear"}, {"Label21", "check of punch"}, {"Label28", "check of bearing"},
        {"Label20", ""}, {"Label43", ""}, {"Label37", ""}, {"Label67", ""},
        // The steel labels have no caption of their own: "As" and "bars/m'" come only with a reset.
        {"Label47", ""}, {"Label48", ""}, {"Label50", ""}, {"Label51", ""},
    };
    f.verify(captions);
    // All three verdicts start pink, on one row at 8040 twips from the top.
    for (const char* verdict : {"Label53", "Label21", "Label28"}) {
        QCOMPARE(f.back(verdict), kPink);
        QCOMPARE(f.labelWidget(verdict)->geometry().top(), twips(8040));
    }
    for (const char* name : kDimensionLabels) QVERIFY2(f.labelWidget(name)->isHidden(), name);
    // A new screen draws the overhang layout.
    f.verifyLayout(false);

    auto* design = f.screen.findChild<QPushButton*>(QStringLiteral("Command2"));
    QCOMPARE(design->text(), QStringLiteral("DESIGN"));
    // As the default button, it is pressed by Return in a box; see the Enter test.
    QVERIFY(design->isDefault());
    QCOMPARE(design->toolTip(), QStringLiteral("  click to start design  "));
    QCOMPARE(design->font().pointSizeF(), 12.75);
    // Nothing has run yet, so there is no valid design to show on a sheet.
    QVERIFY(!f.screen.designValid());
}

void CombinedFootingScreenTest::liveLabelsCopyTheTextAsTyped_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // The live copy is written as "P1 = ..." with spaces, unlike the start-up caption "P1= 80
    // ton". An empty box leaves two spaces, "P1 =  ton", because the text is put in as it stands.
    QTest::newRow("load 1") << 1 << "100" << "Label87" << "P1 = 100 ton";
    QTest::newRow("load 1 cleared") << 1 << "" << "Label87" << "P1 =  ton";
    QTest::newRow("load 2") << 4 << "200" << "Label88" << "P2 = 200 ton";
    // Letters and "<70" are passed through without validation; only a design run checks the
    // inputs.
    QTest::newRow("spacing, letters") << 11 << "abc" << "Label54" << "abc m";
    QTest::newRow("RC thickness") << 14 << "<70" << "Label99" << "<70";
    QTest::newRow("PC extension") << 16 << "3x" << "Label90" << "3x";
}

void CombinedFootingScreenTest::liveLabelsCopyTheTextAsTyped() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    Form90 f;
    // setText alone updates the label, without a design run.
    f.text(box)->setText(typed);
    QTEST(f.label(qPrintable(label)), "shown");
}

void CombinedFootingScreenTest::defaultDesignWritesEveryResult() {
    Form90 f;
    f.design();
    const LabelText expected[] = {
        {"Label53", "shear stress is safe"}, {"Label21", "punch stress is safe"},
        {"Label28", "bearing stress is safe"}, {"Label47", "19.25"}, {"Label48", "18 /m'"},
        {"Label56", "18         12/ m"}, {"Label50", "9.28"}, {"Label51", "9 /m'"}, {"Label63", "9         12/ m"},
        {"Label44", "16.24"}, {"Label42", "15 / 0.9 m"}, {"Label31", "15         12/ 0.9 m"}, {"Label16", "21.67"},
        {"Label12", "20 / 1.35 m"}, {"Label29", "20         12/ 1.35 m"}, {"Label37", "8         12/ m"},
        {"Label68", "1.325"}, {"Label67", "0.1"}, {"Label20", "6.85"}, {"Label23", "3.1"}, {"Label25", "6.05"},
        {"Label26", "2.3"}, {"Label27", "0.65"}, {"Label24", "0.4"}, {"Label61", "6.85"}, {"Label60", "6.05"},
        {"Label93", "3.1"}, {"Label92", "2.3"}, {"Label43", "0.9"}, {"Label30", "0.3"}, {"Label32", "0.3"},
        {"Label59", "0.9"}, {"Label62", "1.35"}, {"Label17", "1.35"},
        // Untouched by a run.
        {"Label87", "P1= 80 ton"}, {"Label99", "65"},
    };
    f.verify(expected);
    // After a run, each list shows the 12 mm pick: the slab lists as " 12 mm" and the beam lists
    // as "12".
    const char* shown[] = {" 12 mm", " 12 mm", "12", "12"};
    for (int n = 1; n <= 4; ++n) QCOMPARE(f.combo(n)->currentText(), QString::fromLatin1(shown[n - 1]));
    for (const char* verdict : {"Label53", "Label21", "Label28"}) QCOMPARE(f.back(verdict), kPink);
    // The six dimension labels appear only after a completed run.
    for (const char* name : kDimensionLabels) QVERIFY2(!f.labelWidget(name)->isHidden(), name);
    f.verifyLayout(false);
    QVERIFY(f.messages.entries.isEmpty());
    QVERIFY(f.screen.designValid());
}

void CombinedFootingScreenTest::barPickRecomputesOnlyItsBars_data() {
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("countLabel");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sketchLabel");
    QTest::addColumn<QString>("sketch");
    // The row is the index into the list. For the beam lists {12, 16, 18, 22, 25, 28}, row 5 is 28
    // and row 3 is 22. The first list's row 1 turns 18 bars of 12 mm into 10 of 16 mm.
    QTest::newRow("top 16") << 1 << 1 << "Label48" << "10 /m'" << "Label56" << "10          16/ m";
    QTest::newRow("bottom 16") << 2 << 1 << "Label51" << "5 /m'" << "Label63" << "5          16/ m";
    QTest::newRow("beam 1 28") << 3 << 5 << "Label42" << "5 / 0.9 m" << "Label31" << "5         28/ 0.9 m";
    QTest::newRow("beam 2 22") << 4 << 3 << "Label12" << "6 / 1.35 m" << "Label29" << "6         22/ 1.35 m";
}

void CombinedFootingScreenTest::barPickRecomputesOnlyItsBars() {
    QFETCH(int, combo);
    QFETCH(int, row);
    QFETCH(QString, countLabel);
    QFETCH(QString, sketchLabel);
    Form90 f;
    f.design();
    // Inputs typed after the run must not reach the recomputed bars.
    f.type(14, QStringLiteral("90"));
    f.type(1, QStringLiteral("300"));
    QStringList before;
    // Label53 and Label25 come from the full design, not from bar counts, and catch a rerun too.
    const char* others[] = {"Label48", "Label56", "Label51", "Label63", "Label42", "Label31", "Label12", "Label29",
                            "Label47", "Label50", "Label44", "Label16", "Label37", "Label53", "Label25"};
    for (const char* name : others) before << f.label(name);

    pickFromPopup(f.combo(combo), row);

    QTEST(f.label(qPrintable(countLabel)), "count");
    QTEST(f.label(qPrintable(sketchLabel)), "sketch");
    // The two labels the pick is meant to change are skipped; every other label must read as it
    // did before.
    for (int i = 0; i < before.size(); ++i)
        if (others[i] != countLabel && others[i] != sketchLabel) QCOMPARE(f.label(others[i]), before[i]);
    QVERIFY(f.messages.entries.isEmpty());
}

void CombinedFootingScreenTest::barPickWithoutACompletedRunWritesTheResetTexts_data() {
    QTest::addColumn<int>("combo");
    QTest::addColumn<bool>("afterAStop");
    // Eight rows: each of the four lists, both before any run and after a run that stopped.
    for (int combo = 1; combo <= 4; ++combo) {
        QTest::addRow("Combo%d, no run yet", combo) << combo << false;
        QTest::addRow("Combo%d, after a stop", combo) << combo << true;
    }
}

void CombinedFootingScreenTest::barPickWithoutACompletedRunWritesTheResetTexts() {
    QFETCH(int, combo);
    QFETCH(bool, afterAStop);
    Form90 f;
    if (afterAStop) {
        // The first run completes; "abc" in P1 then makes the second run stop, so no completed
        // design remains.
        f.design();
        f.type(1, QStringLiteral("abc"));
        f.design();
    }
    // Put something in the labels so that the reset shows.
    f.scribbleOver(kResetTexts);
    // Any entry will do: without a valid design, the pick writes the reset texts instead of bars.
    pickFromPopup(f.combo(combo), 2);
    f.verifyReset();
    QVERIFY(!f.screen.designValid());
}

void CombinedFootingScreenTest::typingIntoABarBoxComputesNothing() {
    Form90 f;
    // Typing needs keyboard focus, so the test waits until the screen is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.design();
    f.typeIntoBarBox(1, QStringLiteral(" 16 mm"), 2);
    f.typeIntoBarBox(3, QStringLiteral("28"), 2);
    // Text typed into a list's edit line is not a pick, so the counts from the 12 mm run stay.
    QCOMPARE(f.label("Label48"), QStringLiteral("18 /m'"));
    QCOMPARE(f.label("Label56"), QStringLiteral("18         12/ m"));
    QCOMPARE(f.label("Label42"), QStringLiteral("15 / 0.9 m"));
    QCOMPARE(f.label("Label31"), QStringLiteral("15         12/ 0.9 m"));
}

void CombinedFootingScreenTest::stopShowsItsMessageCorrectsAndResets_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("information");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("corrected");  // the box's text after the stop
    QTest::addColumn<QString>("label99");
    // P1 "abc" is an input error: the box keeps what was typed and Label99 keeps 65.
    QTest::newRow("input error") << 1 << "abc" << false << "error"
                                 << kInputDataError + QStringLiteral("\nP1: must be greater than 0") << "abc" << "65";
    QTest::newRow("cover, bad") << 18 << "-1" << false << "error"
                                << kInputDataError + QStringLiteral("\ncover: must be 0 or more") << "-1" << "65";
    // Box 17 at 30 falls below the PC extension of 40 in box 16. The refusal is an information
    // box, and box 17 is set to 0.
    QTest::newRow("PC extension past ex") << 17 << "30" << true << "hint...K.Q.Z" << kPcRefusal << "0" << "65";
    // Thickness 20 is too thin: the box and Label99 both become 25, a rise of 5.
    QTest::newRow("depth raised") << 14 << "20" << false << "error" << kDepthUnsafe << "25" << "25";
}

void CombinedFootingScreenTest::stopShowsItsMessageCorrectsAndResets() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(bool, information);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    Form90 f;
    // The first run here completes with the defaults.
    f.design();  // results on the screen, so that the reset shows
    f.type(box, typed);
    f.design();

    const RecordedMessages::Kind kind = information ? RecordedMessages::Kind::Information : RecordedMessages::Kind::Critical;
    // Exactly one message, with the kind, title and prompt of the row.
    QCOMPARE(f.messages.entries, (QList<RecordedMessages::Entry>{{kind, title, prompt}}));
    QTEST(f.text(box)->text(), "corrected");
    QTEST(f.label("Label99"), "label99");
    f.verifyReset();
    QVERIFY(!f.screen.designValid());
    // A stop leaves the colours, the bar boxes and the drawing as they were.
    for (const char* verdict : {"Label53", "Label21", "Label28"}) QCOMPARE(f.back(verdict), kPink);
    QCOMPARE(f.combo(1)->currentText(), QStringLiteral(" 12 mm"));
    QCOMPARE(f.combo(3)->currentText(), QStringLiteral("12"));
    f.verifyLayout(false);
}

void CombinedFootingScreenTest::thicknessRaiseThatChangesNothingIsAnInputError_data() {
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("corrected");
    // 20 + 5 = 25. With cover 5, thickness 5 is raised to 10.
    QTest::newRow("ordinary raise") << "20" << "5" << kDepthUnsafe << "25";
    QTest::newRow("raise within the cover") << "5" << "5" << kDepthUnsafe << "10";
    // At 1E+17 a 5 cm step is lost in rounding: the same press would repeat forever.
    QTest::newRow("raise lost in rounding") << "1e17" << "2e17" << kInputDataError << "1e17";
}

void CombinedFootingScreenTest::thicknessRaiseThatChangesNothingIsAnInputError() {
    QFETCH(QString, thickness);
    QFETCH(QString, cover);
    QFETCH(QString, prompt);
    Form90 f;
    f.type(14, thickness);
    f.type(18, cover);
    f.design();
    // The title is "error" for both prompts, and it is always a Critical box.
    QCOMPARE(f.messages.entries, (QList<RecordedMessages::Entry>{{RecordedMessages::Kind::Critical, "error", prompt}}));
    QTEST(f.text(14)->text(), "corrected");
    QTEST(f.label("Label99"), "corrected");
    f.verifyReset();
    QVERIFY(!f.screen.designValid());
}

void CombinedFootingScreenTest::verdictColoursFollowTheChecks() {
    Form90 f;
    // Thickness 40 makes shear and punch fail while bearing still passes.
    f.type(14, QStringLiteral("40"));
    f.design();
    QCOMPARE(f.label("Label53"), QStringLiteral("shear stress is unsafe"));
    QCOMPARE(f.label("Label21"), QStringLiteral("punch stress is unsafe"));
    QCOMPARE(f.label("Label28"), QStringLiteral("bearing stress is safe"));
    QCOMPARE(f.back("Label53"), kRed);
    QCOMPARE(f.back("Label21"), kRed);
    QCOMPARE(f.back("Label28"), kPink);

    // A stop keeps the red behind the restored captions.
    f.type(1, QStringLiteral("0"));
    f.design();
    QCOMPARE(f.label("Label53"), QStringLiteral("check of shear"));
    QCOMPARE(f.back("Label53"), kRed);

    // A failed bearing shows the dowels and leaves the colour as it was.
    QPalette marked = f.labelWidget("Label28")->palette();
    marked.setColor(QPalette::Window, Qt::yellow);
    f.labelWidget("Label28")->setPalette(marked);
    // Back to the defaults except column 1 at 20 x 20 (boxes 2 and 3), which fails bearing and
    // makes the label show the dowel steel.
    f.type(1, QStringLiteral("80"));
    f.type(14, QStringLiteral("65"));
    f.type(2, QStringLiteral("20"));
    f.type(3, QStringLiteral("20"));
    f.design();
    QCOMPARE(f.label("Label28"), QStringLiteral("As dowel= 20.93"));
    QCOMPARE(f.back("Label28"), QColor(Qt::yellow));
    // This run passes shear and punch, so their backgrounds return to pink.
    QCOMPARE(f.back("Label53"), kPink);
    QCOMPARE(f.back("Label21"), kPink);
}

void CombinedFootingScreenTest::sketchLayoutFollowsTheOverhangAtColumn1() {
    Form90 f;
    // Box 17, ex, at 30 is below the PC extension of 40.
    f.type(17, QStringLiteral("30"));
    f.design();  // refused: ex becomes 0
    f.verifyLayout(false);
    // Box 17 now reads 0 after the refusal, so this run completes with the PC flush and Label67
    // empty; the one message is the refusal from the first press.
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.label("Label67"), QString());
    f.verifyLayout(true);

    f.type(1, QStringLiteral("abc"));
    f.design();  // a stop keeps the layout
    f.verifyLayout(true);

    f.type(1, QStringLiteral("80"));
    // ex 50 against the PC extension of 40 overhangs again, and Label67 shows 0.1.
    f.type(17, QStringLiteral("50"));
    f.design();
    QCOMPARE(f.label("Label67"), QStringLiteral("0.1"));
    f.verifyLayout(false);

    f.type(17, QStringLiteral("40"));  // ex equal to the PC extension: flush again
    f.design();
    QCOMPARE(f.label("Label67"), QString());
    f.verifyLayout(true);
}

void CombinedFootingScreenTest::enterRunsTheDesignAndEscEndsTheProgram() {
    Form90 f;
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.type(14, QStringLiteral("40"));
    verifyOnlyEscEndsTheProgram(
        [&] {
            // Return in a line edit presses the default DESIGN button, so thickness 40 runs and
            // shear fails.
            QTest::keyClick(f.text(14), Qt::Key_Return);
            QCOMPARE(f.label("Label53"), QStringLiteral("shear stress is unsafe"));

            // Back to 65, so a second run shows a safe shear, and that proves Return in the list's
            // edit line ran the design too.
            f.text(14)->setText(QStringLiteral("65"));
            f.combo(2)->setFocus();
            QTest::keyClick(f.combo(2)->lineEdit(), Qt::Key_Return);
            QCOMPARE(f.label("Label53"), QStringLiteral("shear stress is safe"));
        },
        f.text(4));
}

void CombinedFootingScreenTest::pcRefusalShowsTheRealHintBox() {
    // A bare screen with no recorded messages, so the real QMessageBox appears and is answered by
    // answerMessageBox.
    CombinedFootingScreen screen;
    screen.show();
    auto* ex = screen.findChild<QLineEdit*>(QStringLiteral("Text17"));
    auto* design = screen.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* topSteel = screen.findChild<QLabel*>(QStringLiteral("Label47"));
    // A completed first run, so the top steel label holds 19.25 before the refusal.
    QTest::mouseClick(design, Qt::LeftButton);
    ex->setText(QStringLiteral("30"));
    // While the box is up, neither the correction nor the reset has happened.
    QString exWhileShown, steelWhileShown;
    // The first callback presses DESIGN; the second runs while the box is still up and records the
    // two texts.
    const ShownMessage shown = answerMessageBox([&] { QTest::mouseClick(design, Qt::LeftButton); },
                                                [&] {
                                                    exWhileShown = ex->text();
                                                    steelWhileShown = topSteel->text();
                                                });
    QCOMPARE(shown, (ShownMessage{QStringLiteral("hint...K.Q.Z"), kPcRefusal, QMessageBox::Information, 1, true}));
    QCOMPARE(exWhileShown, QStringLiteral("30"));
    QCOMPARE(steelWhileShown, QStringLiteral("19.25"));
    // After the box closes, box 17 is corrected to 0 and the labels are reset.
    QCOMPARE(ex->text(), QStringLiteral("0"));
    QCOMPARE(topSteel->text(), QStringLiteral("As"));
}

QTEST_MAIN(CombinedFootingScreenTest)
#include "combined_footing_screen_test.moc"
