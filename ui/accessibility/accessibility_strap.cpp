// What the strap-footing screen Form14 announces.
#include "ui/accessibility/accessibility_table.h"

#include "core/design_inputs.h"
#include "ui/strap/strap_input_places.h"

ScreenAccessibility strap_accessibility() {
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
        .outputs =
            {
                {"Label20", "footing 1 PC length L1 (m)", "plan length of the blinding under footing 1"},
                {"Label23", "footing 1 PC width B1 (m)", "plan width of the blinding under footing 1"},
                {"Label24", "footing 1 PC thickness t1 (m)", "thickness of the blinding under footing 1"},
                {"Label25", "footing 1 RC length L (m)", "plan length of footing 1"},
                {"Label26", "footing 1 RC width B (m)", "plan width of footing 1"},
                {"Label27", "footing 1 RC thickness t (m)", "thickness of footing 1"},
                {"Label47", "footing 1 required steel As (cm2)", "steel area required per metre width of footing 1"},
                {"Label48", "footing 1 bars per metre", "bars of the chosen diameter per metre width of footing 1"},
                {"Label50", "footing 1 bars along L", "bars of the chosen diameter across the length of footing 1"},
                {"Label51", "footing 1 bars along B", "bars of the chosen diameter across the width of footing 1"},
                {"Label53", "footing 1 check of shear", "verdict of the one-way shear check of footing 1"},
                {"Label34", "footing 2 PC length L1 (m)", "plan length of the blinding under footing 2"},
                {"Label35", "footing 2 PC width B1 (m)", "plan width of the blinding under footing 2"},
                {"Label36", "footing 2 PC thickness t1 (m)", "thickness of the blinding under footing 2"},
                {"Label37", "footing 2 RC length L (m)", "plan length of footing 2"},
                {"Label38", "footing 2 RC width B (m)", "plan width of footing 2"},
                {"Label39", "footing 2 RC thickness t (m)", "thickness of footing 2"},
                {"Label62", "footing 2 required steel As (cm2)", "steel area required per metre width of footing 2"},
                {"Label63", "footing 2 bars per metre", "bars of the chosen diameter per metre width of footing 2"},
                {"Label64", "footing 2 bars along L", "bars of the chosen diameter across the length of footing 2"},
                {"Label65", "footing 2 bars along B", "bars of the chosen diameter across the width of footing 2"},
                {"Label59", "footing 2 check of shear", "verdict of the one-way shear check of footing 2"},
                {"Label74", "strap thickness t (cm)", "thickness of the strap beam"},
                {"Label70", "strap width b (cm)", "width of the strap beam"},
                {"Label72", "strap required steel As (cm2)", "steel area the strap beam requires"},
                {"Label83", "strap top reinforcement", "top bars of the strap beam with the chosen diameter"},
                {"Label84", "strap bottom reinforcement", "bottom bars of the strap beam with the chosen diameter"},
                {"Label78", "strap check of shear", "verdict of the shear check of the strap beam"},
                {"Label79", "strap shear advice", "what the strap beam's shear asks for: stirrups, bent bars"},
                {"Label80", "strap bent bars", "bent bars of the chosen diameter and their angle, when advised"},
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
            },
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
