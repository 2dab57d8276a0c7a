#pragma once
// Which click moves between which screens: for each clickable control, the
// screens it shows and hides, in order. The exit buttons are not here: they
// end the program from their own screens.
#include <QString>
#include <QStringList>
#include <QList>

struct NavigationStep {
    enum class Action { Show, Hide };
    Action action;
    QString screen;
};

struct NavigationTransition {
    QString screen;   // where the control is
    QString control;  // its objectName
    QList<NavigationStep> steps;
};

const QList<NavigationTransition>& navigation_table();

// The twelve screens; Form6 is the menu the program starts on.
const QStringList& screen_names();
