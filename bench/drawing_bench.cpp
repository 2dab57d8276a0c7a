// A drawing of the largest worked example (strap): building the model, its
// DXF file, its SVG text, and painting it onto a PDF page.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>

#include "drawing/drawing_files.h"
#include "drawing_qt/paint_drawing.h"
#include "../tests/drawing/worked_examples.h"

namespace {

using namespace footing;

// Designs the strap example once, on the first call, and keeps the result for every benchmark.
// std::get throws std::bad_variant_access if the design returns another alternative.
const StrapFootingResult& strap_result() {
    static const StrapFootingResult r = std::get<StrapFootingResult>(design_strap_footing(test::strap_example()));
    return r;
}

void BM_StrapDrawingModel(benchmark::State& state) {
    // Times only building the model from the example's input and the stored result, with
    // default-constructed bar options.
    for (auto _ : state) benchmark::DoNotOptimize(draw_strap_footing(test::strap_example(), strap_result(), StrapDrawingBars{}));
}
BENCHMARK(BM_StrapDrawingModel)->Unit(benchmark::kMicrosecond);

void BM_StrapDrawingDxf(benchmark::State& state) {
    const Drawing d = draw_strap_footing(test::strap_example(), strap_result(), StrapDrawingBars{});
    // Every iteration rewrites the same temporary file, so the time includes file output. The file
    // is removed after the loop.
    const auto file = std::filesystem::temp_directory_path() / "footing_bench_strap.dxf";
    for (auto _ : state) benchmark::DoNotOptimize(write_dxf(d, file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_StrapDrawingDxf)->Unit(benchmark::kMillisecond);

void BM_StrapDrawingSvg(benchmark::State& state) {
    const Drawing d = draw_strap_footing(test::strap_example(), strap_result(), StrapDrawingBars{});
    for (auto _ : state) benchmark::DoNotOptimize(drawing_svg(d));
}
BENCHMARK(BM_StrapDrawingSvg)->Unit(benchmark::kMicrosecond);

void BM_StrapDrawingPdfPage(benchmark::State& state) {
    // The offscreen platform is set unless one is chosen, so QGuiApplication starts without a
    // display. argc, argv and the application are static: they are built on the first run and last
    // for the process, as Qt requires argc and argv to outlive the application.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "footing_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const Drawing d = draw_strap_footing(test::strap_example(), strap_result(), StrapDrawingBars{});
    for (auto _ : state) {
        // A new buffer and a new A4 writer in each iteration, so the time covers page setup and
        // the whole PDF output that painter.end() completes.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        paint_drawing(painter, d, QRectF(0, 0, pdf.width(), pdf.height()));
        painter.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_StrapDrawingPdfPage)->Unit(benchmark::kMillisecond);

}  // namespace
