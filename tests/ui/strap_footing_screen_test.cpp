// Form14 driven as a user drives it: typing into its boxes by name, clicking
// "DESIGN", picking bars from the four lists, and reading the result labels.
#include <QRegularExpression>
#include <QTest>

#include "test_support.h"
#include "ui/strap/strap_footing_screen.h"

namespace {

// Every output label as a stopped run leaves it.
const LabelText kReset[] = {
    {"Label47", "As"}, {"Label48", "bars/m"}, {"Label50", "bars/L"}, {"Label51", "bars/B"},
    {"Label53", "check of shear"}, {"Label62", "As"}, {"Label63", "bars/m"}, {"Label64", "bars/L"},
    {"Label65", "bars/B"}, {"Label59", "check of shear"},
    {"Label20", ""}, {"Label23", ""}, {"Label25", ""}, {"Label26", ""}, {"Label27", ""}, {"Label24", ""},
    {"Label34", ""}, {"Label55", ""}, {"Label35", ""}, {"Label36", ""}, {"Label37", ""}, {"Label60", ""},
    {"Label38", ""}, {"Label39", ""}, {"Label61", ""}, {"Label92", ""}, {"Label93", ""}, {"Label89", ""},
    {"Label94", ""},
    {"Label74", "t"}, {"Label70", "b"}, {"Label72", "As"},
    {"Label83", ""}, {"Label84", ""}, {"Label78", ""}, {"Label79", ""}, {"Label80", ""},
};

// Hold the seven sketch labels. A fresh screen has them hidden and a valid run shows them. In the
// stop rows, the sketchResultsShown column decides whether each one is visible. Each of them is
// also in kReset with an empty reset text.
const char* const kSketchResults[] = {"Label89", "Label94", "Label61", "Label60", "Label55", "Label92", "Label93"};

// Records each message with what the screen showed while it was open.
class SnapshotMessages : public RecordedMessages {
public:
    // Keep the base behaviour, so the message still lands in entries with its title and kind. Then
    // copy four labels' texts at the moment the screen raises the message, before anything the
    // screen does after it returns.
    void critical(QWidget* parent, const QString& prompt) override {
        RecordedMessages::critical(parent, prompt);
        // These four labels, in this order, are the ones the shownUnderMessage column of the stop
        // rows lists. Each is looked up by name under the parent widget passed with the message.
        for (const char* name : {"Label20", "Label53", "Label83", "Label78"})
            shown[QString::fromLatin1(name)] = parent->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Keyed by label name. A second message overwrites the values, so after several messages this
    // holds the last one's snapshot.
    QHash<QString, QString> shown;
};

// The driver over StrapFootingScreen that every test here uses. It records messages into
// SnapshotMessages instead of opening boxes, and the tests reach it as f.messages.
class Form14 : public ScreenDriver<StrapFootingScreen, SnapshotMessages> {
public:
    // Command2 is the button whose caption controlsSitWhereTheLayoutPutsThem checks as "DESIGN".
    void design() { click("Command2"); }
    void verifyReset() { verify(kReset); }
    // After this, barPickWithoutAValidDesignRestoresCaptions expects every kReset label it does
    // not restore to read "x".
    void fillOutputs() { scribbleOver(kReset); }
};

// "box=text" changes typed before a run.
void typeAll(Form14& f, const QStringList& changes) {
    // Each change is "box=text". For example, "15=14.5cm" types "14.5cm" into box 15, and "11="
    // types an empty text into box 11.
    for (const QString& change : changes) {
        // Only the first two parts are used, so a text holding its own '=' would be cut at that
        // sign.
        const QStringList parts = change.split(u'=');
        f.type(parts[0].toInt(), parts[1]);
    }
}

}  // namespace

// Each slot ending in _data fills rows that the slot of the same name reads back with QFETCH,
// running once per row.
class StrapFootingScreenTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDefaultsAndCaptions();
    void controlsSitWhereTheLayoutPutsThem();
    void liveLabelsCopyTheTextAsTyped_data();
    void liveLabelsCopyTheTextAsTyped();
    void defaultDesignWritesEveryResult();
    void barPickRecomputesFromTheKeptValues_data();
    void barPickRecomputesFromTheKeptValues();
    void barPickWithoutAValidDesignRestoresCaptions_data();
    void barPickWithoutAValidDesignRestoresCaptions();
    void strapShearAndTheBentBarBox_data();
    void strapShearAndTheBentBarBox();
    void stopsShowTheirMessageRaiseAndReset_data();
    void stopsShowTheirMessageRaiseAndReset();
    void typingIntoABarBoxComputesNothing();
    void enterRunsTheDesignAndEscEndsTheProgram();
    void strapStopShowsTheRealMessageBoxOverTheFootings();
    void nastyTextsNeverReachALabel();
};

void StrapFootingScreenTest::startsWithDefaultsAndCaptions() {
    Form14 f;
    // Box number paired with its default text. Boxes 20 to 22 are not listed, and the input loops
    // in the stop test skip any number with no box.
    const std::pair<int, const char*> defaults[] = {
        {1, "70"}, {2, "70"}, {3, "30"}, {4, "90"}, {5, "90"}, {6, "30"}, {7, "3600"}, {8, "2800"},
        {9, "1.5"}, {10, "250"}, {11, "6"}, {12, "120"}, {13, "30"}, {14, "60"}, {15, "60"},
        {16, "30"}, {17, "100"}, {18, "5"}, {23, "6"}, {24, "8"}, {19, "2"},
    };
    for (const auto& [box, value] : defaults) QCOMPARE(f.text(box)->text(), QString::fromLatin1(value));
    // Several fresh captions carry a leading space (" As", " t", " b"), while kReset holds them
    // without it. A fresh screen and a reset screen therefore differ by that space, and P1 reads
    // "P1= " with no space before the sign.
    f.verify({{"Label87", "P1= 70 ton"}, {"Label88", "P2= 90 ton"}, {"Label54", "6 m"}, {"Label91", "120"},
              {"Label99", "60"}, {"Label100", "60"}, {"Label90", "30"},
              {"Label20", " "}, {"Label39", " "}, {"Label47", " As"}, {"Label48", " bars/m"},
              {"Label50", " bars/L"}, {"Label51", " bars/B"}, {"Label62", "As"}, {"Label63", "bars/m"},
              {"Label64", "bars/L"}, {"Label65", "bars/B"}, {"Label53", "check of shear"},
              {"Label59", "check of shear"}, {"Label74", " t"}, {"Label70", " b"}, {"Label72", " As"},
              {"Label83", "TOP RFT"}, {"Label84", "BOTTOM RFT"}, {"Label78", " "}, {"Label79", " "},
              {"Label80", " "}});
    // Each caption is not one of the items: currentIndex is -1, so the caption shows as text with
    // nothing selected.
    const std::pair<int, const char*> combos[] = {
        {1, "bar diameter mm"}, {2, "bar diameter mm"}, {3, " d mm"}, {4, "d mm"}};
    for (const auto& [n, caption] : combos) {
        QCOMPARE(f.combo(n)->currentText(), QString::fromLatin1(caption));
        QCOMPARE(f.combo(n)->currentIndex(), -1);
        // Six items from " 12 mm" at row 0 to " 28 mm" at row 5. The pick tests' row 1 is 16 mm
        // and row 5 is 28 mm.
        QCOMPARE(f.combo(n)->count(), 6);
        QCOMPARE(f.combo(n)->itemText(0), QStringLiteral(" 12 mm"));
        QCOMPARE(f.combo(n)->itemText(5), QStringLiteral(" 28 mm"));
    }
    for (const char* name : kSketchResults) QVERIFY(f.labelWidget(name)->isHidden());
    QVERIFY(!f.screen.designValid());
    QVERIFY(f.screen.bentBarChoiceOffered());
}

void StrapFootingScreenTest::controlsSitWhereTheLayoutPutsThem() {
    Form14 f;
    // Sizes and positions are exact pixels, so any layout change must update these numbers with
    // it.
    QCOMPARE(f.screen.size(), QSize(920, 504));
    auto* design = f.screen.findChild<QPushButton*>(QStringLiteral("Command2"));
    QCOMPARE(design->text(), QStringLiteral("DESIGN"));
    QVERIFY(design->isDefault());
    QCOMPARE(design->geometry(), QRect(374, 136, 68, 113));  // 5610, 2040; 1020 x 1695 in the input frame
    // The button's font may be at most 12.75 points.
    QCOMPARE(design->font().pointSizeF() <= 12.75, true);
    QCOMPARE(f.text(1)->size(), QSize(37, 20));
    QCOMPARE(f.text(1)->alignment(), Qt::AlignCenter);
    QCOMPARE(f.text(23)->size(), QSize(18, 19));
    QCOMPARE(f.text(24)->size(), QSize(18, 19));
    QCOMPARE(f.text(19)->size(), QSize(41, 20));
    const QLabel* verdict = f.labelWidget("Label53");
    QVERIFY(verdict->font().bold());
    QCOMPARE(verdict->width(), 200);
    QCOMPARE(verdict->palette().color(QPalette::Window), QColor(255, 192, 255));
    // Plain text format keeps markup characters in this label shown literally rather than read as
    // rich text.
    QCOMPARE(f.labelWidget("Label83")->textFormat(), Qt::PlainText);
}

void StrapFootingScreenTest::liveLabelsCopyTheTextAsTyped_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("shown");
    // Typing rewrites the label as "P1 = 85 ton", with a space before '=', unlike the fresh
    // caption "P1= 70 ton".
    QTest::newRow("P1") << 1 << "85" << QStringList{"Label87"} << "P1 = 85 ton";
    QTest::newRow("P2") << 4 << "100" << QStringList{"Label88"} << "P2 = 100 ton";
    // The unit is still appended to an emptied spacing, leaving " m".
    QTest::newRow("spacing cleared") << 11 << "" << QStringList{"Label54"} << " m";
    // The typed text is copied unparsed into both labels, so "1x<" shows as it stands.
    QTest::newRow("strap depth") << 12 << "1x<" << QStringList{"Label91", "Label74"} << "1x<";
    QTest::newRow("strap width") << 13 << "45" << QStringList{"Label70"} << "45";
    QTest::newRow("footing 1") << 14 << "65" << QStringList{"Label99"} << "65";
    QTest::newRow("footing 2") << 15 << "70" << QStringList{"Label100"} << "70";
    QTest::newRow("PC") << 16 << "25" << QStringList{"Label90"} << "25";
}

void StrapFootingScreenTest::liveLabelsCopyTheTextAsTyped() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, labels);
    QFETCH(QString, shown);
    Form14 f;
    f.type(box, typed);
    for (const QString& name : labels) QCOMPARE(f.label(qPrintable(name)), shown);
}

void StrapFootingScreenTest::defaultDesignWritesEveryResult() {
    Form14 f;
    f.design();
    // The default inputs raise no message at all.
    QVERIFY(f.messages.entries.isEmpty());
    // Expected results of the default inputs. For example, Label47 is 8.25 with 8 bars per metre,
    // 21 along L and 12 along B for footing 1 at 12 mm.
    f.verify({{"Label20", "2.7"}, {"Label23", "2.1"}, {"Label25", "2.7"}, {"Label26", "1.5"},
              {"Label27", "0.6"}, {"Label24", "0.3"}, {"Label34", "2.6"}, {"Label35", "2"},
              {"Label36", "0.3"}, {"Label37", "2"}, {"Label38", "1.4"}, {"Label39", "0.6"},
              {"Label89", "2.1"}, {"Label94", "1.5"}, {"Label61", "2.7"}, {"Label60", "2"},
              {"Label55", "2.6"}, {"Label92", "1.4"}, {"Label93", "2"},
              {"Label53", "shear stress is safe "}, {"Label59", "shear stress is safe "},
              {"Label47", "8.25"}, {"Label48", "8 /m'"}, {"Label50", " 21 /L"}, {"Label51", " 12 /B"},
              {"Label62", "8.25"}, {"Label63", "8 /m'"}, {"Label64", " 16 /L"}, {"Label65", " 11 /B"},
              {"Label74", "120"}, {"Label70", "30"}, {"Label72", "25.18"},
              {"Label83", "use  23  bars at top"}, {"Label84", "use  5  bars at bottom"},
              {"Label78", "qumax >qu > qcu  ok"}, {"Label79", "use bent bars  A=4.39 cm2"},
              {"Label80", "use  4  bars at angle = 60"}});
    // A run selects the first item, 12 mm, in all four bar lists.
    for (int n = 1; n <= 4; ++n) QCOMPARE(f.combo(n)->currentText(), QStringLiteral(" 12 mm"));
    for (const char* name : kSketchResults) QVERIFY(f.labelWidget(name)->isVisible());
    QVERIFY(f.screen.designValid());
}

void StrapFootingScreenTest::barPickRecomputesFromTheKeptValues_data() {
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    // Picking 16 mm for footing 1 turns 8/21/12 into 5/13/7. The steel area Label47 and footing
    // 2's Label63 keep their run values.
    QTest::newRow("footing 1, 16 mm") << 1 << 1 << QStringList{"Label48", "Label50", "Label51", "Label47", "Label63"}
                                      << QStringList{"5 /m'", " 13 /L", " 7 /B", "8.25", "8 /m'"};
    QTest::newRow("footing 2, 16 mm") << 2 << 1 << QStringList{"Label63", "Label64", "Label65", "Label62", "Label48"}
                                      << QStringList{"5 /m'", " 10 /L", " 7 /B", "8.25", "8 /m'"};
    // 28 mm gives the same counts as 16 mm, the row name calling 5 a minimum.
    QTest::newRow("footing 1, 28 mm: minimum 5") << 1 << 5 << QStringList{"Label48", "Label50", "Label51"}
                                                 << QStringList{"5 /m'", " 13 /L", " 7 /B"};
    // 16 mm bent bars drop the count from 4 to 3, while the required area 4.39 cm2 stays.
    QTest::newRow("bent bars, 16 mm") << 3 << 1 << QStringList{"Label80", "Label79"}
                                      << QStringList{"use  3  bars at angle = 60", "use bent bars  A=4.39 cm2"};
    // 28 mm strap bars give 5 top and 2 bottom instead of 23 and 5, while Label72's area 25.18
    // stays.
    QTest::newRow("strap, 28 mm") << 4 << 5 << QStringList{"Label83", "Label84", "Label72"}
                                  << QStringList{"use  5  bars at top", "use  2  bars at bottom", "25.18"};
}

void StrapFootingScreenTest::barPickRecomputesFromTheKeptValues() {
    QFETCH(int, combo);
    QFETCH(int, row);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    Form14 f;
    f.design();
    // Inputs typed after the run must not leak into the recomputed bars.
    f.type(18, QStringLiteral("20"));
    f.type(12, QStringLiteral("200"));
    f.type(13, QStringLiteral("60"));
    pickFromPopup(f.combo(combo), row);
    for (int i = 0; i < labels.size(); ++i) QCOMPARE(f.label(qPrintable(labels[i])), texts[i]);
    QVERIFY(f.messages.entries.isEmpty());
}

void StrapFootingScreenTest::barPickWithoutAValidDesignRestoresCaptions_data() {
    QTest::addColumn<bool>("afterAStop");
    QTest::addColumn<int>("combo");
    QTest::addColumn<QStringList>("restored");  // "label=text"; every other output label keeps "x"
    // The footing-1 captions plus every footing and sketch result label, the latter restored to
    // empty.
    const QStringList footing = {"Label47=As", "Label48=bars/m", "Label50=bars/L", "Label51=bars/B",
                                 "Label53=check of shear", "Label20=", "Label23=", "Label25=", "Label26=",
                                 "Label27=", "Label24=", "Label34=", "Label55=", "Label35=", "Label36=",
                                 "Label37=", "Label60=", "Label38=", "Label39=", "Label61=", "Label92=",
                                 "Label93=", "Label89=", "Label94="};
    // Each of the four boxes is tried twice: on a screen never designed, and after a valid run
    // followed by a strap stop.
    for (bool stopped : {false, true}) {
        const char* when = stopped ? "after the strap stop" : "before any design";
        QTest::addRow("footing 1 box, %s", when) << stopped << 1 << footing;
        // The footing-2 box restores the footing-1 headers: its own hold their captions already.
        QTest::addRow("footing 2 box, %s", when) << stopped << 2 << footing;
        QTest::addRow("bent-bar box, %s", when) << stopped << 3 << QStringList{"Label80="};
        // The strap box restores "TOP RFT" and "BOTTOM RFT", whereas kReset leaves these two
        // labels empty.
        QTest::addRow("strap box, %s", when) << stopped << 4 << QStringList{"Label83=TOP RFT", "Label84=BOTTOM RFT"};
    }
}

void StrapFootingScreenTest::barPickWithoutAValidDesignRestoresCaptions() {
    QFETCH(bool, afterAStop);
    QFETCH(int, combo);
    QFETCH(QStringList, restored);
    Form14 f;
    if (afterAStop) {
        // A valid run followed by a strap depth of 40 makes the second run stop with exactly one
        // message and leaves the design invalid.
        f.design();
        f.type(12, QStringLiteral("40"));
        f.design();
        QCOMPARE(f.messages.entries.size(), 1);
    }
    f.fillOutputs();
    pickFromPopup(f.combo(combo), 1);
    QHash<QString, QString> expected;
    for (const LabelText& e : kReset) expected[QString::fromLatin1(e.label)] = QStringLiteral("x");
    // The text before the first '=' is the label and the rest its text, so "Label20=" expects an
    // empty label.
    for (const QString& entry : restored) expected[entry.section(u'=', 0, 0)] = entry.section(u'=', 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) QCOMPARE(f.label(qPrintable(it.key())), it.value());
    // A pick alone never makes a design valid.
    QVERIFY(!f.screen.designValid());
}

void StrapFootingScreenTest::strapShearAndTheBentBarBox_data() {
    QTest::addColumn<QStringList>("changes");  // "box=text"
    QTest::addColumn<QStringList>("shear");    // Label78, Label79, Label80
    QTest::addColumn<QString>("bentBox");      // Combo3 after the run
    QTest::addColumn<QString>("afterPick");    // Label80 after picking 16 mm over an "x"
    // A 9 m spacing switches the bent bars to 45 degrees. Picking 16 mm over the "x" then gives 4
    // bars instead of 7.
    QTest::newRow("spacing 9 m: 45 degrees")
        << QStringList{"11=9"} << QStringList{"qumax >qu > qcu  ok", "use bent bars  A=7.06 cm2", "use  7  bars at angle = 45"}
        << " 12 mm" << "use  4  bars at angle = 45";
    QTest::newRow("strap width 15: over sin + cos")
        << QStringList{"13=15"} << QStringList{"qumax >qu > qcu  ok", "use bent bars  A=4.74 cm2", "use  5  bars at angle = 60"}
        << " 12 mm" << "use  3  bars at angle = 60";
    // No bent-bar advice: the box keeps its caption and a pick does nothing.
    QTest::newRow("enough stirrups")
        << QStringList{"23=20", "24=10"} << QStringList{"qumax >qu > qcu  ok", "no need for bent bars", ""}
        << " d mm" << "x";
    // Box 23 is 0 here, which in the stop rows halts a run with "please enter stirrup data". A
    // safe strap therefore never reads the stirrup boxes.
    QTest::newRow("safe strap, stirrups not read")
        << QStringList{"13=60", "23=0"} << QStringList{"qu < qcu   safe", "no need for bent bars", ""} << " d mm" << "x";
    // Even an unsafe strap gives a valid design and no message; only the advice labels report it.
    QTest::newRow("unsafe strap keeps its results")
        << QStringList{"13=12"} << QStringList{"qu > qumax   un safe", "dimension should be increased", ""} << " d mm" << "x";
}

void StrapFootingScreenTest::strapShearAndTheBentBarBox() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, shear);
    QFETCH(QString, bentBox);
    QFETCH(QString, afterPick);
    Form14 f;
    typeAll(f, changes);
    f.design();
    QVERIFY(f.messages.entries.isEmpty());
    // Each of these rows leaves the design valid, so a later pick may use its kept values.
    QVERIFY(f.screen.designValid());
    QCOMPARE(f.label("Label78"), shear[0]);
    QCOMPARE(f.label("Label79"), shear[1]);
    QCOMPARE(f.label("Label80"), shear[2]);
    // The footing shear verdict is the same in every row, since only strap inputs and stirrups
    // change.
    QCOMPARE(f.label("Label53"), QStringLiteral("shear stress is safe "));
    QCOMPARE(f.combo(3)->currentText(), bentBox);
    // An "x" written first shows whether the pick rewrote Label80 or left it alone.
    f.labelWidget("Label80")->setText(QStringLiteral("x"));
    pickFromPopup(f.combo(3), 1);
    QCOMPARE(f.label("Label80"), afterPick);
}

void StrapFootingScreenTest::stopsShowTheirMessageRaiseAndReset_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("raisedBox");  // 0: none
    QTest::addColumn<QString>("raisedText");
    QTest::addColumn<QString>("sketchLabel");
    QTest::addColumn<QStringList>("shownUnderMessage");  // Label20, Label53, Label83, Label78 while it is open
    QTest::addColumn<bool>("sketchResultsShown");
    // These are the fresh-screen texts of the four snapshot labels. Rows using them stop before
    // any result is written.
    const QStringList nothing = {" ", "check of shear", "TOP RFT", " "};
    QTest::newRow("input error") << QStringList{"11="} << "input data error\nspacing: must be greater than 0" << 0 << "" << "" << nothing << false;
    QTest::newRow("footing 1 thin")
        << QStringList{"14=15"} << "footing 1 depth is unsafe,please increase deapth and redesign" << 14 << "20"
        << "Label99" << nothing << false;
    // "14.5cm" is read as 14.5 and raised by 5 to 19.5, and the footing-2 sketch label echoes the
    // raised text.
    QTest::newRow("footing 2 thin, decimal")
        << QStringList{"15=14.5cm"} << "footing 2 depth is unsafe,please increase deapth and redesign" << 15 << "19.5"
        << "Label100" << nothing << false;
    // The strap stop comes after both footings are designed, so their results and the sketch
    // labels show while the message is open.
    QTest::newRow("strap thin: footings shown under the message")
        << QStringList{"12=40"} << "strap depth is unsafe,please increase deapth and redesign" << 12 << "45" << "Label91"
        << QStringList{"2.7", "shear stress is safe ", "TOP RFT", " "} << true;
    // A zero stirrup count stops only after the strap's shear check is written, as the snapshot of
    // Label78 shows.
    QTest::newRow("no stirrups: verdict shown under the message")
        << QStringList{"23=0"} << "please enter stirrup data" << 0 << "" << ""
        << QStringList{"2.7", "shear stress is safe ", "use  23  bars at top", "qumax >qu > qcu  ok"} << true;
    QTest::newRow("no branches") << QStringList{"19=x"} << "please enter stirrup data" << 0 << "" << ""
                                 << QStringList{"2.7", "shear stress is safe ", "use  23  bars at top", "qumax >qu > qcu  ok"}
                                 << true;
    // The eccentricity is set equal to the spacing, as the row name says.
    QTest::newRow("eccentricity at the spacing")
        << QStringList{"17=600"} << "input data error" << 0 << "" << "" << nothing << false;
    // A footing side that rounds below its column: the least sizes drop the
    // fraction of a centimetre of a footing under 1 cm thick.
    QTest::newRow("footing 1 narrower than column 1")
        << QStringList{"3=150.5", "14=0.4"} << "input data error" << 0 << "" << "" << nothing << false;
    // The same rounding case along the other side, for footing 1 and its column.
    QTest::newRow("footing 1 shorter than column 1")
        << QStringList{"2=60.5", "17=0.1"} << "input data error" << 0 << "" << "" << nothing << false;
    // The same rounding case for footing 2, with box 16 also changed.
    QTest::newRow("footing 2 shorter than column 2")
        << QStringList{"5=120.5", "15=0.4", "16=80"} << "input data error" << 0 << "" << "" << nothing << false;
    // A 5 cm raise lost in rounding would repeat the same message for ever.
    QTest::newRow("footing 1 raise lost")
        << QStringList{"14=1e17", "18=2e17"} << "input data error" << 0 << "" << "" << nothing << false;
    // Footings that size past each other stop first: no strap could join them.
    QTest::newRow("footing 2 raise lost")
        << QStringList{"14=3e17", "15=1e17", "18=2e17"} << "the footings overlap: use a combined footing" << 0 << ""
        << "" << nothing << false;
    // The strap case of a lost raise stops after the footings are written, unlike the footing
    // rows, so their results show under the message.
    QTest::newRow("strap raise lost: footings shown under the message")
        << QStringList{"12=1e17", "13=1e-300"} << "input data error" << 0 << "" << ""
        << QStringList{"2.7", "shear stress is safe ", "TOP RFT", " "} << true;
    // A cover at the end of the number range overflows the depth coefficient:
    // no thickness raise could ever answer it.
    QTest::newRow("cover 1e308 over a 5 mm cantilever")
        << QStringList{"3=149", "14=1", "18=1e308"} << "input data error" << 0 << "" << "" << nothing << false;
}

void StrapFootingScreenTest::stopsShowTheirMessageRaiseAndReset() {
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(int, raisedBox);
    QFETCH(QString, raisedText);
    QFETCH(QString, sketchLabel);
    QFETCH(QStringList, shownUnderMessage);
    QFETCH(bool, sketchResultsShown);
    Form14 f;
    typeAll(f, changes);
    QStringList inputs;
    // These are the texts of every existing box in order. Because boxes 1 to 19 all exist and come
    // first, index raisedBox - 1 lines up with box numbers 12, 14 and 15.
    for (int n = 1; n <= 24; ++n)
        if (f.text(n)) inputs << f.text(n)->text();
    f.design();

    // Every row ends in exactly one critical message titled "error".
    QCOMPARE(f.messages.entries.size(), 1);
    QCOMPARE(f.messages.entries[0].title, QStringLiteral("error"));
    QCOMPARE(f.messages.entries[0].kind, RecordedMessages::Kind::Critical);
    QCOMPARE(f.messages.entries[0].prompt, message);
    const char* under[] = {"Label20", "Label53", "Label83", "Label78"};
    for (int i = 0; i < 4; ++i) QCOMPARE(f.messages.shown.value(QString::fromLatin1(under[i])), shownUnderMessage[i]);

    // Only the thickness concerned changes, through its Change.
    QStringList expectedInputs = inputs;
    if (raisedBox) {
        expectedInputs[raisedBox - 1] = raisedText;
        // The sketch label copies the raised text as if it were typed.
        QCOMPARE(f.label(qPrintable(sketchLabel)), raisedText);
    }
    QStringList after;
    for (int n = 1; n <= 24; ++n)
        if (f.text(n)) after << f.text(n)->text();
    // Apart from the raised thickness, no input box is touched by the stop.
    QCOMPARE(after, expectedInputs);

    f.verifyReset();  // Label74 too: the reset comes after the raised strap depth
    // The sketch labels stay visible only when the stop came after the footings were designed.
    for (const char* name : kSketchResults) QCOMPARE(f.labelWidget(name)->isVisible(), sketchResultsShown);
    QVERIFY(!f.screen.designValid());

    // The user presses DESIGN again after the correction; no run repeats by itself.
    if (raisedBox == 12) {
        // At the raised 45 the default strap is still too thin: a second press stops again and
        // raises it to 50.
        f.design();
        QCOMPARE(f.messages.entries.size(), 2);
        QCOMPARE(f.text(12)->text(), QStringLiteral("50"));
    }
}

void StrapFootingScreenTest::typingIntoABarBoxComputesNothing() {
    Form14 f;
    // The window must be active for typed keys to reach the combo boxes.
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.design();
    for (int n : {1, 4}) f.typeIntoBarBox(n, QStringLiteral(" 28 mm"), 1);
    // After typing " 28 mm" into boxes 1 and 4, the labels still hold the 12 mm run's counts, so
    // only a popup pick recomputes.
    QCOMPARE(f.label("Label48"), QStringLiteral("8 /m'"));
    QCOMPARE(f.label("Label50"), QStringLiteral(" 21 /L"));
    QCOMPARE(f.label("Label83"), QStringLiteral("use  23  bars at top"));
    QCOMPARE(f.label("Label84"), QStringLiteral("use  5  bars at bottom"));
}

void StrapFootingScreenTest::enterRunsTheDesignAndEscEndsTheProgram() {
    Form14 f;
    QVERIFY(QTest::qWaitForWindowActive(&f.screen));
    f.type(13, QStringLiteral("60"));
    verifyOnlyEscEndsTheProgram(
        [&] {
            // Return in a text box runs the design, so width 60 gives the safe strap verdict and
            // Label70 echoes 60.
            QTest::keyClick(f.text(13), Qt::Key_Return);
            QCOMPARE(f.label("Label78"), QStringLiteral("qu < qcu   safe"));
            QCOMPARE(f.label("Label70"), QStringLiteral("60"));
        },
        f.text(4));
}

void StrapFootingScreenTest::strapStopShowsTheRealMessageBoxOverTheFootings() {
    // A bare screen without the driver, so the real message box appears and answerMessageBox has
    // to answer it.
    StrapFootingScreen screen;
    screen.show();
    auto* strapDepth = screen.findChild<QLineEdit*>(QStringLiteral("Text12"));
    auto* footing = screen.findChild<QLabel*>(QStringLiteral("Label25"));
    strapDepth->setText(QStringLiteral("40"));
    QString footingUnderBox;
    const ShownMessage shown = answerMessageBox(
        [&] { QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton); },
        [&] { footingUnderBox = footing->text(); });
    QCOMPARE(shown, (ShownMessage{QStringLiteral("error"),
                                  QStringLiteral("strap depth is unsafe,please increase deapth and redesign"),
                                  QMessageBox::Critical, 1, true}));
    // The footing result shows under the box and is emptied afterwards, so the reset happens only
    // once the message is closed.
    QCOMPARE(footingUnderBox, QStringLiteral("2.7"));
    QCOMPARE(strapDepth->text(), QStringLiteral("45"));
    QCOMPARE(footing->text(), QString());
}

void StrapFootingScreenTest::nastyTextsNeverReachALabel() {
    // Each box in turn holds a hostile text through a design and the bar
    // picks after it: no label may show "nan", "inf" or a negative number.
    const QStringList nasty = {"", "abc", "-5", "1e400", "1e-400", "1e-300", "1e300", "0.001", "99999999", "&HFFFFFFFF"};
    // All boxes except 20 to 22, matching the defaults test.
    const int boxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24};
    // This matches "nan" or "inf" anywhere, ignoring case, or a minus at the start or after a
    // space or '='. For example, "A=-3" matches while "12-3" does not.
    const QRegularExpression broken(QStringLiteral("nan|inf|(^|[ =])-"), QRegularExpression::CaseInsensitiveOption);
    Form14 f;
    for (int box : boxes) {
        for (const QString& text : nasty) {
            const QString original = f.text(box)->text();
            f.type(box, text);
            f.design();
            // -1 checks the labels straight after the run, while 0 and 5 pick the first and last
            // bar size in all four boxes before checking.
            for (int pick : {-1, 0, 5}) {
                if (pick >= 0)
                    for (int n = 1; n <= 4; ++n) pickFromPopup(f.combo(n), pick);
                for (const QLabel* l : f.screen.findChildren<QLabel*>()) {
                    // Unnamed labels are skipped, and the P1 and P2 labels too, since their typed
                    // text sits behind a prefix and the startsWith test below could not spot it.
                    if (l->objectName().isEmpty() || l->objectName() == u"Label87" || l->objectName() == u"Label88")
                        continue;
                    // These labels echo typed text. Any of them starting with the typed text is
                    // skipped, so for the empty text every echo label is skipped.
                    const bool copied = QStringList{"Label54", "Label91", "Label74", "Label70", "Label99", "Label100", "Label90"}
                                            .contains(l->objectName()) && l->text().startsWith(text);
                    if (copied) continue;  // typed texts are copied as they stand
                    QVERIFY2(!broken.match(l->text()).hasMatch(),
                             qPrintable(QStringLiteral("Text%1='%2': %3 '%4'").arg(box).arg(text, l->objectName(), l->text())));
                }
            }
            // The box gets its default text back, so each text is tried against otherwise default
            // inputs.
            f.type(box, original);
        }
    }
}

// This creates the application and runs every private slot in declaration order.
QTEST_MAIN(StrapFootingScreenTest)
#include "strap_footing_screen_test.moc"
