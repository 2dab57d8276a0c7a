// Writes each worked example's DXF and SVG into the folder given, with a
// line per example stating the RC plan sizes the DXF must show (mm):
// "name L B", and the DXF of every row of drawing_rows.h into its "rows"
// folder, named in rows.txt ("file name"). Read back by check_drawing_files.py.
#include <cmath>
#include <fstream>
#include <iostream>

#include "drawing/drawing_files.h"
#include "drawing_rows.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::filesystem::path folder = argv[1];
    std::ofstream sizes(folder / "sizes.txt");
    using namespace footing;
    const auto axial = std::get<AxialFootingResult>(design_axial_footing(test::axial_example()));
    const auto uniform = std::get<MomentFootingResult>(design_uniform_stress_footing(test::moment_example()));
    const auto nonuniform = std::get<MomentFootingResult>(design_nonuniform_stress_footing(test::moment_example()));
    const auto strap = std::get<StrapFootingResult>(design_strap_footing(test::strap_example()));
    const auto combined = std::get<CombinedFootingResult>(design_combined_footing(test::combined_example()));
    const std::vector<std::pair<double, double>> rc{
        {axial.L, axial.B}, {uniform.L, uniform.B}, {nonuniform.L, nonuniform.B},
        {strap.footings.sizes1.rc_L, strap.footings.sizes1.rc_B}, {combined.sizes.rc_L, combined.sizes.rc_B}};
    const auto drawings = test::example_drawings();
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const auto& [name, drawing] = drawings[i];
        if (!write_dxf(drawing, folder / (name + ".dxf"))) return 1;
        std::ofstream(folder / (name + ".svg")) << drawing_svg(drawing);
        sizes << name << " " << std::lround(rc[i].first * 1000) << " " << std::lround(rc[i].second * 1000) << " ";
        for (const Dimension& d : drawing.dimensions) sizes << d.text.text << ";";
        sizes << "\n";
    }
    std::filesystem::create_directories(folder / "rows");
    std::ofstream rows(folder / "rows.txt");
    int number = 0;
    for (const test::DrawingRow& row : test::drawing_rows()) {
        const std::string file = "row-" + std::to_string(++number) + ".dxf";
        if (!write_dxf(row.drawing, folder / "rows" / file)) return 1;
        rows << file << " " << row.name << "\n";
    }
    return 0;
}
