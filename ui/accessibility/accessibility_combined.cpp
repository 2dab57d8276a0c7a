// What the combined-footing screen Form90 announces.
#include "ui/accessibility/accessibility_table.h"

#include "core/design_inputs.h"
#include "ui/combined/combined_input_places.h"

ScreenAccessibility combined_accessibility() {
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
        .outputs =
            {
                {"Label20", "PC length L1 (m)", "plan length of the plain-concrete blinding"},
                {"Label23", "PC width B1 (m)", "plan width of the plain-concrete blinding"},
                {"Label24", "PC thickness t1 (m)", "thickness of the plain-concrete blinding"},
                {"Label25", "RC length L (m)", "plan length of the reinforced-concrete footing"},
                {"Label26", "RC width B (m)", "plan width of the reinforced-concrete footing"},
                {"Label27", "RC thickness t (m)", "thickness of the reinforced-concrete footing"},
                {"Label47", "top steel As (cm2)", "top steel area required per metre width"},
                {"Label48", "top bars per metre", "top bars of the chosen diameter per metre width"},
                {"Label50", "bottom steel As (cm2)", "bottom steel area required per metre width"},
                {"Label51", "bottom bars per metre", "bottom bars of the chosen diameter per metre width"},
                {"Label43", "beam 1 width (m)", "width of the transverse beam under column 1"},
                {"Label44", "beam 1 steel As (cm2)", "steel area of the transverse beam under column 1"},
                {"Label42", "beam 1 bars", "bars of the chosen diameter over the width of beam 1"},
                {"Label17", "beam 2 width (m)", "width of the transverse beam under column 2"},
                {"Label16", "beam 2 steel As (cm2)", "steel area of the transverse beam under column 2"},
                {"Label12", "beam 2 bars", "bars of the chosen diameter over the width of beam 2"},
                {"Label53", "check of shear", "verdict of the one-way shear check of the footing"},
                {"Label21", "check of punch", "verdict of the punching shear checks at both columns"},
                {"Label28", "check of bearing", "verdict of the bearing checks under both columns"},
                {"Label87", "column 1 load in the drawing (ton)", "the load Pw1 as typed"},
                {"Label88", "column 2 load in the drawing (ton)", "the load Pw2 as typed"},
                {"Label54", "distance between the column centres in the drawing (m)", "the distance as typed"},
                {"Label99", "RC thickness in the drawing (cm)", "the footing thickness as typed"},
                {"Label90", "PC thickness in the drawing (cm)", "the PC extension as typed"},
                {"Label92", "RC width B in the drawing (m)", "plan width of the footing"},
                {"Label93", "PC width B1 in the drawing (m)", "plan width of the blinding"},
                {"Label60", "RC length L in the drawing (m)", "plan length of the footing"},
                {"Label61", "PC length L1 in the drawing (m)", "plan length of the blinding"},
                {"Label37", "transverse bars in the section", "the transverse bars between the beams, per metre"},
                {"Label56", "top bars in the section", "the top longitudinal bars per metre"},
                {"Label63", "bottom bars in the section", "the bottom longitudinal bars per metre"},
                {"Label31", "beam 1 bars in the section", "the bars of transverse beam 1 over its width"},
                {"Label29", "beam 2 bars in the section", "the bars of transverse beam 2 over its width"},
                {"Label67", "overhang a1 beyond column 1 (m)", "length of the footing beyond column 1's outer face"},
                {"Label68", "overhang a2 beyond column 2 (m)", "length of the footing beyond column 2's outer face"},
                {"Label30", "distance d/2 from column 1 (m)", "where the shear is checked, inside column 1"},
                {"Label32", "distance d/2 from column 2 (m)", "where the shear is checked, inside column 2"},
                {"Label59", "beam 1 width in the drawing (m)", "width of the transverse beam under column 1"},
                {"Label62", "beam 2 width in the drawing (m)", "width of the transverse beam under column 2"},
            },
        .tabOrder = input_tab_order(combined_input_places()) +
                    std::vector<const char*>{"Command2", "Combo1", "Combo2", "Combo3", "Combo4", "RulesBox",
                                             "Command4", "Command3", "Command1"},
    };
}
