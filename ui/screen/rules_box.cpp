/*
 * A combo box whose index stands for a rule set: 0 is classic, 1 is ECP 2007. The constructor
 * restores the saved choice under "rules/" plus the screen name before it connects the change
 * handler. Because of that order, the restore neither rewrites the setting nor emits rulesChanged.
 * Every later index change saves the choice and emits.
 */
#include "ui/screen/rules_box.h"

#include <QCoreApplication>
#include <QSettings>

#include "display/rule_set_texts.h"

namespace {

// The order of this array fixes the index mapping that ruleSet and setRuleSet rely on.
constexpr footing::RuleSet kSets[] = {footing::RuleSet::Classic, footing::RuleSet::Ecp2007};

// The program remembers the choice; a host without an organisation (a test
// driving a screen) starts on the classic rules every time and leaves no trace.
bool remembers() { return !QCoreApplication::organizationName().isEmpty(); }

}  // namespace

RulesBox::RulesBox(QWidget* screen, const QString& screenName, const QRect& geometry)
    : QComboBox(screen), settingsKey_(QStringLiteral("rules/") + screenName) {
    setObjectName(QStringLiteral("RulesBox"));
    setEditable(false);
    for (footing::RuleSet set : kSets) addItem(QString::fromStdString(footing::rule_set_name(set)));
    setGeometry(geometry);
    setAccessibleName(QStringLiteral("rule set"));
    setAccessibleDescription(QStringLiteral("the design rules: classic, or the current code ECP 203-2007"));
    setToolTip(QStringLiteral("design rules"));
    if (remembers()) {
        // A missing or unreadable stored value gives no rule set, so the box stays at index 0, the
        // classic rules.
        const auto remembered = footing::rule_set_from_text(QSettings().value(settingsKey_).toString().toStdString());
        if (remembered) setCurrentIndex(*remembered == footing::RuleSet::Ecp2007 ? 1 : 0);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // Stores the rule set's id, not the name shown in the box.
        if (remembers()) QSettings().setValue(settingsKey_, QString::fromStdString(footing::rule_set_id(ruleSet())));
        emit rulesChanged();
    });
}

footing::RuleSet RulesBox::ruleSet() const {
    return currentIndex() == 1 ? footing::RuleSet::Ecp2007 : footing::RuleSet::Classic;
}

// setCurrentIndex emits only when the index changes, so setting the current set again neither
// saves nor emits rulesChanged.
void RulesBox::setRuleSet(footing::RuleSet set) { setCurrentIndex(set == footing::RuleSet::Ecp2007 ? 1 : 0); }
