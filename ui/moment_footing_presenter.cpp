#include "ui/moment_footing_presenter.h"

#include "display/moment_footing_texts.h"

void MomentFootingPresenter::show(const footing::MomentFootingInput& in,
                                  const footing::MomentFootingOutcome& outcome) const {
    if (const auto* error = std::get_if<footing::InputError>(&outcome)) {
        showInputError(*error);
    } else if (const auto* stop = std::get_if<footing::DepthNotAdequate>(&outcome)) {
        showDepthNotAdequate(*stop);
    } else {
        showResults(footing::moment_footing_texts(in, std::get<footing::MomentFootingResult>(outcome)));
    }
}

void MomentFootingPresenter::showBarChoice(const footing::MeshBars& bars) const {
    showBars(footing::isolated_bar_texts(bars));
}

void MomentFootingPresenter::showNoDesign() const { restoreResultCaptions(); }
