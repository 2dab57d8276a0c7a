/*
 * Maps a form name to a new design screen. Form11 gets its own screen class, four other forms get
 * a plain DesignScreen built from their layout, and any other name yields nullptr.
 */
#include "ui/design_screen_factory.h"

#include "ui/axial_footing_screen.h"
#include "ui/design_screen.h"

DesignScreen* create_design_screen(QStringView formName) {
    if (formName == u"Form11") return new AxialFootingScreen;
    if (formName == u"Form12") return new DesignScreen(design_screen_layout(u"Form12"));
    if (formName == u"Form13") return new DesignScreen(design_screen_layout(u"Form13"));
    if (formName == u"Form14") return new DesignScreen(design_screen_layout(u"Form14"));
    if (formName == u"Form90") return new DesignScreen(design_screen_layout(u"Form90"));
    return nullptr;
}
