// What the three isolated-footing screens (Form11 axial, Form12 and Form13
// load and moment) do alike, driven as a user drives them, one table row
// per screen; each screen's own behaviour stays in its own test.
#include <QRegularExpression>
#include <QTest>
#include <type_traits>

#include "isolated_screens.h"
#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/isolated/moment_footing_screen.h"

namespace {

// The exact single prompt expected whenever the typed sizes give a footing that cannot be built.
const QString kInputDataError = QStringLiteral("input data error");

// verifyReset chooses at compile time which captions to check: the axial screen's set, or the
// moment result captions plus those only a reset shows.
template <class Screen>
class Driver : public ScreenDriver<Screen> {
public:
    using ScreenDriver<Screen>::ScreenDriver;
    void design() { this->click("Command1"); }
    void verifyReset() {
        if constexpr (std::is_same_v<Screen, AxialFootingScreen>) {
            this->verify(kAxialCaptions);
        } else {
            this->verify(kMomentResultCaptions);
            this->verify(kMomentResetOnly);
        }
    }
    // The name of a label that shows a negative number, "inf" or "nan"; empty when none does.
    QString labelWithAbsurdNumber() {
        // Matches a minus before a digit, with optional spaces and a dot between (as in "-3" or "-
        // .5"), or "inf" or "nan" anywhere in the text, in any case.
        static const QRegularExpression absurd(QStringLiteral("-\\s*\\.?\\d|inf|nan"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* l : this->screen.template findChildren<QLabel*>())
            if (absurd.match(l->text()).hasMatch()) return l->objectName() + QStringLiteral(": ") + l->text();
        return {};
    }
};

}  // namespace

class IsolatedFootingScreensTest : public QObject {
    Q_OBJECT
private slots:
    void liveLabelsCopyTheTextAsTyped_data() { addForms(); }
    // Live labels take the text verbatim without parsing it, so "4x" and "<b>" show as typed;
    // Label31 only wraps Pw in its "Pw =" and " ton".
    void liveLabelsCopyTheTextAsTyped() {
        QFETCH(QString, form);
        withScreen<Driver>(form, [](auto& f) {
            f.type(1, QStringLiteral("120"));
            QCOMPARE(f.label("Label31"), QStringLiteral("Pw =120 ton"));
            f.type(7, QStringLiteral("4x"));
            QCOMPARE(f.label("Label23"), QStringLiteral("4x"));
            f.type(8, QStringLiteral("<b>"));
            QCOMPARE(f.label("Label24"), QStringLiteral("<b>"));
        });
    }

    void typingIntoTheBarBoxComputesNothing_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("perMetre");
        QTest::newRow("Form11") << "Form11" << " 22 mm" << " 86.42  Kg steel" << "use 8 bars/m";
        QTest::newRow("Form12") << "Form12" << " 28 mm" << " 86.42  Kg steel" << "use 8 bars/m";
        QTest::newRow("Form13") << "Form13" << " 28 mm" << " 116.53  Kg steel" << "use 9 bars/m";
    }
    // After a design, typing a bar size into the bar box must leave the steel weight and bars per
    // metre those of the design; Form13's defaults give other values than the two screens that
    // share them.
    void typingIntoTheBarBoxComputesNothing() {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(QString, steel);
        QFETCH(QString, perMetre);
        withScreen<Driver>(form, [&](auto& f) {
            // The window must be active before typing into the bar box, so the typed keys reach
            // it.
            QVERIFY(QTest::qWaitForWindowActive(&f.screen));
            f.design();
            f.typeIntoBarBox(1, typed, 1);
            QCOMPARE(f.label("Label37"), steel);
            QCOMPARE(f.label("Label21"), perMetre);
        });
    }

    void footingThatCannotBeBuiltIsAnInputError_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");  // "box=text"
        QTest::addColumn<bool>("circular");
        const QStringList shortAxial = {"1=10", "2=60.5", "3=30", "4=250", "5=3600", "6=1.25", "7=40", "8=0.4", "9=0"};
        const QStringList shortMoment = {"1=10", "10=0.001", "2=60.5", "3=30", "4=250", "5=3600",
                                         "6=1.25", "7=40", "8=0.4", "9=0"};
        // Near 1e17, neighbouring doubles lie 16 apart, so adding small lengths to these
        // thicknesses leaves them unchanged.
        const QStringList raiseLost = {"8=1e17", "9=2e17"};
        QTest::newRow("Form11, slab under 1 cm: L 0.6 m under a 60.5 cm column") << "Form11" << shortAxial << false;
        QTest::newRow("Form11, the same on a circular column") << "Form11" << shortAxial << true;
        QTest::newRow("Form13, slab under 1 cm: L 0.6 m under a 60.5 cm column") << "Form13" << shortMoment << false;
        for (const char* form : {"Form11", "Form12", "Form13"})
            QTest::newRow(qPrintable(QStringLiteral("%1, raise lost at 1E+17").arg(QLatin1StringView(form))))
                << form << raiseLost << false;
    }
    void footingThatCannotBeBuiltIsAnInputError() {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(bool, circular);
        withScreen<Driver>(form, [&](auto& f) {
            // The first press fills the result labels, so that the reset after the failing press
            // below can be seen.
            f.design();
            if (circular) f.click("Check1");  // writes "60" into Text2, so before the typing
            for (const QString& entry : typed) f.type(entry.section(u'=', 0, 0).toInt(), entry.section(u'=', 1));
            // Box 8 must come through the failing press unchanged, and Label24 must still copy it:
            // this stop writes no correction back.
            const QString thickness = f.text(8)->text();
            f.design();
            QCOMPARE(f.messages.entries.size(), 1);
            QCOMPARE(f.messages.entries[0].prompt, kInputDataError);
            QCOMPARE(f.text(8)->text(), thickness);
            QCOMPARE(f.label("Label24"), thickness);
            f.verifyReset();
            QCOMPARE(f.labelWithAbsurdNumber(), QString());
            QVERIFY(!f.screen.designValid());
        });
    }
};

QTEST_MAIN(IsolatedFootingScreensTest)
#include "isolated_footing_screens_test.moc"
