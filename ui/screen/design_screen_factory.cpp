#include "ui/screen/design_screen_factory.h"

#include "ui/isolated/axial_footing_screen.h"
#include "ui/combined/combined_footing_screen.h"
#include "ui/screen/design_screen.h"
#include "ui/isolated/moment_footing_screen.h"
#include "ui/strap/strap_footing_screen.h"

DesignScreen* create_design_screen(QStringView formName) {
    if (formName == u"Form11") return new AxialFootingScreen;
    if (formName == u"Form12") return new MomentFootingScreen(MomentFootingKind::UniformStress);
    if (formName == u"Form13") return new MomentFootingScreen(MomentFootingKind::NonUniformStress);
    if (formName == u"Form14") return new StrapFootingScreen;
    if (formName == u"Form90") return new CombinedFootingScreen;
    return nullptr;
}
