// What the strap-footing screen Form14 announces.
#include "ui/accessibility/accessibility_table.h"

#include "core/design_inputs.h"
#include "display/strap_footing_results.h"
#include "ui/strap/strap_input_places.h"

// Builds Form14's whole table in one value. Controls are the input boxes, one per strap place
// named from the strap input table's captions, then the design button Command2, the four bar
// boxes, the common buttons under this screen's names (Command3 about, Command4 back, Command1
// exit) and the sketch. Tab walks the inputs in place order, then the design button, the bar boxes
// in the same order as the controls (Combo4 before Combo3), RulesBox, and the bottom buttons.
ScreenAccessibility strap_accessibility() {
    // Output rows with a null name take the name of the strap result-table row whose label
    // matches. The sketch labels (those named "... in the sketch") carry their own names, which
    // named_outputs leaves untouched, and a null-named label with no matching row stays unnamed.
    // The three frame drawings have no objectName, so each is found as the drawing inside the
    // named frame: the grids of the two footings' size tables and the stirrup diameter sign.
    return {
        .screen = "Form14",
        .controls =
            input_controls(footing::strap_footing_inputs(), strap_input_places()) +
            std::vector<AccessibleControl>{
                {"Command2", "design", "designs the two footings and the strap beam from the inputs"},
                {"Combo1", "footing 1 bar diameter (mm)", "picking one recounts the bars of footing 1"},
                {"Combo2", "footing 2 bar diameter (mm)", "picking one recounts the bars of footing 2"},
                {"Combo4", "strap bar diameter (mm)", "picking one recounts the top and bottom bars of the strap"},
                {"Combo3", "strap bent bar diameter (mm)", "picking one recounts the bent bars of the strap"},
            } +
            design_screen_buttons("Command3", "Command4", "Command1") +
            std::vector<AccessibleControl>{
                {"Sketch", "sketch of the strap footing",
                 "elevation of the two loaded columns on their footings and blinding, joined by the strap beam, "
                 "and the plan of footings F1 and F2 with the strap between the columns"},
            },
        .outputs = named_outputs(footing::strap_footing_results(),
            {
                {"Label20", nullptr, "plan length of the blinding under footing 1"},
                {"Label23", nullptr, "plan width of the blinding under footing 1"},
                {"Label24", nullptr, "thickness of the blinding under footing 1"},
                {"Label25", nullptr, "plan length of footing 1"},
                {"Label26", nullptr, "plan width of footing 1"},
                {"Label27", nullptr, "thickness of footing 1"},
                {"Label47", nullptr, "steel area required per metre width of footing 1"},
                {"Label48", nullptr, "bars of the chosen diameter per metre width of footing 1"},
                {"Label50", nullptr, "bars of the chosen diameter across the length of footing 1"},
                {"Label51", nullptr, "bars of the chosen diameter across the width of footing 1"},
                {"Label53", nullptr, "verdict of the one-way shear check of footing 1"},
                {"Label34", nullptr, "plan length of the blinding under footing 2"},
                {"Label35", nullptr, "plan width of the blinding under footing 2"},
                {"Label36", nullptr, "thickness of the blinding under footing 2"},
                {"Label37", nullptr, "plan length of footing 2"},
                {"Label38", nullptr, "plan width of footing 2"},
                {"Label39", nullptr, "thickness of footing 2"},
                {"Label62", nullptr, "steel area required per metre width of footing 2"},
                {"Label63", nullptr, "bars of the chosen diameter per metre width of footing 2"},
                {"Label64", nullptr, "bars of the chosen diameter across the length of footing 2"},
                {"Label65", nullptr, "bars of the chosen diameter across the width of footing 2"},
                {"Label59", nullptr, "verdict of the one-way shear check of footing 2"},
                {"Label74", nullptr, "thickness of the strap beam"},
                {"Label70", nullptr, "width of the strap beam"},
                {"Label72", nullptr, "steel area the strap beam requires"},
                {"Label83", nullptr, "top bars of the strap beam with the chosen diameter"},
                {"Label84", nullptr, "bottom bars of the strap beam with the chosen diameter"},
                {"Label78", nullptr, "verdict of the shear check of the strap beam"},
                {"Label79", nullptr, "what the strap beam's shear asks for: stirrups, bent bars"},
                {"Label80", nullptr, "bent bars of the chosen diameter and their angle, when advised"},
                {"Label87", "column 1 load in the sketch (ton)", "the load Pw1 as typed"},
                {"Label88", "column 2 load in the sketch (ton)", "the load Pw2 as typed"},
                {"Label54", "distance between the column centres in the sketch (m)", "the distance as typed"},
                {"Label91", "strap thickness in the sketch (cm)", "the strap thickness as typed"},
                {"Label99", "footing 1 thickness in the sketch (cm)", "the thickness of footing 1 as typed"},
                {"Label100", "footing 2 thickness in the sketch (cm)", "the thickness of footing 2 as typed"},
                {"Label90", "PC thickness in the sketch (cm)", "the PC extension as typed"},
                {"Label89", "footing 1 PC width in the sketch (m)", "plan width of the blinding under footing 1"},
                {"Label94", "footing 1 RC width in the sketch (m)", "plan width of footing 1"},
                {"Label61", "footing 1 RC length in the sketch (m)", "plan length of footing 1"},
                {"Label60", "footing 2 RC length in the sketch (m)", "plan length of footing 2"},
                {"Label55", "footing 2 PC length in the sketch (m)", "plan length of the blinding under footing 2"},
                {"Label92", "footing 2 RC width in the sketch (m)", "plan width of footing 2"},
                {"Label93", "footing 2 PC width in the sketch (m)", "plan width of the blinding under footing 2"},
            }),
        .drawingsInFrames =
            {
                {"Footing1Frame", "table lines of footing 1", "the grid of the PC and RC size table of footing 1"},
                {"Footing2Frame", "table lines of footing 2", "the grid of the PC and RC size table of footing 2"},
                {"StrapFrame", "bar diameter sign", "the sign between the stirrups per metre and their diameter"},
            },
        .tabOrder = input_tab_order(strap_input_places()) +
                    std::vector<const char*>{"Command2", "Combo1", "Combo2", "Combo4", "Combo3", "RulesBox",
                                             "Command3", "Command4", "Command1"},
    };
}
