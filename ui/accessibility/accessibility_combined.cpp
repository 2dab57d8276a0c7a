// What the combined-footing screen Form90 announces.
#include "ui/accessibility/accessibility_table.h"

#include "core/design_inputs.h"
#include "display/combined_footing_results.h"
#include "ui/combined/combined_input_places.h"

// Builds the table for the screen named Form90 by joining lists with +. First come the input
// entries made from the combined-footing inputs and their places. Then the design button, the four
// bar boxes, the about, back and exit buttons (Command3, Command4, Command1) together with save
// and open, and finally the two sketch canvases. make_accessible skips any object name it cannot
// find on the screen.
ScreenAccessibility combined_accessibility() {
    // The outputs pass the results list through named_outputs together with extra label entries;
    // some give a name and a description, others only a description. The tab order runs through
    // the input places first, then design, the four bar boxes and RulesBox, then back, about and
    // exit in that order.
    return {
        .screen = "Form90",
        .controls =
            input_controls(footing::combined_footing_inputs(), combined_input_places()) +
            std::vector<AccessibleControl>{
                {"Command2", "design", "designs the combined footing and its transverse beams from the inputs"},
                {"Combo1", "top bar diameter (mm)", "picking one recounts the top bars of the footing"},
                {"Combo2", "bottom bar diameter (mm)", "picking one recounts the bottom bars of the footing"},
                {"Combo3", "beam 1 bar diameter (mm)", "picking one recounts the bars of transverse beam 1"},
                {"Combo4", "beam 2 bar diameter (mm)", "picking one recounts the bars of transverse beam 2"},
            } +
            design_screen_buttons("Command3", "Command4", "Command1") +
            std::vector<AccessibleControl>{
                {"Sketch", "drawing of the combined footing",
                 "elevation of the two loaded columns on the footing and its blinding, the plan of the footing "
                 "with both columns, and a longitudinal section with the top, bottom and transverse bars"},
                {"SketchLayoutLines", "end of the combined footing at column 1",
                 "the lines that show whether the footing ends flush with column 1 or projects beyond it"},
            },
        .outputs = named_outputs(footing::combined_footing_results(),
            {
                {"Label20", nullptr, "plan length of the plain-concrete blinding"},
                {"Label23", nullptr, "plan width of the plain-concrete blinding"},
                {"Label24", nullptr, "thickness of the plain-concrete blinding"},
                {"Label25", nullptr, "plan length of the reinforced-concrete footing"},
                {"Label26", nullptr, "plan width of the reinforced-concrete footing"},
                {"Label27", nullptr, "thickness of the reinforced-concrete footing"},
                {"Label47", nullptr, "top steel area required per metre width"},
                {"Label48", nullptr, "top bars of the chosen diameter per metre width"},
                {"Label50", nullptr, "bottom steel area required per metre width"},
                {"Label51", nullptr, "bottom bars of the chosen diameter per metre width"},
                {"Label43", nullptr, "width of the transverse beam under column 1"},
                {"Label44", nullptr, "steel area of the transverse beam under column 1"},
                {"Label42", nullptr, "bars of the chosen diameter over the width of beam 1"},
                {"Label17", nullptr, "width of the transverse beam under column 2"},
                {"Label16", nullptr, "steel area of the transverse beam under column 2"},
                {"Label12", nullptr, "bars of the chosen diameter over the width of beam 2"},
                {"Label53", nullptr, "verdict of the one-way shear check of the footing"},
                {"Label21", nullptr, "verdict of the punching shear checks at both columns"},
                {"Label28", nullptr, "verdict of the bearing checks under both columns"},
                {"Label87", "column 1 load in the drawing (ton)", "the load Pw1 as typed"},
                {"Label88", "column 2 load in the drawing (ton)", "the load Pw2 as typed"},
                {"Label54", "distance between the column centres in the drawing (m)", "the distance as typed"},
                {"Label99", "RC thickness in the drawing (cm)", "the footing thickness as typed"},
                {"Label90", "PC thickness in the drawing (cm)", "the PC extension as typed"},
                {"Label92", "RC width B in the drawing (m)", "plan width of the footing"},
                {"Label93", "PC width B1 in the drawing (m)", "plan width of the blinding"},
                {"Label60", "RC length L in the drawing (m)", "plan length of the footing"},
                {"Label61", "PC length L1 in the drawing (m)", "plan length of the blinding"},
                {"Label37", nullptr, "the transverse bars between the beams, per metre"},
                {"Label56", nullptr, "the top longitudinal bars per metre"},
                {"Label63", nullptr, "the bottom longitudinal bars per metre"},
                {"Label31", nullptr, "the bars of transverse beam 1 over its width"},
                {"Label29", nullptr, "the bars of transverse beam 2 over its width"},
                {"Label67", nullptr, "length of the footing beyond column 1's outer face"},
                {"Label68", nullptr, "length of the footing beyond column 2's outer face"},
                {"Label30", nullptr, "where the shear is checked, inside column 1"},
                {"Label32", "distance d/2 from column 2 (m)", "where the shear is checked, inside column 2"},
                {"Label59", "beam 1 width in the drawing (m)", "width of the transverse beam under column 1"},
                {"Label62", "beam 2 width in the drawing (m)", "width of the transverse beam under column 2"},
            }),
        .tabOrder = input_tab_order(combined_input_places()) +
                    std::vector<const char*>{"Command2", "Combo1", "Combo2", "Combo3", "Combo4", "RulesBox",
                                             "Command4", "Command3", "Command1"},
    };
}
