/*
 * Lists where each input box of the strap-footing screen stands, frame by frame. A small helper
 * turns most rows into a full place. The three strap-frame rows are written out in full because
 * their boxes are narrower and shorter. The list is built once and then shared by reference.
 */
#include "ui/strap/strap_input_places.h"

namespace {

using enum StrapInputFrame;

// The input frames' rows: the caption, then its 550 × 300 box to the right.
StrapInputPlace row(StrapInputFrame frame, std::string_view field, const char* box, int left, int top,
                    int captionWidth) {
    // The caption starts at the given left and sits 25 twips lower than its box. The box starts
    // where the caption ends. For example, P1 at (60, 300) with a 900-wide caption puts its
    // caption at (60, 325) and its box at (960, 300).
    return {frame, field, box, left, top + 25, captionWidth, left + captionWidth, top, 550, 300};
}

}  // namespace

const QList<StrapInputPlace>& strap_input_places() {
    // A function-local static is built on the first call only, so every caller reads the same
    // list.
    static const QList<StrapInputPlace> places = {
        row(Column1, "P1", "Text1", 60, 300, 900),
        row(Column1, "t1", "Text2", 60, 660, 900),
        row(Column1, "b1", "Text3", 60, 1020, 900),
        row(Column2, "P2", "Text4", 60, 300, 900),
        row(Column2, "t2", "Text5", 60, 660, 900),
        row(Column2, "b2", "Text6", 60, 1020, 900),
        row(Stresses, "fy", "Text7", 60, 720, 960),
        row(Stresses, "fy_stirrups", "Text8", 60, 1200, 960),
        row(Stresses, "qall", "Text9", 1740, 720, 720),
        row(Stresses, "fcu", "Text10", 1740, 1200, 720),
        row(Dimensions, "spacing", "Text11", 60, 270, 1935),
        row(Dimensions, "strap_thickness", "Text12", 60, 615, 1935),
        row(Dimensions, "strap_width", "Text13", 60, 960, 1935),
        row(Dimensions, "eccentricity", "Text17", 60, 1305, 1935),
        row(Dimensions, "footing1_thickness", "Text14", 2700, 270, 2070),
        row(Dimensions, "footing2_thickness", "Text15", 2700, 615, 2070),
        row(Dimensions, "pc_extension", "Text16", 2700, 960, 2070),
        row(Dimensions, "cover", "Text18", 2700, 1305, 2070),
        // The strap's stirrups in the strap output frame; the diameter box
        // stands after the bar-diameter sign, without a caption.
        {Strap, "stirrups_per_metre", "Text23", 120, 1065, 870, 990, 1035, 270, 285},
        {Strap, "stirrup_diameter", "Text24", 0, 0, 0, 1530, 1035, 270, 285},
        {Strap, "stirrup_branches", "Text19", 1890, 1065, 900, 2790, 1035, 615, 300},
    };
    return places;
}
