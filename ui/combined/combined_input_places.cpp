/*
 * Gives each input box of the combined-footing screen its caption, its frame and its place in
 * twips, keyed by the input table's field. Two helpers fill the struct: one for the six column
 * boxes, which stand on the screen, and one for the eight boxes that stand in their caption's
 * frame.
 */
#include "ui/combined/combined_input_places.h"

namespace {

using enum CombinedInputFrame;

// The column frames' tops down the screen: their boxes stand on the screen.
constexpr int kColumnTop = 120 + 240 + 240;

// Column boxes: caption at 90 with width 960, and the box's top taken back into the caption's
// frame; for example 840 − 600 gives 240, so the caption lands at 270.
CombinedInputPlace column(CombinedInputFrame frame, std::string_view field, const char* caption, const char* box,
                          int left, int top) {
    return {frame, field, caption, 90, 960, true, box, left, top, top - kColumnTop};
}

// Dimension and stress boxes share the caption's frame, so the box's top serves both places
// unchanged.
CombinedInputPlace framed(CombinedInputFrame frame, std::string_view field, const char* caption, int captionWidth,
                          const char* box, int left, int top) {
    return {frame, field, caption, 90, captionWidth, false, box, left, top, top};
}

}  // namespace

// Built once on the first call and shared by every caller; the order is the reading order the
// header promises.
const QList<CombinedInputPlace>& combined_input_places() {
    static const QList<CombinedInputPlace> places = {
        column(Column1, "P1", "Label1", "Text1", 1440, 840),
        column(Column1, "t1", "Label2", "Text2", 1440, 1185),
        column(Column1, "b1", "Label3", "Text3", 1440, 1530),
        column(Column2, "P2", "Label4", "Text4", 3360, 840),
        column(Column2, "t2", "Label5", "Text5", 3360, 1185),
        column(Column2, "b2", "Label6", "Text6", 3360, 1530),
        framed(Dimensions, "tRC", "Label10", 2280, "Text14", 2400, 240),
        framed(Dimensions, "spacing", "Label11", 2280, "Text11", 2400, 600),
        framed(Dimensions, "pc_extension", "Label13", 2280, "Text16", 2400, 960),
        framed(Dimensions, "ex", "Label14", 2280, "Text17", 2400, 1320),
        framed(Dimensions, "cover", "Label15", 2280, "Text18", 2400, 1680),
        framed(Stresses, "fy", "Label7", 1200, "Text7", 1320, 427),
        framed(Stresses, "qall", "Label8", 1200, "Text9", 1320, 967),
        framed(Stresses, "fcu", "Label9", 1200, "Text10", 1320, 1507),
    };
    return places;
}
