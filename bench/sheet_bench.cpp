// The calculation sheet of a design as the batch writes it for one row: the
// document built from the run, then laid out as an A4 PDF (offscreen) with
// the drawing of the run on its own page. The anchor is a blank A4 page
// through the same PDF writer: what any PDF costs before a sheet is on it.
// The PDF cases repeat five times and report their median.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "sheet/axial_footing_sheet.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/sheet_html.h"
#include "sheet_pdf/sheet_pdf.h"

namespace {

// Painting text needs a GUI application; the offscreen platform needs no display.
void ensure_application() {
    static std::unique_ptr<QGuiApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "sheet_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

void PdfCase(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The anchor: one blank A4 page written as a PDF.
void BM_BlankPdfPage(benchmark::State& state) {
    ensure_application();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_BlankPdfPage)->Apply(PdfCase);

const footing::AxialFootingInput kAxial{100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};

// The commonest sheet of a batch: an axial footing's worked example.
void BM_AxialSheetPdf(benchmark::State& state) {
    ensure_application();
    const footing::AxialFootingOutcome outcome = footing::design_axial_footing(kAxial);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const footing::Sheet sheet = footing::axial_footing_sheet(kAxial, outcome, 0);
        benchmark::DoNotOptimize(write_sheet_pdf(sheet, buffer));
    }
}
BENCHMARK(BM_AxialSheetPdf)->Apply(PdfCase);

const footing::CombinedFootingInput kCombined{80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5};

// The longest sheet: the combined footing's worked example.
void BM_CombinedSheetPdf(benchmark::State& state) {
    ensure_application();
    const footing::CombinedFootingOutcome outcome = footing::design_combined_footing(kCombined);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const footing::Sheet sheet = footing::combined_footing_sheet(kCombined, outcome, 0);
        benchmark::DoNotOptimize(write_sheet_pdf(sheet, buffer));
    }
}
BENCHMARK(BM_CombinedSheetPdf)->Apply(PdfCase);

void BM_CombinedSheetHtml(benchmark::State& state) {
    const footing::CombinedFootingOutcome outcome = footing::design_combined_footing(kCombined);
    for (auto _ : state) benchmark::DoNotOptimize(footing::render_html(footing::combined_footing_sheet(kCombined, outcome, 0)));
}
BENCHMARK(BM_CombinedSheetHtml)->Unit(benchmark::kMillisecond);

}  // namespace
