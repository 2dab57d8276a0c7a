#pragma once
// Turns a sheet into the blocks of a page flow, measured for one device:
// the title block, the input table, each section's heading and rows, the
// stop and the sketch.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstddef>
#include <vector>

#include "sheet_pdf/page_flow.h"
#include "sheet_pdf/sheet_sketch.h"

class QPaintDevice;

namespace footing {
class Sheet;
class SheetSection;
struct SheetRow;
}  // namespace footing

// The sheet's typefaces and sizes, in points.
QFont sheet_font(qreal points, bool bold = false, bool italic = false);

class SheetTypesetter {
public:
    // `width` and `height`: the content area of a page in device pixels.
    SheetTypesetter(const QPaintDevice& device, qreal width, qreal height);

    std::vector<FlowBlock> blocks(const footing::Sheet& sheet, const SheetSketch& sketch);

private:
    struct Paragraph {
        QString text;
        QFont font;
        QColor colour;
    };
    struct Cell {
        std::vector<Paragraph> paragraphs;
        QColor fill = {};  // invalid: the row's
    };

    qreal mm(qreal millimetres) const;
    qreal textHeight(const Paragraph& paragraph, qreal width) const;

    void add(FlowBlock block);
    void addParagraphs(std::vector<Paragraph> paragraphs, qreal gap_before, bool keep_with_next);
    void addHeading(const QString& text, const QString& note);
    // A head row and its body rows; columns in percent of the width. A table
    // of up to `whole_up_to` rows is never split across pages.
    void addTable(const std::vector<QString>& heads, const std::vector<qreal>& percents,
                  const std::vector<std::vector<Cell>>& rows, const std::vector<QColor>& fills,
                  std::size_t whole_up_to = 8);
    FlowBlock rowBlock(std::vector<Cell> cells, const std::vector<qreal>& widths, QColor fill) const;

    void addTitle(const footing::Sheet& sheet);
    void addSummary(const footing::Sheet& sheet);
    void addHistory(const footing::Sheet& sheet);
    void addInputs(const footing::Sheet& sheet);
    void addSection(const footing::SheetSection& section, int number);
    void addStop(const footing::Sheet& sheet);
    void addSketch(const footing::Sheet& sheet, const SheetSketch& sketch);
    void addDrawing(const footing::Sheet& sheet);
    Cell resultCell(const footing::SheetRow& row) const;
    Cell textCell(const std::string& text) const;

    const QPaintDevice& device_;
    const qreal width_;
    const qreal height_;
    std::vector<FlowBlock> blocks_;
};
