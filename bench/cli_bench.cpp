// The batch's own cost, measured on the stand-in design: reading the column
// schedule, writing the footing schedule, and the whole batch CSV in to CSV out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/batch_command.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "fake_design.h"

namespace {

using namespace footing::cli;

// Rows of the stand-in design that vary loads and thicknesses, some needing raises.
std::string generated_schedule(std::int64_t rows) {
    std::string text = "mark;P;q;t;cover;round\n";
    for (std::int64_t i = 0; i < rows; ++i) {
        text += "F" + std::to_string(i) + ";" + std::to_string(50 + i % 400) + ";1.25;" + std::to_string(20 + i % 40) +
                ";5;" + (i % 3 == 0 ? "yes" : "no") + "\n";
    }
    return text;
}

void BM_ReadCsv(benchmark::State& state) {
    const std::string text = generated_schedule(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(parse_csv(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadCsv)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteCsv(benchmark::State& state) {
    const std::vector<std::string> row = {"F12", "100", "1.25", "35", "5", "no", "completed", "t 25 -> 35",
                                          "2.85", "35", "11 bars, 12 mm", "rectangular"};
    for (auto _ : state) {
        std::ostringstream out;
        CsvWriter writer(out, ',');
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            for (const std::string& cell : row) writer.cell(cell);
            writer.end_row();
        }
        writer.flush();
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteCsv)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole command on files: read, design every row with its corrections, write atomically.
void BM_BatchFakeDesign(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vellumor-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path input = folder / "columns.csv";
    std::ofstream(input, std::ios::binary) << generated_schedule(state.range(0));
    DesignRegistry designs;
    designs.add(testing::fake_pad_design());
    BatchArguments arguments;
    arguments.design = "fake-pad";
    arguments.input = input.string();
    arguments.output = (folder / "schedule.csv").string();
    arguments.quiet = true;
    std::ostringstream out;
    std::ostringstream err;
    for (auto _ : state) {
        BatchEnvironment environment{out, err, false, {}};
        if (run_batch(arguments, designs, environment) == kExitUnusable) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BatchFakeDesign)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
