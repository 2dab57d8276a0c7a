#include "ui/moment_footing_presenter.h"

#include "display/moment_footing_texts.h"

void MomentFootingPresenter::show(const footing::MomentFootingInput& in,
                                  const footing::MomentFootingOutcome& outcome) const {
    if (std::holds_alternative<footing::InputError>(outcome)) {
        showInputError();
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
