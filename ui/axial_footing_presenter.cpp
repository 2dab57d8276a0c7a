/*
 * Turns an axial design or a bar pick into texts through the display functions and passes them to
 * the writers inherited from IsolatedFootingPresenter.
 */
#include "ui/axial_footing_presenter.h"

#include "display/axial_footing_texts.h"

void AxialFootingPresenter::showResult(const footing::AxialFootingResult& result) const {
    showResults(footing::axial_footing_texts(result));
}

void AxialFootingPresenter::showBarChoice(const footing::MeshBars& bars) const {
    showBars(footing::isolated_bar_texts(bars));
}

void AxialFootingPresenter::restoreCaptions() const {
    restoreResultCaptions();
    restoreSketchCaptions();
}
