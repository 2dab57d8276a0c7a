#include "ui/axial_footing_presenter.h"

#include "display/axial_footing_texts.h"

void AxialFootingPresenter::show(const footing::AxialFootingOutcome& outcome) const {
    if (const auto* error = std::get_if<footing::InputError>(&outcome)) {
        showInputError(*error);
    } else if (const auto* stop = std::get_if<footing::DepthNotAdequate>(&outcome)) {
        showDepthNotAdequate(*stop);
    } else {
        showResults(footing::axial_footing_texts(std::get<footing::AxialFootingResult>(outcome)));
    }
}

void AxialFootingPresenter::showBarChoice(const footing::MeshBars& bars) const {
    showBars(footing::isolated_bar_texts(bars));
}

void AxialFootingPresenter::showNoDesign() const {
    restoreResultCaptions();
    restoreSketchCaptions();
}
