#pragma once
// The one place that decides which class builds each design screen: one line
// per design of the catalogue (cli/design_catalogue.h), which names its form.
#include <QStringView>

#include "cli/design_catalogue.h"

class DesignScreen;

// A new screen of the design.
DesignScreen* create_design_screen(footing::DesignKind design);
// A new design screen by its form name ("Form11", ...); nullptr for a name
// the catalogue does not know.
DesignScreen* create_design_screen(QStringView formName);
