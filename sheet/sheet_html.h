#pragma once
// The calculation sheet as one self-contained HTML document, A4-friendly when
// printed from a browser: the title block, the input table, one table per
// section (the header row repeats on every printed page), verdicts in
// colour, the stop and the sketch. Every text of the sheet is escaped.
#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace footing {

// The picture drawn in the sheet's figure slot: an image URI (a file name, a
// resource name or a "data:" URI) and its display size in pixels (0: natural).
struct HtmlFigure {
    std::string source;
    int width = 0;
    int height = 0;
    // A viewer that cannot show inline SVG: `source` is a picture of the
    // run's drawing, shown in its place.
    bool drawing_as_picture = false;
};

// The whole document; the figure slot stays empty when `figure` has no source.
std::string render_html(const Sheet& sheet, const HtmlFigure& figure = {});

// `text` with &, <, >, " and ' replaced by entities.
std::string escape_html(std::string_view text);

// The title a document or a window shows: "Footing calculator 1.0.0 — design — mark".
std::string sheet_heading(const Sheet& sheet);

}  // namespace footing
