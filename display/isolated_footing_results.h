#pragma once
// The result tables of the three isolated footings (see result_table.h), in
// the order of the screen's texts: the plan tables, the sketch's thicknesses
// and projections, the steel and its mesh, the checks, the quantities and the
// dowels as bars.
#include <optional>

#include "core/axial_footing.h"
#include "core/bars.h"
#include "core/moment_footing.h"
#include "display/isolated_footing_texts.h"
#include "display/result_table.h"

namespace footing {

// What an isolated footing's results are read from: the run, and the mesh in
// the bar the user picked (nothing when that bar cannot be shown).
template <class Input, class Result>
struct IsolatedRun {
    using Texts = IsolatedFootingTexts;
    const Input& in;
    const Result& r;
    const std::optional<MeshBars>& mesh;
};
using AxialFootingRun = IsolatedRun<AxialFootingInput, AxialFootingResult>;
using MomentFootingRun = IsolatedRun<MomentFootingInput, MomentFootingResult>;

ResultTable<AxialFootingRun> axial_footing_results();
// Both load-and-moment footings (uniform and non-uniform stress) read these.
ResultTable<MomentFootingRun> moment_footing_results();

}  // namespace footing
