// The batch's own cost: reading the column schedule, writing the footing
// schedule, and the whole batch CSV in to CSV out, on the stand-in design and
// on every design the program registers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "cli/io/csv_writer.h"
#include "core/numbers.h"
#include "display/number_texts.h"
#include "fake_design.h"

namespace {

using namespace footing::cli;

// Rows of the stand-in design that vary loads and thicknesses, some needing raises.
std::string generated_schedule(std::int64_t rows) {
    std::string text = "mark;P;q;t;cover;round\n";
    for (std::int64_t i = 0; i < rows; ++i) {
        text += std::string(1, 'F') + std::to_string(i) + ";" + std::to_string(50 + i % 400) + ";1.25;" + std::to_string(20 + i % 40) +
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
void run_batch_on_file(benchmark::State& state, const DesignRegistry& designs, const std::string& design,
                       const std::string& schedule, std::int64_t rows) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vellumor-bench-" + design);
    std::filesystem::create_directories(folder);
    const std::filesystem::path input = folder / "columns.csv";
    std::ofstream(input, std::ios::binary) << schedule;
    BatchArguments arguments;
    arguments.design = design;
    arguments.input = input.string();
    arguments.output = (folder / "schedule.csv").string();
    arguments.quiet = true;
    std::ostringstream out;
    std::ostringstream err;
    for (auto _ : state) {
        BatchEnvironment environment{out, err, false, {}};
        if (run_batch(arguments, designs, environment) == kExitUnusable) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * rows);
    std::filesystem::remove_all(folder);
}

void BM_BatchFakeDesign(benchmark::State& state) {
    DesignRegistry designs;
    designs.add(testing::fake_pad_design());
    run_batch_on_file(state, designs, "fake-pad", generated_schedule(state.range(0)), state.range(0));
}
BENCHMARK(BM_BatchFakeDesign)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Rows of a registered design made from its screen's default texts: every
// number box scaled by a factor between 0.8 and 1.2 that changes from row to
// row (so rows differ, some stop, some need corrections), tick boxes alternating.
std::string varied_schedule(const DesignAdapter& design, std::int64_t rows) {
    std::string text = "mark";
    for (const InputColumn& column : design.inputs) text += "," + column.name;
    text += "\n";
    for (std::int64_t i = 0; i < rows; ++i) {
        text += std::string(1, 'F') + std::to_string(i);
        for (std::size_t c = 0; c < design.inputs.size(); ++c) {
            const InputColumn& column = design.inputs[c];
            text += ",";
            if (column.kind == ColumnKind::Flag) {
                text += (i + static_cast<std::int64_t>(c)) % 4 == 0 ? "yes" : "no";
                continue;
            }
            char* end = nullptr;
            const double value = std::strtod(column.default_text.c_str(), &end);
            if (end == column.default_text.c_str()) {
                text += column.default_text;
                continue;
            }
            const double factor = 0.8 + 0.4 * static_cast<double>((i * 7 + static_cast<std::int64_t>(c) * 13) % 41) / 40;
            std::ostringstream cell;
            cell << value * factor;
            text += cell.str();
        }
        text += "\n";
    }
    return text;
}

// One batch benchmark per design the program registers, 100,000 rows each.
[[maybe_unused]] const bool registered_batches = [] {
    static const DesignRegistry designs = builtin_designs();
    for (const std::string& name : designs.names()) {
        benchmark::RegisterBenchmark(("BM_Batch/" + name).c_str(),
                                     [name](benchmark::State& state) {
                                         const DesignAdapter& design = *designs.find(name);
                                         run_batch_on_file(state, designs, name,
                                                           varied_schedule(design, state.range(0)), state.range(0));
                                     })
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();


// The least a row of CSV to CSV must convert, whatever the layers around it:
// every input cell read as the screens read a box (read_number) and every
// result number written as the screens write it (PlainNumber). Arguments: the
// input cells and the result numbers of a row (axial 10 and 20, strap 22 and 30).
// Beside the design's own time (design_bench) this is the floor under the
// batch's time per row.
void BM_RowNumberConversions(benchmark::State& state) {
    static const char* const kCells[] = {"100", "60", "30", "250", "3600", "1.25", "40", "60", "5", "0.35", "12.5"};
    static const double kResults[] = {2.35, 2.05, 0.4, 3.5, 3.2, 0.6, 9.17, 86.95, 3.24, 2.508, 0.725, 14, 17, 1.95};
    const auto inputs = static_cast<std::size_t>(state.range(0));
    const auto results = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t k = 0; k < inputs; ++k) sum += footing::read_number(kCells[k % std::size(kCells)]);
        std::size_t written = 0;
        for (std::size_t k = 0; k < results; ++k) written += footing::PlainNumber(kResults[k % std::size(kResults)] + sum * 0).size();
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RowNumberConversions)->Args({10, 20})->Args({22, 30});

}  // namespace
