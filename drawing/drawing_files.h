#pragma once
// A drawing as SVG text (for the HTML sheet) and as a DXF file (for CAD).
#include <filesystem>
#include <string>

#include "drawing/drawing.h"

namespace footing {

// A standalone SVG document at the drawing's nominal scale, sized in paper
// mm, texts as <text>; empty for an empty drawing.
std::string drawing_svg(const Drawing& drawing);

// A DXF (AutoCAD 2000 text) in millimetres, one layer per drawing layer,
// texts as TEXT entities, dimensions as lines with a text, hatches as lines
// (solid ones as SOLID). False when the file cannot be written or the
// drawing is empty; a failed write leaves no file behind.
bool write_dxf(const Drawing& drawing, const std::filesystem::path& file);

}  // namespace footing
