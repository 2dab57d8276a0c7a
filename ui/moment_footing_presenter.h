#pragma once
// Writes the outputs of Form12 and Form13: a completed design, a bar pick's
// mesh, and the captions a pick without a completed design restores.
#include "core/moment_footing.h"
#include "ui/isolated_footing_presenter.h"

class MomentFootingPresenter : public IsolatedFootingPresenter {
public:
    using IsolatedFootingPresenter::IsolatedFootingPresenter;

    // Every result of the completed design on `in`.
    void showResult(const footing::MomentFootingInput& in, const footing::MomentFootingResult& result) const;
    // The bar texts of a pick.
    void showBarChoice(const footing::MeshBars& bars) const;
    // A pick with no completed design behind it: the steel, check and
    // quantity captions back; the tables and the sketch keep what they show.
    void restoreCaptions() const;
};
