/*
 * Turns a moment-footing result or a bar pick into display texts and hands them to the base
 * class's show methods; restoreCaptions forwards to restoreResultCaptions.
 */
#include "ui/moment_footing_presenter.h"

#include "display/moment_footing_texts.h"

void MomentFootingPresenter::showResult(const footing::MomentFootingInput& in,
                                        const footing::MomentFootingResult& result) const {
    showResults(footing::moment_footing_texts(in, result));
}

void MomentFootingPresenter::showBarChoice(const footing::MeshBars& bars) const {
    showBars(footing::isolated_bar_texts(bars));
}

void MomentFootingPresenter::restoreCaptions() const { restoreResultCaptions(); }
