#pragma once
// Where each input box of the strap-footing screen Form14 stands, by the
// input table's field: the screen builds its boxes from these places and
// the accessibility layer names the same boxes.
#include <QList>
#include <string_view>

// The frame a box stands in.
enum class StrapInputFrame { Column1, Column2, Stresses, Dimensions, Strap };

// A caption (none for an empty caption in the table) and its box, in twips
// inside the frame.
struct StrapInputPlace {
    StrapInputFrame frame;
    std::string_view field;
    const char* box;
    int captionLeft, captionTop, captionWidth;
    int boxLeft, boxTop, boxWidth, boxHeight;
};

// In reading order, frame by frame, each frame down its columns.
const QList<StrapInputPlace>& strap_input_places();
