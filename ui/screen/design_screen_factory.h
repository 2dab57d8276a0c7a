#pragma once
// The one place that decides which class builds each design screen. A
// screen's own class replaces the plain DesignScreen on its line.
#include <QStringView>

class DesignScreen;

// A new design screen for "Form11", "Form12", "Form13", "Form14" or "Form90";
// nullptr for any other name.
DesignScreen* create_design_screen(QStringView formName);
