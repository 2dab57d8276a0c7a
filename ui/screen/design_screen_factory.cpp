/*
 * Maps a design kind to a newly built screen of its class, and a form name to a kind through the
 * design catalogue. Both functions return nullptr when nothing matches.
 */
#include "ui/screen/design_screen_factory.h"

#include <QLatin1String>

#include "ui/combined/combined_footing_screen.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/isolated/moment_footing_screen.h"
#include "ui/screen/design_screen.h"
#include "ui/strap/strap_footing_screen.h"

DesignScreen* create_design_screen(footing::DesignKind design) {
    using footing::DesignKind;
    switch (design) {
        case DesignKind::Axial: return new AxialFootingScreen;
        case DesignKind::MomentUniform: return new MomentFootingScreen(MomentFootingKind::UniformStress);
        case DesignKind::MomentNonUniform: return new MomentFootingScreen(MomentFootingKind::NonUniformStress);
        case DesignKind::Strap: return new StrapFootingScreen;
        case DesignKind::Combined: return new CombinedFootingScreen;
    }
    // Reached only for a value outside the listed enumerators.
    return nullptr;
}

DesignScreen* create_design_screen(QStringView formName) {
    // The catalogue's form text is compared as Latin-1 against the name, and the first matching
    // entry decides the kind.
    for (const footing::cli::DesignEntry& design : footing::cli::design_catalogue())
        if (formName == QLatin1String(design.form.data(), static_cast<qsizetype>(design.form.size())))
            return create_design_screen(design.kind);
    return nullptr;
}
