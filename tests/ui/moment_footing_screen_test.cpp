// Form12 and Form13 driven as a user drives them: typing into their boxes by
// name, clicking "design", picking bars from the list, and reading the labels.
#include <QTest>
#include <memory>

#include "isolated_screens.h"
#include "test_support.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/isolated/moment_footing_screen.h"
#include "ui/screen/twips.h"

namespace {

// First line of every input-error prompt; the tests append '\n' and the name of the field that
// failed.
const QString kInputDataError = QStringLiteral("input data error");
// The whole prompt of the error box shown when the slab is too thin; no field name follows it.
const QString kDepthUnsafe = QStringLiteral("depth is unsafe , please increase depth and redesign");

// Anything but exactly "Form12" maps to NonUniformStress, so a misspelt form name quietly tests
// the non-uniform screen.
MomentFootingKind kind_of(const QString& form) {
    return form == u"Form12" ? MomentFootingKind::UniformStress : MomentFootingKind::NonUniformStress;
}

// Names the two controls the tests press: Command1 runs the design and Check1 toggles the
// circular-column option.
class Screen : public ScreenDriver<MomentFootingScreen> {
public:
    explicit Screen(MomentFootingKind kind = MomentFootingKind::UniformStress) : ScreenDriver(kind) {}
    void design() { click("Command1"); }
    void clickCircular() { click("Check1"); }
    // After an error or an invalidating change, both label sets must be back at their captions:
    // the result captions and the labels that only a reset restores.
    void verifyReset() {
        verify(kMomentResultCaptions);
        verify(kMomentResetOnly);
    }
    // Writes into the same two label sets, so a later check can tell which of them an action
    // restored; the bar-pick test expects the untouched ones to read "x".
    void scribbleOverResults() {
        scribbleOver(kMomentResultCaptions);
        scribbleOver(kMomentResetOnly);
    }
};

}  // namespace

class MomentFootingScreenTest : public QObject {
    Q_OBJECT
private slots:
    void bothFormsArePluggedIn();
    void startsWithDefaultsAndCaptions_data();
    void startsWithDefaultsAndCaptions();
    void momentLabelCopiesTheTextAsTyped();
    void defaultDesignWritesEveryResult_data();
    void defaultDesignWritesEveryResult();
    void barPickRecomputesOnlyTheBars_data();
    void barPickRecomputesOnlyTheBars();
    void barPickWithoutAValidDesignOnlyRestoresResultCaptions_data();
    void barPickWithoutAValidDesignOnlyRestoresResultCaptions();
    void thinSlabRaisesTheThicknessThenTheNextRunPasses();
    void circularOptionSwapsTheColumn();
    void inputErrorsResetTheOutputs_data();
    void inputErrorsResetTheOutputs();
    void enterRunsTheDesignAndEscEndsTheProgram();
    void depthFailureShowsTheRealMessageBox();
    void inputControlsStandAtTheirPlaces();
};

// Each form comes from the factory as a MomentFootingScreen that carries the form name as its
// object name, and both forms share one window title.
void MomentFootingScreenTest::bothFormsArePluggedIn() {
    for (const char* form : {"Form12", "Form13"}) {
        std::unique_ptr<DesignScreen> screen(create_design_screen(QString::fromLatin1(form)));
        QVERIFY(qobject_cast<MomentFootingScreen*>(screen.get()));
        QCOMPARE(screen->objectName(), QString::fromLatin1(form));
        QCOMPARE(screen->windowTitle(),
                 QStringLiteral("ultimate design of isolated footing (m,n)....  by eng.\\Tovrane"));
    }
}

// Each row pairs a form with the label that holds its stress caption and the other form's label,
// which must not exist on that screen.
void MomentFootingScreenTest::startsWithDefaultsAndCaptions_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("stressLabel");
    QTest::addColumn<QString>("stressCaption");
    QTest::addColumn<QString>("otherStressLabel");
    QTest::newRow("Form12") << "Form12" << "Label55" << "uniform stress" << "Label57";
    QTest::newRow("Form13") << "Form13" << "Label57" << "non uniform stress" << "Label55";
}

void MomentFootingScreenTest::startsWithDefaultsAndCaptions() {
    QFETCH(QString, form);
    QFETCH(QString, stressLabel);
    QFETCH(QString, stressCaption);
    QFETCH(QString, otherStressLabel);
    Screen f(kind_of(form));
    // Defaults for Text1 to Text10 in order; Text10 is the moment box, which is why its tooltip is
    // checked next.
    const char* defaults[] = {"100", "60", "30", "250", "3600", "1.25", "40", "60", "5", "10"};
    for (int n = 1; n <= 10; ++n) QCOMPARE(f.text(n)->text(), QString::fromLatin1(defaults[n - 1]));
    QCOMPARE(f.text(10)->toolTip(), QStringLiteral(" working moment at foundation level (ton.m)"));
    const LabelText captions[] = {
        {"Label42", "Mw (ton.m)"}, {"Label3", "t  (cm)"}, {"Label31", "Pw = 100 ton"}, {"Label54", "Mw = 10 ton.m"},
        {"Label23", "t1"}, {"Label24", "t"}, {"Label50", " "}, {"Label51", " "}, {"Label49", "X"},
        {"Label30", "t"}, {"Label29", "b"}, {"Label52", ""}, {"Label53", ""},
    };
    f.verify(captions);
    f.verify(kMomentResultCaptions);
    QCOMPARE(f.screen.findChild<QLabel*>(stressLabel)->text(), stressCaption);
    QVERIFY(!f.screen.findChild<QLabel*>(otherStressLabel));
    // Only Form12 has Shape30, so the test expects it exactly when the form is Form12.
    QCOMPARE(f.screen.findChild<SketchItem*>(QStringLiteral("Shape30")) != nullptr, form == u"Form12");
    // The bar list starts with no row chosen (index -1) but still shows "bar diameter", and it
    // offers six diameters.
    QCOMPARE(f.combo()->currentIndex(), -1);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("bar diameter"));
    QCOMPARE(f.combo()->count(), 6);
    QVERIFY(f.shapeVisible("Shape1"));
    QVERIFY(f.shapeVisible("Shape28"));
    QVERIFY(!f.shapeVisible("Shape29"));
    // No design has run yet, so a bar pick now cannot recompute bars (see the no-valid-design
    // test).
    QVERIFY(!f.screen.designValid());
}

// The labels all three isolated screens copy are in isolated_footing_screens_test.
void MomentFootingScreenTest::momentLabelCopiesTheTextAsTyped() {
    // Label54 wraps the moment box's text as typed: "25" gives "Mw = 25 ton.m", and an empty box
    // leaves two spaces between "=" and "ton.m".
    Screen f;
    f.type(10, QStringLiteral("25"));
    QCOMPARE(f.label("Label54"), QStringLiteral("Mw = 25 ton.m"));
    f.text(10)->clear();
    QCOMPARE(f.label("Label54"), QStringLiteral("Mw =  ton.m"));
}

void MomentFootingScreenTest::defaultDesignWritesEveryResult_data() {
    QTest::addColumn<QString>("form");
    // A flat list that alternates label name and expected text, which is why the loop steps by 2.
    QTest::addColumn<QStringList>("expected");  // label, text, label, text, ...
    // The numbers agree with each other. The plain-concrete volume is 3 × 2.7 × 0.4 = 3.24, and
    // the reinforced-concrete volume is 2.2 × 1.9 × 0.6 = 2.508. Thicknesses show in metres in one
    // label and in centimetres in another (0.6 and 60). The bar counts match bars per metre times
    // the side, cut down: 8 × 2.2 = 17.6 gives 17, and 8 × 1.9 = 15.2 gives 15.
    QTest::newRow("Form12 uniform") << "Form12"
        << QStringList{"Label43", "3", "Label28", "3", "Label44", "2.7", "Label25", "2.7", "Label45", "0.4",
                       "Label23", "40", "Label46", "2.2", "Label27", "2.2", "Label47", "1.9", "Label26", "1.9",
                       "Label48", "0.6", "Label24", "60", "Label50", "0.9", "Label51", "0.7",
                       "Label35", "3.24  m3 of pc", "Label36", "2.508  m3 of Rc",
                       "Label32", "shear stress is safe ", "Label33", "punch stress is safe",
                       "Label34", "bearing stress is safe", "Label19", "8.89", "Label21", "use 8 bars/m",
                       "Label20", " 17  bar/L", "Label22", " 15  bar/B", "Label37", " 86.42  Kg steel"};
    // The same checks hold for the non-uniform case: 3.3 × 2.9 × 0.4 = 3.828, 2.5 × 2.1 × 0.6 =
    // 3.15, 9 × 2.5 = 22.5 gives 22, and 9 × 2.1 = 18.9 gives 18.
    QTest::newRow("Form13 non-uniform") << "Form13"
        << QStringList{"Label43", "3.3", "Label28", "3.3", "Label44", "2.9", "Label25", "2.9", "Label45", "0.4",
                       "Label23", "40", "Label46", "2.5", "Label27", "2.5", "Label47", "2.1", "Label26", "2.1",
                       "Label48", "0.6", "Label24", "60", "Label50", "0.95", "Label51", "0.95",
                       "Label35", "3.828  m3 of pc", "Label36", "3.15  m3 of Rc",
                       "Label32", "shear stress is safe ", "Label33", "punch stress is safe",
                       "Label34", "bearing stress is safe", "Label19", "9.77", "Label21", "use 9 bars/m",
                       "Label20", " 22  bar/L", "Label22", " 18  bar/B", "Label37", " 116.53  Kg steel"};
}

void MomentFootingScreenTest::defaultDesignWritesEveryResult() {
    QFETCH(QString, form);
    QFETCH(QStringList, expected);
    Screen f(kind_of(form));
    f.design();
    for (qsizetype i = 0; i < expected.size(); i += 2)
        QCOMPARE(f.label(expected[i].toLatin1().constData()), expected[i + 1]);
    // The design itself chooses the first diameter, 12 mm, which is row 0 of the list.
    QCOMPARE(f.combo()->currentText(), QStringLiteral(" 12 mm"));
    QVERIFY(f.messages.entries.isEmpty());
    // A design that runs without a message leaves the screen valid, and that is what lets a later
    // bar pick recompute.
    QVERIFY(f.screen.designValid());
}

// Rows index the bar list: 0 is 12 mm, 1 is 16 mm and 5 is 28 mm. Picking 12 mm again must give
// back the design's own bar results.
void MomentFootingScreenTest::barPickRecomputesOnlyTheBars_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("perMetre");
    QTest::addColumn<QString>("overL");
    QTest::addColumn<QString>("overB");
    QTest::addColumn<QString>("weight");
    QTest::newRow("16 mm") << 1 << "use 5 bars/m" << " 11  bar/L" << " 9  bar/B" << " 95.84  Kg steel";
    QTest::newRow("28 mm") << 5 << "use 5 bars/m" << " 11  bar/L" << " 9  bar/B" << " 293.52  Kg steel";
    QTest::newRow("12 mm again") << 0 << "use 8 bars/m" << " 17  bar/L" << " 15  bar/B" << " 86.42  Kg steel";
}

void MomentFootingScreenTest::barPickRecomputesOnlyTheBars() {
    QFETCH(int, row);
    Screen f;
    f.design();
    // Inputs typed after the run must not leak into the recomputed bars.
    f.type(1, QStringLiteral("300"));
    f.type(9, QStringLiteral("50"));
    f.type(8, QStringLiteral("90"));
    pickFromPopup(f.combo(), row);
    QTEST(f.label("Label21"), "perMetre");
    QTEST(f.label("Label20"), "overL");
    QTEST(f.label("Label22"), "overB");
    QTEST(f.label("Label37"), "weight");
    // Steel area, RC side, concrete volume and the sketch label keep the run's values; only the
    // four bar labels above change.
    QCOMPARE(f.label("Label19"), QStringLiteral("8.89"));
    QCOMPARE(f.label("Label46"), QStringLiteral("2.2"));
    QCOMPARE(f.label("Label35"), QStringLiteral("3.24  m3 of pc"));
    QCOMPARE(f.label("Label50"), QStringLiteral("0.9"));
}

// Four ways to reach a screen without a valid design: never designing, an input error, a depth
// failure, and toggling the circular option.
void MomentFootingScreenTest::barPickWithoutAValidDesignOnlyRestoresResultCaptions_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("no design yet") << "none";
    QTest::newRow("after an input error") << "input error";
    QTest::newRow("after a depth failure") << "depth failure";
    QTest::newRow("after the circular option") << "circular";
}

void MomentFootingScreenTest::barPickWithoutAValidDesignOnlyRestoresResultCaptions() {
    QFETCH(QString, before);
    Screen f(MomentFootingKind::NonUniformStress);
    // Every route except "none" first runs a good design, so the invalidating step has real
    // results to clear.
    if (before != u"none") f.design();
    if (before == u"input error") {
        // A moment of 0 fails input checking.
        f.type(10, QStringLiteral("0"));
        f.design();
    } else if (before == u"depth failure") {
        // A thickness of 20 fails the depth check.
        f.type(8, QStringLiteral("20"));
        f.design();
    } else if (before == u"circular") {
        f.clickCircular();
    }
    QVERIFY(!f.screen.designValid());
    f.scribbleOverResults();
    pickFromPopup(f.combo(), 1);
    f.verify(kMomentResultCaptions);
    // Unlike Form11, the tables and the sketch's labels are left alone.
    for (const LabelText& e : kMomentResetOnly) QCOMPARE(f.label(e.label), QStringLiteral("x"));
    // The pick itself still takes effect: row 1 shows 16 mm even though nothing was recomputed.
    QCOMPARE(f.combo()->currentText(), QStringLiteral(" 16 mm"));
}

void MomentFootingScreenTest::thinSlabRaisesTheThicknessThenTheNextRunPasses() {
    Screen f;
    f.design();
    // A thickness of 20 is too thin. The screen raises it by 5, to 25, in both the box and
    // Label24, and resets the other outputs.
    f.type(8, QStringLiteral("20"));
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.messages.entries[0].prompt, kDepthUnsafe);
    QCOMPARE(f.messages.entries[0].title, QStringLiteral("error"));
    QCOMPARE(f.text(8)->text(), QStringLiteral("25"));
    QCOMPARE(f.label("Label24"), QStringLiteral("25"));
    f.verifyReset();
    QCOMPARE(f.label("Label54"), QStringLiteral("Mw = 10 ton.m"));  // left as it is
    QVERIFY(!f.screen.designValid());

    // The raised thickness passes. The message count stays at 1, so this run shows no new box, and
    // Label48 gives the thickness in metres (0.25).
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.label("Label48"), QStringLiteral("0.25"));
    QVERIFY(f.screen.designValid());
}

void MomentFootingScreenTest::circularOptionSwapsTheColumn() {
    Screen f;
    // The side boxes are typed away from their defaults so that the toggle's effect on them can be
    // seen: Text2 becomes 60, not the typed 45.
    f.type(2, QStringLiteral("45"));
    f.type(3, QStringLiteral("35"));
    f.design();
    f.clickCircular();
    QCOMPARE(f.text(2)->text(), QStringLiteral("60"));
    QCOMPARE(f.label("Label3"), QStringLiteral("diameter (cm)"));
    QCOMPARE(f.label("Label30"), QString());
    QCOMPARE(f.label("Label29"), QStringLiteral("d"));
    QVERIFY(!f.shapeVisible("Shape1"));
    QVERIFY(f.shapeVisible("Shape29"));
    // With the circular option on, the second side box and its caption are hidden, and Shape29
    // replaces Shape1 in the sketch.
    QVERIFY(f.text(3)->isHidden());
    QVERIFY(f.labelWidget("Label4")->isHidden());
    f.verifyReset();
    QVERIFY(!f.screen.designValid());

    // A circular column gives its own results, different from the rectangular defaults (for
    // example 8.25 against 8.89 for Label19).
    f.design();
    QCOMPARE(f.label("Label46"), QStringLiteral("2.05"));
    QCOMPARE(f.label("Label50"), QStringLiteral("0.82"));
    QCOMPARE(f.label("Label51"), QStringLiteral("0.63"));
    QCOMPARE(f.label("Label19"), QStringLiteral("8.25"));
    QCOMPARE(f.label("Label37"), QStringLiteral(" 86.69  Kg steel"));

    // Toggling back leaves Text2 at 60 and shows Text3 again with the 35 it held. The caption
    // returns as "t (cm)" with one space, not the two-space caption shown at start.
    f.clickCircular();
    QCOMPARE(f.text(2)->text(), QStringLiteral("60"));
    QCOMPARE(f.text(3)->text(), QStringLiteral("35"));
    QCOMPARE(f.label("Label3"), QStringLiteral("t (cm)"));
    QCOMPARE(f.label("Label30"), QStringLiteral("t"));
    QCOMPARE(f.label("Label29"), QStringLiteral("b"));
    QVERIFY(f.shapeVisible("Shape1"));
    QVERIFY(!f.shapeVisible("Shape29"));
    QVERIFY(!f.text(3)->isHidden());
    QVERIFY(!f.labelWidget("Label4")->isHidden());
    f.verifyReset();
    QVERIFY(!f.screen.designValid());
}

void MomentFootingScreenTest::inputErrorsResetTheOutputs_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<QString>("broken");  // the message's second line
    // The broken column holds the prompt's second line. Both a 0 and a non-number in the moment
    // box fail as "must be greater than 0".
    QTest::newRow("Form12, no moment") << "Form12" << 10 << "0" << false << "Mw: must be greater than 0";
    QTest::newRow("Form13, moment not a number") << "Form13" << 10 << "abc" << false << "Mw: must be greater than 0";
    // Text3 is emptied and then hidden by the circular option, yet it is still checked and still
    // fails as b.
    QTest::newRow("Form12, hidden side emptied") << "Form12" << 3 << "" << true << "b: must be greater than 0";
    QTest::newRow("Form13, hidden side emptied") << "Form13" << 3 << "" << true << "b: must be greater than 0";
}

void MomentFootingScreenTest::inputErrorsResetTheOutputs() {
    QFETCH(QString, form);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(bool, circular);
    QFETCH(QString, broken);
    Screen f(kind_of(form));
    f.design();
    // The text is set straight into the box after a good design, so the second design has earlier
    // results to reset.
    f.text(box)->setText(typed);
    if (circular) f.clickCircular();
    f.design();
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.messages.entries[0].prompt, kInputDataError + u'\n' + broken);
    QCOMPARE(f.messages.entries[0].title, QStringLiteral("error"));
    f.verifyReset();
    QCOMPARE(f.text(box)->text(), typed);  // the typed text stays
    // An input error leaves the thickness at 60; only a depth failure raises it.
    QCOMPARE(f.text(8)->text(), QStringLiteral("60"));
    QVERIFY(!f.screen.designValid());
}

void MomentFootingScreenTest::enterRunsTheDesignAndEscEndsTheProgram() {
    Screen f;
    // The window must be active before key clicks reach its boxes.
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.type(4, QStringLiteral("150"));
    f.type(1, QStringLiteral("200"));
    f.type(6, QStringLiteral("2"));
    f.type(8, QStringLiteral("100"));
    verifyOnlyEscEndsTheProgram(
        [&] {
            // Return in the thickness box runs the design. With these inputs Label34 shows a dowel
            // area instead of the bearing message, and the steel area rises to 14.25.
            QTest::keyClick(f.text(8), Qt::Key_Return);
            QCOMPARE(f.label("Label34"), QStringLiteral("As dowel  16.33cm2"));
            QCOMPARE(f.label("Label19"), QStringLiteral("14.25"));
        },
        f.text(4));
}

// Uses a plain screen with no message recorder, so the real message box opens and answerMessageBox
// has to close it.
void MomentFootingScreenTest::depthFailureShowsTheRealMessageBox() {
    MomentFootingScreen screen(MomentFootingKind::NonUniformStress);
    screen.show();
    auto* thickness = screen.findChild<QLineEdit*>(QStringLiteral("Text8"));
    thickness->setText(QStringLiteral("20"));
    QString thicknessWhileShown;
    const ShownMessage shown = answerMessageBox(
        [&] { QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); },
        [&] { thicknessWhileShown = thickness->text(); });
    QCOMPARE(shown, (ShownMessage{QStringLiteral("error"), kDepthUnsafe, QMessageBox::Critical, 1, true}));
    // Reading the box while the message is open shows 20, so the thickness is raised by 5 only
    // after the box is closed.
    QCOMPARE(thicknessWhileShown, QStringLiteral("20"));  // raised only after the box is closed
    QCOMPARE(thickness->text(), QStringLiteral("25"));
}

// The captions and boxes of the input frame where the screen layout puts
// them (left, top, width, height in twips inside their frame).
void MomentFootingScreenTest::inputControlsStandAtTheirPlaces() {
    // Labels are checked by their top-left corner and by whether their text fits, since a caption
    // may be wider than laid out; every other control is checked against its whole twip rectangle.
    struct Place { const char* name; int left, top, width, height; };
    const Place places[] = {
        {"Label2", 240, 210, 735, 255},   {"Text1", 1560, 210, 855, 285},
        {"Label42", 240, 480, 1095, 255}, {"Text10", 1560, 515, 855, 285},
        {"Label3", 240, 795, 975, 255},   {"Text2", 1560, 805, 855, 285},
        {"Label4", 240, 1110, 615, 255},  {"Text3", 1560, 1110, 855, 285},
        {"Text4", 1680, 360, 975, 285},   {"Text5", 1680, 840, 975, 285},
        {"Text6", 1680, 1320, 975, 285},  {"Text7", 3120, 240, 735, 285},
        {"Text8", 3120, 600, 735, 285},   {"Text9", 3120, 960, 735, 285},
        {"Command1", 4320, 2040, 1455, 1335},
    };
    Screen f;
    for (const Place& p : places) {
        QWidget* w = f.screen.findChild<QWidget*>(QString::fromLatin1(p.name));
        QVERIFY2(w, p.name);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Captions may be wider than laid out, never cut off.
            QVERIFY2(w->pos() == QPoint(twips(p.left), twips(p.top)), p.name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), p.name);
        } else {
            QVERIFY2(w->geometry() == twipsRect(p.left, p.top, p.width, p.height), p.name);
        }
    }
    // Captions of the stresses and concrete frames: left and top only.
    const Place corners[] = {{"Label5", 240, 360, 0, 0}, {"Label6", 240, 840, 0, 0}, {"Label7", 240, 1320, 0, 0},
                             {"Label1", 240, 240, 0, 0}, {"Label8", 240, 600, 0, 0}, {"Label9", 240, 960, 0, 0},
                             {"Check1", 240, 1430, 0, 0}};
    for (const Place& p : corners)
        QVERIFY2(f.screen.findChild<QWidget*>(QString::fromLatin1(p.name))->pos() == QPoint(twips(p.left), twips(p.top)),
                 p.name);
    // After the toggle Label3 reads "diameter (cm)", which is longer than "t (cm)" and must still
    // fit in the label.
    f.clickCircular();
    QLabel* side = f.labelWidget("Label3");
    QVERIFY(side->fontMetrics().horizontalAdvance(side->text()) <= side->width());
}

// A footing shorter than its column, and a +5 cm raise that would not change
// the thickness shown, end as "input data error" with the boxes as typed.
QTEST_MAIN(MomentFootingScreenTest)
#include "moment_footing_screen_test.moc"
