/*
 * Builds the output frame of the isolated-footing screens from tables of label descriptions, and
 * later puts those labels back from the same tables. Each entry pairs a pointer-to-member of
 * IsolatedOutputLabels with a name, a caption and a position. Construction stores every label it
 * creates through that member, and the restore functions reach the same label again to write its
 * caption. The plan value labels have empty captions, which is how the plan tables get emptied.
 */
#include "ui/isolated/isolated_output_frame.h"

#include <QGroupBox>
#include <QLabel>

#include "ui/screen/bar_box.h"
#include "ui/screen/form_controls.h"
#include "ui/screen/twips.h"

namespace {

// The background given to the check and quantity labels through style_result_label.
const QColor kResultPink(255, 192, 255);

using LabelMember = QLabel* IsolatedOutputLabels::*;

// A label of the output frame with its documented name, the caption it shows
// before a completed design, and its place (twips) inside its frame.
struct OutputLabel {
    // The field of the bundle where the built label is stored and later found by restore().
    LabelMember member;
    const char* name;
    const char* caption;
    int left;
    int top;
};

// PC and RC plan tables: headings over their value labels, empty until a design.
struct PlanTable {
    const char* frame;
    const char* caption;
    int left;
    // Three headings over three values; the loop below counts on exactly three of each.
    const char* headingNames[3];
    const char* headings[3];
    OutputLabel values[3];
};
// The two tables differ only in frame, caption, left offset and names, and their value labels
// start empty.
const PlanTable kPlanTables[] = {
    {"Frame6", "PC. FOOTING", 120, {"Label10", "Label11", "Label12"}, {"L1 (m)", "B1 (m)", "t1 (m)"},
     {{&IsolatedOutputLabels::pcLength, "Label43", "", 120, 660},
      {&IsolatedOutputLabels::pcWidth, "Label44", "", 990, 660},
      {&IsolatedOutputLabels::pcThickness, "Label45", "", 1860, 660}}},
    {"Frame7", "RC. FOOTING", 3000, {"Label13", "Label14", "Label15"}, {"L (m)", "B (m)", "t (m)"},
     {{&IsolatedOutputLabels::rcLength, "Label46", "", 120, 660},
      {&IsolatedOutputLabels::rcWidth, "Label47", "", 990, 660},
      {&IsolatedOutputLabels::rcThickness, "Label48", "", 1860, 660}}},
};

// Frame8: the steel both ways and the bars.
const OutputLabel kSteelLabels[] = {
    {&IsolatedOutputLabels::steelArea, "Label19", "As", 3060, 720},
    {&IsolatedOutputLabels::barsPerMetre, "Label21", "bars/m", 4260, 720},
    {&IsolatedOutputLabels::barsOverL, "Label20", "bars/L", 3060, 1140},
    {&IsolatedOutputLabels::barsOverB, "Label22", "bars/B", 4260, 1140},
};

// Frame9 and Frame10: the verdicts and the quantities, one under the other.
struct ResultColumn {
    const char* frame;
    const char* caption;
    int left;
    OutputLabel labels[3];
};
const ResultColumn kResultColumns[] = {
    {"Frame9", "checks", 120,
     {{&IsolatedOutputLabels::shear, "Label32", "check of shear", 120, 270},
      {&IsolatedOutputLabels::punching, "Label33", "check of punch", 120, 615},
      {&IsolatedOutputLabels::bearing, "Label34", "check of bearing", 120, 960}}},
    {"Frame10", "Quantities", 3000,
     {{&IsolatedOutputLabels::pcVolume, "Label35", "Required PC", 120, 270},
      {&IsolatedOutputLabels::rcVolume, "Label36", "Required RC", 120, 615},
      {&IsolatedOutputLabels::steelWeight, "Label37", "Required steel", 120, 960}}},
};

// Every output label is 315 twips tall; only the width changes between tables.
QLabel* make_output_label(QWidget* frame, const OutputLabel& l, int width) {
    return make_label(frame, QString::fromLatin1(l.name), QString::fromLatin1(l.caption), l.left, l.top, width, 315);
}

void restore(const IsolatedOutputLabels& outputs, const OutputLabel& l) {
    (outputs.*l.member)->setText(QString::fromLatin1(l.caption));
}

}  // namespace

IsolatedOutputLabels build_isolated_output_frame(QWidget* screen) {
    IsolatedOutputLabels outputs;
    QGroupBox* output =
        make_frame(screen, QStringLiteral("Frame5"), QStringLiteral("output data"), 120, 3720, 5895, 4575, kFrameGrey);

    // Each plan table is a frame of its own inside Frame5, at its left offset: 120 for PC and 3000
    // for RC.
    for (const PlanTable& table : kPlanTables) {
        QGroupBox* frame = make_frame(output, QString::fromLatin1(table.frame), QString::fromLatin1(table.caption),
                                      table.left, 240, 2775, 1095, kFrameOrangeBrown);
        for (int i = 0; i < 3; ++i) {
            // The columns step 870 twips: for i = 2 the heading sits at 120 + 1740 = 1860, the
            // left of the third value label.
            QLabel* heading = make_label(frame, QString::fromLatin1(table.headingNames[i]),
                                         QString::fromLatin1(table.headings[i]), 120 + i * 870, 300, 840, 315);
            heading->setAlignment(Qt::AlignCenter);
            heading->setFrameShape(QFrame::Box);
            QLabel* value = make_output_label(frame, table.values[i], 840);
            value->setAlignment(Qt::AlignCenter);
            value->setFrameShape(QFrame::Box);
            outputs.*table.values[i].member = value;
        }
    }

    QGroupBox* steel = make_frame(output, QStringLiteral("Frame8"), QStringLiteral("REINFORCEMENT DETAILS"), 120, 1440,
                                  5655, 1575, kFrameOrangeBrown);
    make_label(steel, QStringLiteral("Label18"), QStringLiteral(" bar diameter ( mm )"), 120, 300, 1935, 315);
    // The bar box is in no table, so it is stored directly and no restore touches it.
    outputs.barBox = new BarBox(QStringLiteral("bar diameter"), steel);
    outputs.barBox->setObjectName(QStringLiteral("Combo1"));
    outputs.barBox->setGeometry(twipsRect(2160, 270, 1575, 315));
    make_label(steel, QStringLiteral("Label16"), QStringLiteral("As required for two directions (cm2)"), 120, 720,
               2895, 315);
    make_label(steel, QStringLiteral("Label17"), QStringLiteral("no. of bars used for two directions"), 120, 1140,
               2895, 315);
    for (const OutputLabel& l : kSteelLabels) {
        QLabel* label = make_output_label(steel, l, 1155);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        outputs.*l.member = label;
    }

    for (const ResultColumn& column : kResultColumns) {
        QGroupBox* frame = make_frame(output, QString::fromLatin1(column.frame), QString::fromLatin1(column.caption),
                                      column.left, 3120, 2775, 1335, kFrameOrangeBrown);
        for (const OutputLabel& l : column.labels) {
            QLabel* label = make_output_label(frame, l, 2535);
            // The check and quantity labels take the pink result style instead of a boxed frame.
            style_result_label(*label, kResultPink);
            outputs.*l.member = label;
        }
    }
    return outputs;
}

void restore_result_captions(const IsolatedOutputLabels& outputs) {
    // Only the steel, check and quantity labels go back to their captions; the plan tables are
    // left to empty_plan_tables.
    for (const OutputLabel& l : kSteelLabels) restore(outputs, l);
    for (const ResultColumn& column : kResultColumns)
        for (const OutputLabel& l : column.labels) restore(outputs, l);
}

void empty_plan_tables(const IsolatedOutputLabels& outputs) {
    // Restoring a plan value label writes its empty caption, which clears it.
    for (const PlanTable& table : kPlanTables)
        for (const OutputLabel& l : table.values) restore(outputs, l);
}
