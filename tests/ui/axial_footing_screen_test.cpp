// Form11 driven as a user drives it: typing into its boxes by name, clicking
// "design", picking bars from the list, and reading the result labels.
#include <QTest>

#include "isolated_screens.h"
#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"

namespace {

// These are exact prompts compared by equality, so the spacing inside them, such as "unsafe ,
// please", must match.
const QString kInputDataError = QStringLiteral("input data error");
const QString kDepthUnsafe = QStringLiteral("depth is unsafe , please increase depth and redesign");

// The driver binds AxialFootingScreen and names its buttons: Command1 runs the design and Check1
// toggles the circular column.
class Form11 : public ScreenDriver<AxialFootingScreen> {
public:
    void design() { click("Command1"); }
    void tickCircular() { click("Check1"); }
    // This checks that each label in kAxialCaptions holds its untouched caption again.
    void verifyCaptionsRestored() { verify(kAxialCaptions); }
};

}  // namespace

class AxialFootingScreenTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDefaultsAndCaptions();
    void defaultDesignWritesEveryResult();
    void barPickRecomputesOnlyTheBars_data();
    void barPickRecomputesOnlyTheBars();
    void barPickWithoutAValidDesignOnlyRestoresCaptions_data();
    void barPickWithoutAValidDesignOnlyRestoresCaptions();
    void thinSlabRaisesTheThicknessAndClearsResults();
    void circularOptionSwapsTheColumn();
    void hiddenSideIsStillChecked();
    void punchingStrengthIsLimited_data();
    void punchingStrengthIsLimited();
    void enterRunsTheDesignAndEscEndsTheProgram();
    void inputErrorShowsTheRealMessageBox();
};

void AxialFootingScreenTest::startsWithDefaultsAndCaptions() {
    Form11 f;
    // defaults[n - 1] is what box n shows at start. Box 1 holds 100, which Label31 echoes as Pw =
    // 100 ton.
    const char* defaults[] = {"100", "60", "30", "250", "3600", "1.25", "40", "60", "5"};
    for (int n = 1; n <= 9; ++n) QCOMPARE(f.text(n)->text(), QString::fromLatin1(defaults[n - 1]));
    QCOMPARE(f.label("Label31"), QStringLiteral("Pw = 100 ton"));
    QCOMPARE(f.label("Label23"), QStringLiteral("t1"));
    QCOMPARE(f.label("Label24"), QStringLiteral("t"));
    // No bar is chosen yet: the index is -1 while the placeholder still shows as the current text.
    QCOMPARE(f.combo()->currentIndex(), -1);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("bar diameter"));
    QCOMPARE(f.combo()->count(), 6);
    QVERIFY(f.shapeVisible("Shape1"));
    QVERIFY(!f.shapeVisible("Shape28"));
    QVERIFY(!f.screen.designValid());
    f.verifyCaptionsRestored();
}

void AxialFootingScreenTest::defaultDesignWritesEveryResult() {
    Form11 f;
    f.design();
    // These are the results of a run on the defaults. Label23 and Label24 switch from the captions
    // t1 and t to the column sides 40 and 60.
    const LabelText expected[] = {
        {"Label43", "3"}, {"Label28", "3"}, {"Label44", "2.7"}, {"Label25", "2.7"}, {"Label45", "0.4"},
        {"Label23", "40"}, {"Label46", "2.2"}, {"Label27", "2.2"}, {"Label47", "1.9"}, {"Label26", "1.9"},
        {"Label48", "0.6"}, {"Label24", "60"}, {"Label42", "0.8"}, {"Label50", "0.8"}, {"Label19", "8.25"},
        {"Label21", "use 8 bars/m"}, {"Label20", " 17  bar/L"}, {"Label22", " 15  bar/B"},
        {"Label35", "3.24  m3 of pc"}, {"Label36", "2.508  m3 of Rc"}, {"Label37", " 86.42  Kg steel"},
        {"Label32", "shear stress is safe "}, {"Label33", "punch stress is safe"},
        {"Label34", "bearing stress is safe"},
    };
    f.verify(expected);
    // The design picks the 12 mm bar itself, with no pick from the list.
    QCOMPARE(f.combo()->currentText(), QStringLiteral(" 12 mm"));
    QVERIFY(f.messages.entries.isEmpty());
    QVERIFY(f.screen.designValid());
}

void AxialFootingScreenTest::barPickRecomputesOnlyTheBars_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("perMetre");
    QTest::addColumn<QString>("overL");
    QTest::addColumn<QString>("overB");
    QTest::addColumn<QString>("weight");
    QTest::newRow("16 mm") << 1 << "use 5 bars/m" << " 11  bar/L" << " 9  bar/B" << " 95.84  Kg steel";
    QTest::newRow("22 mm") << 3 << "use 5 bars/m" << " 11  bar/L" << " 9  bar/B" << " 181.2  Kg steel";
    QTest::newRow("12 mm again") << 0 << "use 8 bars/m" << " 17  bar/L" << " 15  bar/B" << " 86.42  Kg steel";
}

void AxialFootingScreenTest::barPickRecomputesOnlyTheBars() {
    QFETCH(int, row);
    Form11 f;
    f.design();
    // Inputs typed after the run must not leak into the recomputed bars.
    f.type(9, QStringLiteral("50"));
    f.type(8, QStringLiteral("90"));
    // The rows pick 16 mm at row 1, 22 mm at row 3 and 12 mm again at row 0. The 12 mm row must
    // reproduce the default run exactly.
    pickFromPopup(f.combo(), row);
    QTEST(f.label("Label21"), "perMetre");
    QTEST(f.label("Label20"), "overL");
    QTEST(f.label("Label22"), "overB");
    QTEST(f.label("Label37"), "weight");
    // Label19, Label46 and Label35 keep the default run's values, showing that a bar pick redoes
    // only the bar counts and steel weight.
    QCOMPARE(f.label("Label19"), QStringLiteral("8.25"));
    QCOMPARE(f.label("Label46"), QStringLiteral("2.2"));
    QCOMPARE(f.label("Label35"), QStringLiteral("3.24  m3 of pc"));
}

void AxialFootingScreenTest::barPickWithoutAValidDesignOnlyRestoresCaptions_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("no design yet") << "none";
    QTest::newRow("after an input error") << "input error";
    QTest::newRow("after the circular option") << "circular";
}

void AxialFootingScreenTest::barPickWithoutAValidDesignOnlyRestoresCaptions() {
    // Three routes leave no valid design: never designing, a rerun failing on a load of 0, or
    // ticking circular after a run.
    QFETCH(QString, before);
    Form11 f;
    if (before == u"input error") {
        f.design();
        f.type(1, QStringLiteral("0"));
        f.design();
    } else if (before == u"circular") {
        f.design();
        f.tickCircular();
    }
    // Put something in the labels so a restore is visible.
    f.scribbleOver(kAxialCaptions);
    // Row 1, which is 16 mm, stands in for any bar pick.
    pickFromPopup(f.combo(), 1);
    f.verifyCaptionsRestored();
    QVERIFY(!f.screen.designValid());
}

void AxialFootingScreenTest::thinSlabRaisesTheThicknessAndClearsResults() {
    Form11 f;
    f.design();
    // A thickness of 19 is too thin. The design reports kDepthUnsafe once and raises the thickness
    // to 24, that is 19 + 5, in both box 8 and Label24.
    f.type(8, QStringLiteral("19"));
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.messages.entries[0].prompt, kDepthUnsafe);
    QCOMPARE(f.text(8)->text(), QStringLiteral("24"));
    QCOMPARE(f.label("Label24"), QStringLiteral("24"));
    // The dimension table is emptied so that no result from the earlier run remains.
    for (const char* table : {"Label43", "Label44", "Label45", "Label46", "Label47", "Label48"})
        QCOMPARE(f.label(table), QString());
    f.verifyCaptionsRestored();
    QVERIFY(!f.screen.designValid());

    f.type(8, QStringLiteral("20"));  // a coefficient of 2.213 passes
    f.design();
    // The count stays at one because the run at 20 added no message.
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.label("Label24"), QStringLiteral("20"));
}

void AxialFootingScreenTest::circularOptionSwapsTheColumn() {
    Form11 f;
    // Side 45 is typed first. Ticking circular still shows 60 in box 2, hides box 3, swaps Shape1
    // for Shape28 and clears the results.
    f.type(2, QStringLiteral("45"));
    f.design();
    f.tickCircular();
    QCOMPARE(f.text(2)->text(), QStringLiteral("60"));
    QCOMPARE(f.label("Label3"), QStringLiteral("diameter (cm)"));
    QCOMPARE(f.label("Label30"), QString());
    QCOMPARE(f.label("Label29"), QStringLiteral("d"));
    QVERIFY(!f.shapeVisible("Shape1"));
    QVERIFY(f.shapeVisible("Shape28"));
    QVERIFY(f.text(3)->isHidden());
    QCOMPARE(f.label("Label43"), QString());
    f.verifyCaptionsRestored();

    // The circular column gives its own results, such as 2.05 in Label46, unlike the rectangular
    // run's 2.2.
    f.design();
    QCOMPARE(f.label("Label46"), QStringLiteral("2.05"));
    QCOMPARE(f.label("Label42"), QStringLiteral("0.725"));
    QCOMPARE(f.label("Label37"), QStringLiteral(" 86.69  Kg steel"));

    // Typing 45 before unticking shows that unticking keeps box 2's text and brings back box 3,
    // Label4 and Shape1.
    f.type(2, QStringLiteral("45"));
    f.tickCircular();
    QCOMPARE(f.text(2)->text(), QStringLiteral("45"));
    QCOMPARE(f.label("Label3"), QStringLiteral("t (cm)"));
    QCOMPARE(f.label("Label30"), QStringLiteral("t"));
    QCOMPARE(f.label("Label29"), QStringLiteral("b"));
    QVERIFY(f.shapeVisible("Shape1"));
    QVERIFY(!f.shapeVisible("Shape28"));
    QVERIFY(!f.text(3)->isHidden());
    QVERIFY(!f.labelWidget("Label4")->isHidden());
    QVERIFY(!f.screen.designValid());
}

// Loads chosen so that qpu lies just above 0.315*sqrt(fcu/15) = 1.286: only the
// limited shape factor (never above 1) makes these columns fail in punching.
void AxialFootingScreenTest::punchingStrengthIsLimited_data() {
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<QString>("verdict");
    const QString safe = QStringLiteral("punch stress is safe");
    const QString unsafe = QStringLiteral("punch stress is unsafe");
    // At b/t 0.4 the limit drops below 1.286 to 1.157, so a qpu of 1.211 already fails.
    QTest::newRow("b/t 0.4, qpu 1.211 > 1.157") << "190" << "60" << "24" << false << unsafe;
    QTest::newRow("b/t 0.5, qpu 1.237 < 1.286") << "200" << "60" << "30" << false << safe;
    QTest::newRow("b/t 0.5, qpu 1.307 > 1.286") << "210" << "60" << "30" << false << unsafe;
    QTest::newRow("b/t 0.6, qpu 1.326 > 1.286") << "220" << "60" << "36" << false << unsafe;
    QTest::newRow("b/t 1, qpu 1.339 > 1.286") << "250" << "60" << "60" << false << unsafe;
    QTest::newRow("b/t 2, qpu 1.307 > 1.286") << "210" << "30" << "60" << false << unsafe;
    QTest::newRow("b/t 2, qpu 1.237 < 1.286") << "200" << "30" << "60" << false << safe;
    // A load of 200 that passes on a rectangular 60 by 30 column fails on a circular one, because
    // qpu rises to 1.356.
    QTest::newRow("circular, qpu 1.356 > 1.286") << "200" << "60" << "30" << true << unsafe;
    QTest::newRow("circular, qpu 1.279 < 1.286") << "190" << "60" << "30" << true << safe;
}

void AxialFootingScreenTest::punchingStrengthIsLimited() {
    QFETCH(QString, load);
    QFETCH(QString, t);
    QFETCH(QString, b);
    QFETCH(bool, circular);
    Form11 f;
    f.type(1, load);
    f.type(2, t);
    f.type(3, b);
    if (circular) f.tickCircular();
    f.design();
    QTEST(f.label("Label33"), "verdict");
    QCOMPARE(f.labelWidget("Label33")->palette().color(QPalette::Window), QColor(255, 192, 255));  // pink either way
}

void AxialFootingScreenTest::hiddenSideIsStillChecked() {
    Form11 f;
    // Box 3 is emptied and then hidden by the circular tick, yet the design still rejects it.
    f.text(3)->clear();
    f.tickCircular();
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    // The hidden side is named as the box that breaks its rule.
    QCOMPARE(f.messages.entries[0].prompt, kInputDataError + QStringLiteral("\nb: must be greater than 0"));
    // The message carries the title "error", and the captions come back because no result was
    // written.
    QCOMPARE(f.messages.entries[0].title, QStringLiteral("error"));
    f.verifyCaptionsRestored();
}

void AxialFootingScreenTest::enterRunsTheDesignAndEscEndsTheProgram() {
    Form11 f;
    // The screen must be active for the Return key click to reach box 1.
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.type(1, QStringLiteral("300"));
    verifyOnlyEscEndsTheProgram(
        [&] {
            // With a load of 300, Return in box 1 runs the design: punching is unsafe and Label34
            // reports the dowel area instead of the bearing verdict.
            QTest::keyClick(f.text(1), Qt::Key_Return);
            QCOMPARE(f.label("Label34"), QStringLiteral("As dowel  13.33cm2"));
            QCOMPARE(f.label("Label33"), QStringLiteral("punch stress is unsafe"));
        },
        f.text(4));
}

void AxialFootingScreenTest::inputErrorShowsTheRealMessageBox() {
    // A bare screen, without the driver, lets the real QMessageBox appear and be answered. The
    // text "abc" fails the check named for Pw.
    AxialFootingScreen screen;
    screen.show();
    screen.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
    const ShownMessage shown = answerMessageBox(
        [&] { QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); });
    QCOMPARE(shown, (ShownMessage{QStringLiteral("error"), kInputDataError + QStringLiteral("\nPw: must be greater than 0"),
                                  QMessageBox::Critical, 1, true}));
    // Label19 still shows its caption As, so the failed run wrote no result.
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("Label19"))->text(), QStringLiteral("As"));
}

// A footing shorter than its column, and a +5 cm raise that would not change
// the thickness shown, end as "input data error" with the boxes as typed.
QTEST_MAIN(AxialFootingScreenTest)
#include "axial_footing_screen_test.moc"
