// Each design procedure alone on its screen's default inputs: the cost of one
// press of "design" without reading boxes or writing labels.
#include <benchmark/benchmark.h>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace {

using namespace footing;

// Built fresh for each benchmark. Fields not assigned here keep AxialFootingInput's own initial
// values.
AxialFootingInput axial_defaults() {
    AxialFootingInput in;
    in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

// The axial values plus Mw = 10. Both the uniform and the nonuniform stress designs run on this
// one input.
MomentFootingInput moment_defaults() {
    MomentFootingInput in;
    in.Mw = 10; in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

// All four templates below fill the inputs with fixed numbers, so every timed run designs the same
// case.
StrapFootingInput strap_defaults() {
    StrapFootingInput in;
    in.P1 = 70; in.t1 = 70; in.b1 = 30; in.P2 = 90; in.t2 = 90; in.b2 = 30;
    in.fy = 3600; in.fy_stirrups = 2800; in.qall = 1.5; in.fcu = 250; in.spacing = 6;
    in.strap_thickness = 120; in.strap_width = 30; in.footing1_thickness = 60; in.footing2_thickness = 60;
    in.pc_extension = 30; in.eccentricity = 100; in.cover = 5;
    in.stirrups_per_metre = 6; in.stirrup_diameter = 8; in.stirrup_branches = 2;
    return in;
}

CombinedFootingInput combined_defaults() {
    CombinedFootingInput in;
    in.P1 = 80; in.t1 = 50; in.b1 = 30; in.P2 = 160; in.t2 = 75; in.b2 = 30;
    in.fy = 3600; in.qall = 1.137; in.fcu = 250; in.spacing = 4;
    in.tRC = 65; in.pc_extension = 40; in.ex = 50; in.cover = 5;
    return in;
}

// Each iteration copies the input and passes it through DoNotOptimize, so the compiler cannot
// treat the design call as constant and hoist it out of the loop. The result is kept alive the
// same way. Every design runs under classic_rules().
template <typename Input, typename Design>
void run_design(benchmark::State& state, const Input& in, Design design) {
    for (auto _ : state) {
        Input input = in;
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(design(input, classic_rules()));
    }
    // One design per iteration, so items per second reads as designs per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_DesignAxialFooting(benchmark::State& state) { run_design(state, axial_defaults(), design_axial_footing); }
void BM_DesignUniformStressFooting(benchmark::State& state) {
    run_design(state, moment_defaults(), design_uniform_stress_footing);
}
void BM_DesignNonuniformStressFooting(benchmark::State& state) {
    run_design(state, moment_defaults(), design_nonuniform_stress_footing);
}
void BM_DesignStrapFooting(benchmark::State& state) { run_design(state, strap_defaults(), design_strap_footing); }
void BM_DesignCombinedFooting(benchmark::State& state) {
    run_design(state, combined_defaults(), design_combined_footing);
}

BENCHMARK(BM_DesignAxialFooting);
BENCHMARK(BM_DesignUniformStressFooting);
BENCHMARK(BM_DesignNonuniformStressFooting);
BENCHMARK(BM_DesignStrapFooting);
BENCHMARK(BM_DesignCombinedFooting);

}  // namespace
