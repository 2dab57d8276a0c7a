/*
 * Builds the output frame shared by the isolated-footing screens and lists the captions its labels
 * go back to. build_isolated_output_frame lays out the PC and RC plan tables, the steel frame with
 * its bar box, and the checks and quantities frames, returning only the bar box.
 * isolated_result_captions pairs each steel, check and quantity label name with the caption given
 * to it here, and isolated_table_captions pairs the six plan-table values with empty text. Names
 * and captions in those lists must stay in step with the ones created here.
 */
#include "ui/isolated_output_frame.h"

#include <QGroupBox>
#include <QLabel>

#include "ui/bar_box.h"
#include "ui/form_controls.h"
#include "ui/twips.h"

namespace {

// Fill that style_result_label gives the check and quantity labels.
const QColor kResultPink(255, 192, 255);

}  // namespace

BarBox* build_isolated_output_frame(QWidget* screen) {
    QGroupBox* output =
        make_frame(screen, QStringLiteral("Frame5"), QStringLiteral("output data"), 120, 3720, 5895, 4575, kFrameGrey);

    // PC and RC plan tables: headings over their value labels.
    struct Table { const char* frame; const char* caption; int left; const char* headings[3]; const char* values[3]; const char* names[3]; };
    // Frame6 starts at 120 and Frame7 at 3000; each is 2775 wide, so Frame6 ends at 2895, leaving
    // 105 twips between them.
    const Table tables[] = {
        {"Frame6", "PC. FOOTING", 120, {"L1 (m)", "B1 (m)", "t1 (m)"}, {"Label43", "Label44", "Label45"}, {"Label10", "Label11", "Label12"}},
        {"Frame7", "RC. FOOTING", 3000, {"L (m)", "B (m)", "t (m)"}, {"Label46", "Label47", "Label48"}, {"Label13", "Label14", "Label15"}},
    };
    for (const Table& table : tables) {
        QGroupBox* frame = make_frame(output, QString::fromLatin1(table.frame), QString::fromLatin1(table.caption),
                                      table.left, 240, 2775, 1095, kFrameOrangeBrown);
        // Three columns stepping 870 twips: lefts 120, 990 and 1860, each 840 wide, so the last
        // ends at 2700 inside the 2775-wide frame.
        for (int i = 0; i < 3; ++i) {
            QLabel* heading = make_label(frame, QString::fromLatin1(table.names[i]), QString::fromLatin1(table.headings[i]),
                                         120 + i * 870, 300, 840, 315);
            heading->setAlignment(Qt::AlignCenter);
            heading->setFrameShape(QFrame::Box);
            // The value labels start empty, 360 twips under their headings.
            QLabel* value = make_label(frame, QString::fromLatin1(table.values[i]), QString(), 120 + i * 870, 660, 840, 315);
            value->setAlignment(Qt::AlignCenter);
            value->setFrameShape(QFrame::Box);
        }
    }

    QGroupBox* steel = make_frame(output, QStringLiteral("Frame8"), QStringLiteral("REINFORCEMENT DETAILS"), 120, 1440, 5655, 1575,
                                  kFrameOrangeBrown);
    make_label(steel, QStringLiteral("Label18"), QStringLiteral(" bar diameter ( mm )"), 120, 300, 1935, 315);
    auto* bars = new BarBox(QStringLiteral("bar diameter"), steel);
    bars->setObjectName(QStringLiteral("Combo1"));
    bars->setGeometry(twipsRect(2160, 270, 1575, 315));
    make_label(steel, QStringLiteral("Label16"), QStringLiteral("As required for two directions (cm2)"), 120, 720, 2895, 315);
    make_label(steel, QStringLiteral("Label17"), QStringLiteral("no. of bars used for two directions"), 120, 1140, 2895, 315);
    struct Result { const char* name; const char* caption; int left; int top; };
    // These captions are the same ones isolated_result_captions writes back; note that Label21
    // (bars/m) sits top right and Label20 (bars/L) bottom left.
    for (const Result& r : {Result{"Label19", "As", 3060, 720}, Result{"Label21", "bars/m", 4260, 720},
                            Result{"Label20", "bars/L", 3060, 1140}, Result{"Label22", "bars/B", 4260, 1140}}) {
        QLabel* l = make_label(steel, QString::fromLatin1(r.name), QString::fromLatin1(r.caption), r.left, r.top, 1155, 315);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    }

    struct Column { const char* frame; const char* caption; int left; const char* names[3]; const char* captions[3]; };
    const Column columns[] = {
        {"Frame9", "checks", 120, {"Label32", "Label33", "Label34"}, {"check of shear", "check of punch", "check of bearing"}},
        {"Frame10", "Quantities", 3000, {"Label35", "Label36", "Label37"}, {"Required PC", "Required RC", "Required steel"}},
    };
    // The steel frame ends at 1440 + 1575 = 3015, so these frames start below it at 3120.
    for (const Column& col : columns) {
        QGroupBox* frame = make_frame(output, QString::fromLatin1(col.frame), QString::fromLatin1(col.caption),
                                      col.left, 3120, 2775, 1335, kFrameOrangeBrown);
        for (int i = 0; i < 3; ++i) {
            // Rows at 270, 615 and 960; the last ends at 1275, inside the frame's 1335.
            QLabel* l = make_label(frame, QString::fromLatin1(col.names[i]), QString::fromLatin1(col.captions[i]),
                                   120, 270 + i * 345, 2535, 315);
            style_result_label(*l, kResultPink);
        }
    }
    return bars;
}

const OutputCaptions& isolated_result_captions() {
    // Function-local static, built once on first call and shared by every caller.
    static const OutputCaptions captions = {
        {QStringLiteral("Label19"), QStringLiteral("As")},
        {QStringLiteral("Label21"), QStringLiteral("bars/m")},
        {QStringLiteral("Label20"), QStringLiteral("bars/L")},
        {QStringLiteral("Label22"), QStringLiteral("bars/B")},
        {QStringLiteral("Label32"), QStringLiteral("check of shear")},
        {QStringLiteral("Label33"), QStringLiteral("check of punch")},
        {QStringLiteral("Label34"), QStringLiteral("check of bearing")},
        {QStringLiteral("Label35"), QStringLiteral("Required PC")},
        {QStringLiteral("Label36"), QStringLiteral("Required RC")},
        {QStringLiteral("Label37"), QStringLiteral("Required steel")},
    };
    return captions;
}

const OutputCaptions& isolated_table_captions() {
    // The immediately invoked lambda builds the list once: all six table value names paired with
    // empty text, so applying it clears both plan tables.
    static const OutputCaptions captions = [] {
        OutputCaptions list;
        for (const char* name : {"Label43", "Label44", "Label45", "Label46", "Label47", "Label48"})
            list.append({QString::fromLatin1(name), QString()});
        return list;
    }();
    return captions;
}
