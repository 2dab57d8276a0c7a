/*
 * Builds the Form11 screen by filling the shared isolated-footing screen's design description with
 * the axial pieces: its input table and places, the design function, the result labels, the bar
 * choice and the sheet.
 */
#include "ui/isolated/axial_footing_screen.h"

#include "core/design_inputs.h"
#include "display/axial_footing_texts.h"
#include "display/isolated_footing_results.h"
#include "sheet/axial_footing_sheet.h"
#include "ui/isolated/isolated_input_places.h"

namespace {

AxialFootingScreen::Design axial_screen_design() {
    return {.form = u"Form11",
            .kind = footing::DesignKind::Axial,
            .inputs = footing::axial_footing_inputs(),
            .places = axial_input_places(),
            .circularPlace = kAxialCircularPlace,
            .circleShape = QStringLiteral("Shape28"),
            .design = footing::design_axial_footing,
            .texts = [](const footing::AxialFootingInput&, const footing::AxialFootingResult& r) {
                // The texts need only the result, so the input this signature must accept is
                // ignored.
                return footing::axial_footing_texts(r);
            },
            .results = footing::axial_footing_results(),
            .barChoice = footing::axial_bar_choice,
            .sheet = footing::axial_footing_sheet,
            // The axial sketch shows only what the design found: a pick
            // without one takes its plan back to the captions.
            .pickRestoresSketch = true};
}

}  // namespace

// A fresh description is made at each construction and handed, with the axial sketch builder, to
// the shared base.
AxialFootingScreen::AxialFootingScreen(QWidget* parent)
    : IsolatedFootingScreen(axial_screen_design(), build_axial_footing_sketch, parent) {}
