/*
 * Describes Form12 and Form13 to the shared IsolatedFootingScreen template and adds the moment box
 * on top. moment_screen_design chooses the form name, design kind, design function and calc sheet
 * from the kind and shares everything else between the two. The constructor passes that
 * description and a sketch builder to the base class, then wires Text10 to the sketch's moment
 * label.
 */
#include "ui/isolated/moment_footing_screen.h"

#include <QLabel>
#include <QLineEdit>

#include "core/design_inputs.h"
#include "display/isolated_footing_results.h"
#include "display/moment_footing_texts.h"
#include "sheet/moment_footing_sheet.h"
#include "ui/screen/form_controls.h"
#include "ui/isolated/isolated_input_places.h"

namespace {

auto moment_screen_design(MomentFootingKind kind) {
    using Design = MomentFootingScreen::Design;
    // Any kind other than UniformStress gives Form13 and the non-uniform design.
    const bool uniform = kind == MomentFootingKind::UniformStress;
    return Design{.form = uniform ? u"Form12" : u"Form13",
            .kind = uniform ? footing::DesignKind::MomentUniform : footing::DesignKind::MomentNonUniform,
            .inputs = footing::moment_footing_inputs(),
            .places = moment_input_places(),
            .circularPlace = kMomentCircularPlace,
            .circleShape = QStringLiteral("Shape29"),
            .design = uniform ? footing::design_uniform_stress_footing : footing::design_nonuniform_stress_footing,
            .texts = footing::moment_footing_texts,
            .results = footing::moment_footing_results(),
            .barChoice = footing::moment_bar_choice,
            .sheet = uniform ? Design::SheetOf{footing::uniform_stress_footing_sheet}
                             : Design::SheetOf{footing::nonuniform_stress_footing_sheet},
            // The tables and the sketch keep what they show after a pick
            // with no design behind it.
            .pickRestoresSketch = false};
}

}  // namespace

MomentFootingScreen::MomentFootingScreen(MomentFootingKind kind, QWidget* parent)
    : IsolatedFootingScreen(moment_screen_design(kind),
                            [kind](QWidget* screen) { return build_moment_footing_sketch(screen, kind); }, parent) {
    // This runs in the constructor body because inputs_ and sketch_ exist only once the base class
    // is constructed.
    inputs_.text(10)->setToolTip(QStringLiteral(" working moment at foundation level (ton.m)"));
    follow_text(inputs_.text(10), sketch_.moment, QStringLiteral("Mw = "), QStringLiteral(" ton.m"));
}
