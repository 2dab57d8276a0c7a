#pragma once
// Where each input box of the combined-footing screen Form90 stands, by the
// input table's field: the screen builds its boxes from these places and
// the accessibility layer names the same boxes.
#include <QList>
#include <string_view>

// The frame a caption stands in.
enum class CombinedInputFrame { Column1, Column2, Dimensions, Stresses };

// A named caption in its frame and its box. The column boxes stand on the
// screen itself, over their frames; the others in the caption's frame. All
// in twips: `boxTop` is the box's top in the caption's frame, which places
// the caption 30 twips below it.
struct CombinedInputPlace {
    CombinedInputFrame frame;
    std::string_view field;
    const char* caption;
    int captionLeft, captionWidth;
    bool boxOnScreen;
    const char* box;
    int boxLeft, boxTop;  // in the box's parent
    int boxTopInFrame;
};

// In reading order: the columns, the dimensions, then the stresses.
const QList<CombinedInputPlace>& combined_input_places();
