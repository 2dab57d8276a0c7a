/*
 * Writes the OBJECTS section as fixed-handle records. A root dictionary with owner 0 names the
 * group, layout, multiline style, plot settings and plot style dictionaries. Each of those is
 * written with the root as owner, followed by the objects it points to. Fixed handles let each 350
 * pointer and 330 owner be written regardless of the order in which the objects appear. The three
 * layouts point back to block records that dxflib writes in the tables.
 */
#include "drawing/dxf_objects.h"

#include <dl_writer_ascii.h>

#include <initializer_list>
#include <utility>

namespace footing {

namespace {

// Fixed handles below the writer's first running one (0x30). The block
// records are dxflib's: *Model_Space 1F, *Paper_Space 1B, *Paper_Space0 23,
// each naming its layout (22, 1E, 26) in the tables.
enum Handle : int {
    kRoot = 0x0C,
    kGroups = 0x0D,
    kPlotStyles = 0x0E,
    kNormalStyle = 0x0F,
    kLineStyles = 0x17,
    kStandardLineStyle = 0x18,
    kPlotSettings = 0x19,
    kLayouts = 0x1A,
    kPaperSpaceRecord = 0x1B,
    kLayout1 = 0x1E,
    kModelSpaceRecord = 0x1F,
    kModelLayout = 0x22,
    kPaperSpace0Record = 0x23,
    kLayout2 = 0x26,
};

using Entries = std::initializer_list<std::pair<const char*, int>>;

// Every object here opens with this header: type at group 0, own handle at 5, owner at 330.
void object(DL_WriterA& w, const char* type, int handle, int owner) {
    w.dxfString(0, type);
    w.dxfHex(5, handle);
    w.dxfHex(330, owner);
}

void dictionary(DL_WriterA& w, int handle, int owner, Entries entries, const char* type = "DICTIONARY") {
    object(w, type, handle, owner);
    w.dxfString(100, "AcDbDictionary");
    w.dxfInt(281, 1);  // keep entries of the same name apart by their handles
    // Each entry is a name (group 3) followed by its handle (group 350). An empty list leaves a
    // dictionary with no entries, as for groups and plot settings.
    for (const auto& [name, entry] : entries) {
        w.dxfString(3, name);
        w.dxfHex(350, entry);
    }
}

// A layout with empty plot settings: the model, or a sheet 420 x 297 mm.
void layout(DL_WriterA& w, int handle, const char* name, int tab, int block_record, bool model) {
    // All layouts are owned by the layouts dictionary.
    object(w, "LAYOUT", handle, kLayouts);
    w.dxfString(100, "AcDbPlotSettings");
    w.dxfString(1, "");
    w.dxfString(2, "none_device");
    w.dxfString(4, "");
    w.dxfString(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) w.dxfReal(code, 0.0);
    w.dxfReal(142, 1.0);
    w.dxfReal(143, 1.0);
    // The model layout and the sheets differ here only in groups 70, 74 and 75, and below in their
    // limits.
    w.dxfInt(70, model ? 1712 : 688);
    w.dxfInt(72, 0);
    w.dxfInt(73, 0);
    w.dxfInt(74, model ? 0 : 5);
    w.dxfString(7, "");
    w.dxfInt(75, model ? 0 : 16);
    w.dxfReal(147, 1.0);
    w.dxfReal(148, 0.0);
    w.dxfReal(149, 0.0);
    w.dxfString(100, "AcDbLayout");
    w.dxfString(1, name);
    w.dxfInt(70, 1);
    w.dxfInt(71, tab);
    // Limits are 12 x 9 for the model and 420 x 297 mm for a sheet, written as two corners.
    const double limits[] = {0.0, 0.0, model ? 12.0 : 420.0, model ? 9.0 : 297.0};
    w.dxfReal(10, limits[0]);
    w.dxfReal(20, limits[1]);
    w.dxfReal(11, limits[2]);
    w.dxfReal(21, limits[3]);
    for (int code : {12, 22, 32, 14, 24, 34, 15, 25, 35, 146, 13, 23, 33}) w.dxfReal(code, 0.0);
    w.dxfReal(16, 1.0);
    w.dxfReal(26, 0.0);
    w.dxfReal(36, 0.0);
    w.dxfReal(17, 0.0);
    w.dxfReal(27, 1.0);
    w.dxfReal(37, 0.0);
    w.dxfInt(76, 0);
    // The closing 330 names the block record this layout draws from.
    w.dxfHex(330, block_record);
}

}  // namespace

void write_dxf_objects(DL_WriterA& w) {
    w.sectionObjects();
    dictionary(w, kRoot, 0,
               {{"ACAD_GROUP", kGroups},
                {"ACAD_LAYOUT", kLayouts},
                {"ACAD_MLINESTYLE", kLineStyles},
                {"ACAD_PLOTSETTINGS", kPlotSettings},
                {"ACAD_PLOTSTYLENAME", kPlotStyles}});
    dictionary(w, kGroups, kRoot, {});
    // The plot-style dictionary is a dictionary-with-default. Its subclass marker and default
    // (340, the Normal placeholder) must follow the entries, so they are written right after this
    // call.
    dictionary(w, kPlotStyles, kRoot, {{"Normal", kNormalStyle}}, "ACDBDICTIONARYWDFLT");
    w.dxfString(100, "AcDbDictionaryWithDefault");
    w.dxfHex(340, kNormalStyle);
    object(w, "ACDBPLACEHOLDER", kNormalStyle, kPlotStyles);
    dictionary(w, kLineStyles, kRoot, {{"Standard", kStandardLineStyle}});
    // The STANDARD multiline style has two elements at offsets +0.5 and -0.5, both in colour 256
    // (BYLAYER) with the BYLAYER line type.
    object(w, "MLINESTYLE", kStandardLineStyle, kLineStyles);
    w.dxfString(100, "AcDbMlineStyle");
    w.dxfString(2, "STANDARD");
    w.dxfInt(70, 0);
    w.dxfString(3, "");
    w.dxfInt(62, 256);
    w.dxfReal(51, 90.0);
    w.dxfReal(52, 90.0);
    w.dxfInt(71, 2);
    for (double offset : {0.5, -0.5}) {
        w.dxfReal(49, offset);
        w.dxfInt(62, 256);
        w.dxfString(6, "BYLAYER");
    }
    dictionary(w, kPlotSettings, kRoot, {});
    dictionary(w, kLayouts, kRoot, {{"Layout1", kLayout1}, {"Layout2", kLayout2}, {"Model", kModelLayout}});
    // Layout1 pairs with *Paper_Space and Layout2 with *Paper_Space0. Tabs 0, 1 and 2 order the
    // model first.
    layout(w, kLayout1, "Layout1", 1, kPaperSpaceRecord, false);
    layout(w, kModelLayout, "Model", 0, kModelSpaceRecord, true);
    layout(w, kLayout2, "Layout2", 2, kPaperSpace0Record, false);
    w.sectionEnd();
}

}  // namespace footing
