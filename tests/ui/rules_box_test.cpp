// The rule-set box of the five design screens: where it stands, what it
// offers, that a change forgets the shown design, that a design follows the
// chosen rules, and that the program remembers the choice.
#include <QCoreApplication>
#include <QGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/screen/rules_box.h"

namespace {


RulesBox* rulesBox(QWidget& screen) { return screen.findChild<RulesBox*>(QStringLiteral("RulesBox")); }

std::unique_ptr<DesignScreen> shown(const char* form) {
    std::unique_ptr<DesignScreen> screen(create_design_screen(QString::fromLatin1(form)));
    screen->show();
    return screen;
}

class Form11 : public ScreenDriver<AxialFootingScreen> {
public:
    void design() { click("Command1"); }
};

}  // namespace

class RulesBoxTest : public QObject {
    Q_OBJECT
private slots:
    void everyScreenOffersBothRuleSetsClearOfEveryControl() {
        for (const DesignScreenName& design : design_screens()) {
            const char* form = design.form;
            std::unique_ptr<DesignScreen> screen = shown(form);
            RulesBox* box = rulesBox(*screen);
            QVERIFY2(box && box->isVisible(), form);
            QVERIFY(!box->isEditable());
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->itemText(0), QStringLiteral("classic"));
            QCOMPARE(box->itemText(1), QStringLiteral("ECP 203-2007"));
            QCOMPARE(box->currentText(), QStringLiteral("classic"));  // no remembered choice in a test host
            QVERIFY(!box->accessibleName().isEmpty());
            QVERIFY(screen->rect().contains(box->geometry()));
            for (QWidget* widget : screen->findChildren<QWidget*>()) {
                if (widget == box || box->isAncestorOf(widget) || !widget->isVisible() || widget->isWindow()) continue;
                if (qobject_cast<QGroupBox*>(widget)) continue;  // a frame may hold it
                // The combined footing's sketch fills the right half; the box stands in its blank top strip.
                if (qobject_cast<SketchCanvas*>(widget)) continue;
                if (widget->parentWidget() != screen.get() && !qobject_cast<QGroupBox*>(widget->parentWidget())) {
                    // Parts of a compound control (a combo box's edit line) go with their control.
                    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QLineEdit*>(widget)) continue;
                }
                const QRect area(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
                QVERIFY2(!area.intersects(box->geometry()),
                         qPrintable(QStringLiteral("%1: %2 overlapped").arg(form, widget->objectName())));
            }
        }
    }

    void designFollowsTheChosenRulesAndAChangeForgetsTheDesign() {
        Form11 f;
        f.design();
        f.verify({{"Label19", "8.25"}, {"Label21", "use 8 bars/m"}});
        QVERIFY(f.screen.designValid());

        pickFromPopup(rulesBox(f.screen), 1);
        QVERIFY(!f.screen.designValid());
        f.verify({{"Label19", "As"}, {"Label21", "bars/m"}, {"Label32", "check of shear"}});

        // The current code's slab minimum max(0.6/fy, 0.15 %) b d governs: 9.17 cm2/m, 9 bars.
        f.design();
        f.verify({{"Label19", "9.17"}, {"Label21", "use 9 bars/m"}});

        pickFromPopup(rulesBox(f.screen), 0);
        f.design();
        f.verify({{"Label19", "8.25"}, {"Label21", "use 8 bars/m"}});
    }

    void theProgramRemembersTheChoicePerScreen() {
        QTemporaryDir settingsDir;
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("footing-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("rules-box-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        {
            std::unique_ptr<DesignScreen> screen = shown("Form14");
            pickFromPopup(rulesBox(*screen), 1);
        }
        QCOMPARE(rulesBox(*shown("Form14"))->currentText(), QStringLiteral("ECP 203-2007"));
        QCOMPARE(rulesBox(*shown("Form90"))->currentText(), QStringLiteral("classic"));
        QCoreApplication::setOrganizationName(QString());
    }
};

QTEST_MAIN(RulesBoxTest)
#include "rules_box_test.moc"
