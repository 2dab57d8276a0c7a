// One press of "design" on each screen's default inputs as the batch makes
// it (read the boxes, design, check, the screen's texts and numbers), for
// every design of the catalogue: a new design is timed without an edit here.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/design_catalogue.h"

namespace {

using namespace footing::cli;

void press_defaults(benchmark::State& state, const DesignEntry& design) {
    const DesignAdapter& adapter = design_adapter(design.kind);
    std::vector<std::string> cells;
    for (const InputColumn& input : adapter.inputs) cells.push_back(input.default_text);
    for (auto _ : state) benchmark::DoNotOptimize(adapter.press(cells, 0));
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    for (const DesignEntry& design : design_catalogue())
        benchmark::RegisterBenchmark(("BM_PressDefaults/" + std::string(design.id)).c_str(), press_defaults, design);
    return true;
}();

}  // namespace
