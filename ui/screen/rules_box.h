#pragma once
// The rule-set box of every design screen: "classic" or "ECP 203-2007",
// not editable. The choice is remembered per screen between runs of the
// program; a change forgets the last design, as a changed input does.
#include <QComboBox>

#include "core/rules.h"

class RulesBox : public QComboBox {
    Q_OBJECT
public:
    // `screenName` keys the remembered choice ("Form11", ...); `geometry` in pixels.
    RulesBox(QWidget* screen, const QString& screenName, const QRect& geometry);

    footing::RuleSet ruleSet() const;
    const footing::Rules& rules() const { return footing::rules_of(ruleSet()); }
    void setRuleSet(footing::RuleSet set);

signals:
    // The user (or the program) chose another rule set.
    void rulesChanged();

private:
    QString settingsKey_;
};
