#pragma once
// Writes Form11's outputs: a design outcome, a bar pick's mesh, and the
// captions a pick without a completed design restores.
#include <optional>

#include "core/axial_footing.h"
#include "ui/isolated_footing_presenter.h"

class AxialFootingPresenter : public IsolatedFootingPresenter {
public:
    using IsolatedFootingPresenter::IsolatedFootingPresenter;

    // A stop's message and reset, or every result.
    void show(const footing::AxialFootingOutcome& outcome) const;
    // The bar texts of a pick.
    void showBarChoice(const footing::MeshBars& bars) const;
    // A pick with no completed design behind it: the steel, check, quantity
    // and sketch captions back; the tables keep what they show.
    void showNoDesign() const;
};
