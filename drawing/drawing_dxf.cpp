// The DXF file through dxflib, in the order its writer expects: header,
// tables (viewport, line types, layers, text style, dimension style, block
// records), blocks, entities, objects (dxf_objects.h).
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <system_error>

#include "drawing/drawing_files.h"
#include "drawing/dxf_objects.h"

namespace footing {

namespace {

// CAD colour numbers: concrete white/black, steel red, dimensions blue,
// the PC grey and beams cyan, so the layers read apart on screen.
int layer_colour(Layer layer) {
    // Any value the cases don't list falls through to the 7 after the switch.
    switch (layer) {
        case Layer::PC: return 8;
        case Layer::RC: return 7;
        case Layer::Column: return 7;
        case Layer::Strap: return 4;
        case Layer::Reinforcement: return 1;
        case Layer::Dimensions: return 5;
        case Layer::Text: return 7;
    }
    return 7;
}

// The symbols of the texts in the DXF's own control codes.
std::string dxf_text(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Ø, ° and ± each take two bytes in UTF-8. A match writes the DXF code, and the extra ++i
        // skips the second byte: "Ø16" becomes "%%c16".
        if (s.compare(i, 2, "Ø") == 0) {
            out += "%%c";
            ++i;
        } else if (s.compare(i, 2, "°") == 0) {
            out += "%%d";
            ++i;
        } else if (s.compare(i, 2, "±") == 0) {
            out += "%%p";
            ++i;
        } else {
            // Any other byte, including those of other multi-byte characters, is copied unchanged.
            out += s[i];
        }
    }
    return out;
}

// Writes the drawing's entities through dxflib in millimetres with each layer's attributes. It
// holds references only, so the DL_Dxf and writer must outlive it.
class DxfWriter {
public:
    DxfWriter(DL_Dxf& dxf, DL_WriterA& w) : dxf_(dxf), w_(w) {}

    // The header declares millimetres while model coordinates are metres, so every coordinate and
    // radius passes through here: 1.25 m becomes 1250.
    static double mm(double metres) { return metres * 1000; }

    DL_Attributes attributes(Layer layer, const char* linetype = "BYLAYER") const {
        // Colour 256 and line weight -1 are DXF's BYLAYER values, so an entity takes its colour
        // and weight from the layer table that write_tables fills.
        return DL_Attributes(layer_name(layer), 256, -1, linetype, 1.0);
    }

    void line(Layer layer, Point a, Point b) {
        dxf_.writeLine(w_, DL_LineData(mm(a.x), mm(a.y), 0, mm(b.x), mm(b.y), 0), attributes(layer));
    }
    void polyline(Layer layer, const std::vector<Point>& points, bool closed, LineStyle style = LineStyle::Solid) {
        // Fewer than two points write nothing, which also skips a bar without a leader.
        if (points.size() < 2) return;
        // dxflib needs the vertex count in the header, then each vertex, then the end marker.
        dxf_.writePolyline(w_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                           attributes(layer, style == LineStyle::Dashed ? "DASHED" : "BYLAYER"));
        for (const Point& p : points) dxf_.writeVertex(w_, DL_VertexData(mm(p.x), mm(p.y), 0, 0));
        dxf_.writePolylineEnd(w_);
    }
    void circle(const Circle& c) {
        dxf_.writeCircle(w_, DL_CircleData(mm(c.centre.x), mm(c.centre.y), 0, mm(c.radius)), attributes(c.layer));
        if (c.filled) {
            // A filled dot: its area covered by lines across, as a plotter fills it.
            const Hatch fill{c.layer, {c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius,
                                       c.centre.y + c.radius},
                             c.radius, HatchPattern::Diagonal, c.radius / 3};
            for (const Segment& s : hatch_lines(fill)) line(c.layer, s.a, s.b);
        }
    }
    void text(const Text& t) {
        // 0, 1 and 2 are DXF's left, centre and right justification. The 2 passed as the vertical
        // value below centres the text on its point, as the SVG's central baseline does.
        const int h = t.align == HAlign::Left ? 0 : t.align == HAlign::Centre ? 1 : 2;
        const double x = mm(t.at.x), y = mm(t.at.y);
        // dxflib takes the rotation in radians and writes it in degrees.
        const double rotation = t.angle * std::numbers::pi / 180;
        // A DXF text's height is that of its capitals, the model's the font
        // size (DejaVu Sans capitals stand 0.73 of it): the same size on paper
        // and in CAD, so labels placed apart stay apart there.
        const double cap_height = 0.73 * mm(t.height);
        // The point is given twice because DXF places a justified text by its second alignment
        // point.
        dxf_.writeText(w_, DL_TextData(x, y, 0, x, y, 0, cap_height, 1.0, 0, h, 2, dxf_text(t.text), "standard", rotation),
                       attributes(t.layer));
    }
    void hatch(const Hatch& h) {
        // A solid rectangle becomes a single SOLID entity. A solid hatch with a radius can't be
        // one, so it drops to lines below.
        if (h.pattern == HatchPattern::Solid && h.radius <= 0) {
            const Box& b = h.box;
            // SOLID corners go round in the order 1 2 4 3.
            dxf_.writeSolid(w_,
                            DL_SolidData(mm(b.x0), mm(b.y0), 0, mm(b.x1), mm(b.y0), 0, mm(b.x0), mm(b.y1), 0,
                                         mm(b.x1), mm(b.y1), 0),
                            attributes(h.layer));
            return;
        }
        Hatch lines = h;
        if (h.pattern == HatchPattern::Solid) {
            lines.pattern = HatchPattern::Diagonal;
            lines.spacing = h.radius / 8;
        }
        for (const Segment& s : hatch_lines(lines)) line(h.layer, s.a, s.b);
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& w_;
};

// Writes everything before the entities. Each table header's count must match the entries written
// after it: 4 line types, layer "0" plus one per kAllLayers, and 1 text style.
void write_tables(DL_Dxf& dxf, DL_WriterA& w) {
    dxf.writeHeader(w);
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 4);  // millimetres
    w.sectionEnd();
    w.sectionTables();
    dxf.writeVPort(w);
    w.tableLinetypes(4);
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    // 300 mm on and 150 mm off (DXF marks a gap as negative) make a 450 mm pattern, the length
    // passed next.
    double dash[] = {300.0, -150.0};
    dxf.writeLinetype(w, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 450.0, dash));
    w.tableEnd();
    w.tableLayers(1 + static_cast<int>(std::size(kAllLayers)));
    // Layer "0" is the DXF default layer and is written before the drawing's own layers.
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (Layer layer : kAllLayers)
        dxf.writeLayer(w, DL_LayerData(layer_name(layer), 0),
                       DL_Attributes("", layer_colour(layer), 100, "CONTINUOUS", 1.0));
    w.tableEnd();
    w.tableStyle(1);
    dxf.writeStyle(w, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(w);
    w.tableEnd();
    w.sectionEnd();
    w.sectionBlocks();
    // Each block is paired with one of the block records that writeBlockRecord puts in the tables.
    dxf.writeBlock(w, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Model_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space0");
    w.sectionEnd();
}

}  // namespace

bool write_dxf(const Drawing& d, const std::filesystem::path& file) {
    if (d.empty()) return false;
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> w(dxf.out(partial.string().c_str(), DL_Codes::AC1015));
        if (!w || w->openFailed()) return false;
        write_tables(dxf, *w);
        w->sectionEntities();
        DxfWriter out(dxf, *w);
        // Entities follow the SVG writer's order: hatches, polylines, circles, bars, dimensions,
        // texts.
        for (const Hatch& h : d.hatches) out.hatch(h);
        for (const Polyline& p : d.polylines) out.polyline(p.layer, p.points, p.closed, p.style);
        for (const Circle& c : d.circles) out.circle(c);
        for (const BarLine& bar : d.bars) {
            out.polyline(Layer::Reinforcement, bar.points, false);
            for (const Circle& c : bar.dots) out.circle(c);
            out.polyline(Layer::Reinforcement, bar.leader, false);
            // A bar with an empty mark writes no text entity.
            if (!bar.mark.text.empty()) out.text(bar.mark);
        }
        for (const Dimension& dim : d.dimensions) {
            for (const Segment& s : dimension_lines(d, dim)) out.line(Layer::Dimensions, s.a, s.b);
            out.text(dim.text);
        }
        for (const Text& t : d.texts) out.text(t);
        w->sectionEnd();
        // The OBJECTS section must follow ENTITIES and precede the end-of-file marker.
        write_dxf_objects(*w);
        w->dxfEOF();
        w->close();
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace footing
