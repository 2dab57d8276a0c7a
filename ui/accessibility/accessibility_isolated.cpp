// What the three isolated-footing screens announce: Form11 (axial load),
// Form12 and Form13 (load and moment, uniform and non-uniform stress).
#include "ui/accessibility/accessibility_table.h"

#include "core/design_inputs.h"
#include "display/input_captions.h"
#include "display/isolated_footing_results.h"
#include "ui/isolated/isolated_input_places.h"

namespace {

// The boxes of the input frame, the tick box too, named by the input table.
template <class Input>
std::vector<AccessibleControl> input_boxes(footing::InputTable<Input> table, const QList<IsolatedInputRow>& places) {
    // Builds one control per place, each named by the caption of its place's field in the input
    // table.
    std::vector<AccessibleControl> controls = input_controls(table, places);
    // The circular-column tick box has no place of its own, so it is appended last, named by the
    // caption of the table's "circular" field.
    controls.push_back({kCircularBox, footing::caption_of(input_field(table, "circular")).accessible_name.data()});
    return controls;
}

// Shared by all three screens: the design button and the bar diameter box, then the common buttons
// under this family's names, Command3 for about, Command4 for back and Command2 for exit, with
// save and open.
const std::vector<AccessibleControl> kButtonsAndBars =
    std::vector<AccessibleControl>{
        {"Command1", "design", "designs the footing from the inputs"},
        {"Combo1", "bar diameter (mm)", "the bar diameter of the footing's steel; picking one recounts the bars"},
    } +
    design_screen_buttons("Command3", "Command4", "Command2");

// Names that replace the usual ones while the circular-column box is ticked: Text2 is announced as
// the column diameter, and the plan mark Label29 as the diameter mark d instead of b.
const std::vector<AccessibleControl> kCircularNames = {
    {"Text2", "column diameter (cm)"},
    {"Label29", "column diameter mark d in the plan"},
};

// The output frame and the sketch labels all three screens share.
const std::vector<AccessibleControl> kOutputs = {
    {"Label43", nullptr, "plan length of the plain-concrete blinding"},
    {"Label44", nullptr, "plan width of the plain-concrete blinding"},
    {"Label45", nullptr, "thickness of the plain-concrete blinding"},
    {"Label46", nullptr, "plan length of the reinforced-concrete footing"},
    {"Label47", nullptr, "plan width of the reinforced-concrete footing"},
    {"Label48", nullptr, "thickness of the reinforced-concrete footing"},
    {"Label19", nullptr, "steel area required per metre width, the same in both directions"},
    {"Label21", nullptr, "number of bars of the chosen diameter per metre width"},
    {"Label20", nullptr, "number of bars of the chosen diameter across the footing length L"},
    {"Label22", nullptr, "number of bars of the chosen diameter across the footing width B"},
    {"Label32", nullptr, "verdict of the one-way shear check of the footing"},
    {"Label33", nullptr, "verdict of the punching shear check around the column"},
    {"Label34", nullptr, "verdict of the bearing check under the column, with the dowels it asks for"},
    {"Label35", nullptr, "volume of plain concrete"},
    {"Label36", nullptr, "volume of reinforced concrete"},
    {"Label37", nullptr, "weight of the footing's steel with the chosen bar diameter"},
    {"Label31", "column load in the sketch (ton)", "the column load Pw as typed"},
    {"Label23", nullptr, "the assumed thickness of the blinding, then the designed one"},
    {"Label24", nullptr, "the assumed thickness of the footing, then the designed one"},
    {"Label28", "PC length L1 in the sketch (m)", "plan length of the blinding after a design"},
    {"Label27", "RC length L in the sketch (m)", "plan length of the footing after a design"},
    {"Label25", "PC width B1 in the sketch (m)", "plan width of the blinding after a design"},
    {"Label26", "RC width B in the sketch (m)", "plan width of the footing after a design"},
    {"Label30", "column side mark t in the plan", "marks the column side t in the plan"},
    {"Label29", "column side mark b in the plan", "marks the column side b in the plan, or d for a circular column"},
};

// Both entries have a null name, so named_outputs names each from the axial result-table row whose
// label matches its objectName, while the description given here stays.
const std::vector<AccessibleControl> kAxialOutputs = {
    {"Label42", nullptr, "plan distance from the column face to the footing edge"},
    {"Label50", nullptr, "plan distance from the column face to the footing edge"},
};

// Only Label54 carries its own name, and named_outputs fills a name only while it is null, so that
// name is kept even if the result table lists the label; Label51 and Label50 take theirs from the
// moment result table.
const std::vector<AccessibleControl> kMomentOutputs = {
    {"Label54", "column moment in the sketch (ton.m)", "the column moment Mw as typed"},
    {"Label51", nullptr, "plan distance along L from the column face to the footing edge"},
    {"Label50", nullptr, "plan distance along L from the column face to the footing edge"},
};

// The column frame's boxes, its tick box, the other frames' boxes, then the
// design button, the bars and the buttons along the bottom.
std::vector<const char*> tab_order(const QList<IsolatedInputRow>& places) {
    std::vector<const char*> order;
    // Boxes of the column frame come first, in place order.
    for (const IsolatedInputRow& place : places)
        if (place.frame == 0) order.push_back(place.box);
    // The tick box follows the column frame, since it has no place to be listed by.
    order.push_back(kCircularBox);
    // This second pass keeps place order for every other frame, and a frame-0 place listed late
    // still comes before them: places A (frame 0), B (frame 1), C (frame 0) give A, C, the
    // circular box, then B.
    for (const IsolatedInputRow& place : places)
        if (place.frame != 0) order.push_back(place.box);
    // After the inputs, Tab reaches the design button, the bar box, RulesBox, then about, back and
    // exit under this family's names.
    return order + std::vector<const char*>{"Command1", "Combo1", "RulesBox", "Command3", "Command4", "Command2"};
}

// One of the three screens: its inputs, its sketch and its own outputs.
template <class Input, class Run>
ScreenAccessibility isolated_screen(const char* form, footing::InputTable<Input> table,
                                    const QList<IsolatedInputRow>& places, footing::ResultTable<Run> results,
                                    const char* sketchName, const char* sketchDescription,
                                    const std::vector<AccessibleControl>& ownOutputs) {
    // Controls run input boxes, shared buttons and bars, then the sketch. Outputs join the shared
    // list with the screen's own before named_outputs fills null names from this screen's result
    // table, so a null-named label with no matching row stays unnamed.
    return {
        .screen = form,
        .controls = input_boxes(table, places) + kButtonsAndBars +
                    std::vector<AccessibleControl>{{"Sketch", sketchName, sketchDescription}},
        .outputs = named_outputs(results, kOutputs + ownOutputs),
        .tabOrder = tab_order(places),
        .whenCircular = kCircularNames,
    };
}

}  // namespace

// Form11 uses the axial tables and projections. Form12 and Form13 share the same input table,
// places, result table and own outputs, and differ only in the sketch's name and description, for
// uniform and trapezoidal stress.
std::vector<ScreenAccessibility> isolated_accessibility() {
    return {
        isolated_screen("Form11", footing::axial_footing_inputs(), axial_input_places(), footing::axial_footing_results(),
                        "sketch of the isolated footing under an axial load",
                        "elevation of the loaded column on the RC footing and the PC blinding below the ground "
                        "surface, and the plan of both footings around the column, drawn as a rectangle or, for a "
                        "circular column, a circle",
                        kAxialOutputs),
        isolated_screen("Form12", footing::moment_footing_inputs(), moment_input_places(),
                        footing::moment_footing_results(),
                        "sketch of the isolated footing under a load and a moment, uniform stress",
                        "elevation of the column with its load and moment on the RC footing and the PC blinding "
                        "over a uniform soil stress, and the plan with the column placed off the footing centre",
                        kMomentOutputs),
        isolated_screen("Form13", footing::moment_footing_inputs(), moment_input_places(),
                        footing::moment_footing_results(),
                        "sketch of the isolated footing under a load and a moment, non-uniform stress",
                        "elevation of the column with its load and moment on the RC footing and the PC blinding "
                        "over a trapezoidal soil stress, and the plan with the column on the footing centre",
                        kMomentOutputs),
    };
}
