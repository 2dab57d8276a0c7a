#pragma once
// Writes Form11's outputs: a completed design, a bar pick's mesh, and the
// captions a pick without a completed design restores.
#include "core/axial_footing.h"
#include "ui/isolated_footing_presenter.h"

class AxialFootingPresenter : public IsolatedFootingPresenter {
public:
    using IsolatedFootingPresenter::IsolatedFootingPresenter;

    // Every result of a completed design.
    void showResult(const footing::AxialFootingResult& result) const;
    // The bar texts of a pick.
    void showBarChoice(const footing::MeshBars& bars) const;
    // A pick with no completed design behind it: the steel, check, quantity
    // and sketch captions back; the tables keep what they show.
    void restoreCaptions() const;
};
