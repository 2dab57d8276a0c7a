/*
 * Holds the fixed places of the input boxes for the axial screen and for the moment screens. Each
 * list is built once, on its first call, and returned by reference.
 */
#include "ui/isolated/isolated_input_places.h"

const QList<IsolatedInputRow>& axial_input_places() {
    // Nine rows, one for each axial input from Pw to cover, with the boxes named Text1 to Text9 in
    // row order.
    static const QList<IsolatedInputRow> rows = {
        {0, "Pw", "Label2", 120, 330, 1215, "Text1", 1395, 300, 1140, 315},
        {0, "t", "Label3", 120, 690, 1215, "Text2", 1395, 660, 1140, 315},
        {0, "b", "Label4", 120, 1050, 1215, "Text3", 1395, 1020, 1140, 315},
        {1, "fcu", "Label5", 120, 360, 1455, "Text4", 1635, 330, 1140, 315},
        {1, "fy", "Label6", 120, 810, 1455, "Text5", 1635, 780, 1140, 315},
        {1, "qall", "Label7", 120, 1260, 1455, "Text6", 1635, 1230, 1140, 315},
        {2, "t1", "Label1", 120, 300, 2895, "Text7", 3075, 270, 900, 315},
        {2, "tRC", "Label8", 120, 660, 2895, "Text8", 3075, 630, 900, 315},
        {2, "cover", "Label9", 120, 1005, 2895, "Text9", 3075, 975, 900, 315},
    };
    // The list is static, so the returned reference stays valid for the whole run.
    return rows;
}

// The captions of the column frame are widened (up to the boxes) so that
// "Pw (ton)" and "diameter (cm)" are not cut off in this font.
const QList<IsolatedInputRow>& moment_input_places() {
    // Ten rows: Mw comes second as Text10, so the box names here no longer follow the row order.
    static const QList<IsolatedInputRow> rows = {
        {0, "Pw", "Label2", 240, 210, 1095, "Text1", 1560, 210, 855, 285},
        {0, "Mw", "Label42", 240, 480, 1095, "Text10", 1560, 515, 855, 285},
        {0, "t", "Label3", 240, 795, 1305, "Text2", 1560, 805, 855, 285},
        {0, "b", "Label4", 240, 1110, 1095, "Text3", 1560, 1110, 855, 285},
        {1, "fcu", "Label5", 240, 360, 1380, "Text4", 1680, 360, 975, 285},
        {1, "fy", "Label6", 240, 840, 1380, "Text5", 1680, 840, 975, 285},
        {1, "qall", "Label7", 240, 1320, 1380, "Text6", 1680, 1320, 975, 285},
        {2, "t1", "Label1", 240, 240, 2820, "Text7", 3120, 240, 735, 285},
        {2, "tRC", "Label8", 240, 600, 2820, "Text8", 3120, 600, 735, 285},
        {2, "cover", "Label9", 240, 960, 2820, "Text9", 3120, 960, 735, 285},
    };
    // The list is static like the axial one, so callers may hold the reference.
    return rows;
}
