// What the three isolated-footing screens announce: Form11 (axial load),
// Form12 and Form13 (load and moment, uniform and non-uniform stress).
#include "ui/accessibility_table.h"

namespace {

// Appends b to a copy of a, so neither operand changes and the list order is preserved.
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The load box, first in every isolated screen's controls.
const std::vector<AccessibleControl> kColumnLoad = {
    {"Text1", "column load Pw (ton)"},
};
// The moment box; only Form12 and Form13 use it, placing it right after the load.
const std::vector<AccessibleControl> kColumnMoment = {
    {"Text10", "column moment Mw (ton.m)"},
};
// Inputs and buttons every isolated screen has after the load (and moment) box: the column sides,
// the circular tick box, material strengths, soil pressure, the two assumed thicknesses, the
// cover, then design, bar diameter, the about, back and exit buttons, and save and open. Each name
// carries its caption and unit here.
const std::vector<AccessibleControl> kOtherInputs = {
    {"Text2", "column side t (cm)"},
    {"Text3", "column side b (cm)"},
    {"Check1", "circular column"},
    {"Text4", "concrete strength Fcu (kg/cm2)"},
    {"Text5", "steel yield stress Fy (kg/cm2)"},
    {"Text6", "allowable soil pressure qall (kg/cm2)"},
    {"Text7", "assumed PC footing thickness t1 (cm)"},
    {"Text8", "assumed RC footing thickness t (cm)"},
    {"Text9", "concrete cover (cm)"},
    {"Command1", "design", "designs the footing from the inputs"},
    {"Combo1", "bar diameter (mm)", "the bar diameter of the footing's steel; picking one recounts the bars"},
    {"Command3", "about the program"},
    {"Command4", "back to the menu"},
    {"Command2", "exit the program"},
    {"SaveButton", "save the design to a file", "keeps the inputs, the rule set and the bars in a design file"},
    {"OpenButton", "open a design file", "fills the inputs, the rule set and the bars from a design file and designs"},
};

// Names that replace the usual ones while Check1 is ticked: Text2 is announced as the column
// diameter, and Label29, otherwise the side mark b in the shared outputs, as the diameter mark d.
const std::vector<AccessibleControl> kCircularNames = {
    {"Text2", "column diameter (cm)"},
    {"Label29", "column diameter mark d in the plan"},
};

// The output frame and the sketch labels all three screens share.
const std::vector<AccessibleControl> kOutputs = {
    {"Label43", "PC footing length L1 (m)", "plan length of the plain-concrete blinding"},
    {"Label44", "PC footing width B1 (m)", "plan width of the plain-concrete blinding"},
    {"Label45", "PC footing thickness t1 (m)", "thickness of the plain-concrete blinding"},
    {"Label46", "RC footing length L (m)", "plan length of the reinforced-concrete footing"},
    {"Label47", "RC footing width B (m)", "plan width of the reinforced-concrete footing"},
    {"Label48", "RC footing thickness t (m)", "thickness of the reinforced-concrete footing"},
    {"Label19", "required steel As (cm2)", "steel area required per metre width, the same in both directions"},
    {"Label21", "bars per metre", "number of bars of the chosen diameter per metre width"},
    {"Label20", "bars along L", "number of bars of the chosen diameter across the footing length L"},
    {"Label22", "bars along B", "number of bars of the chosen diameter across the footing width B"},
    {"Label32", "check of shear", "verdict of the one-way shear check of the footing"},
    {"Label33", "check of punch", "verdict of the punching shear check around the column"},
    {"Label34", "check of bearing", "verdict of the bearing check under the column, with the dowels it asks for"},
    {"Label35", "required PC (m3)", "volume of plain concrete"},
    {"Label36", "required RC (m3)", "volume of reinforced concrete"},
    {"Label37", "required steel (kg)", "weight of the footing's steel with the chosen bar diameter"},
    {"Label31", "column load in the sketch (ton)", "the column load Pw as typed"},
    {"Label23", "PC thickness in the sketch (cm)", "the assumed thickness of the blinding, then the designed one"},
    {"Label24", "RC thickness in the sketch (cm)", "the assumed thickness of the footing, then the designed one"},
    {"Label28", "PC length L1 in the sketch (m)", "plan length of the blinding after a design"},
    {"Label27", "RC length L in the sketch (m)", "plan length of the footing after a design"},
    {"Label25", "PC width B1 in the sketch (m)", "plan width of the blinding after a design"},
    {"Label26", "RC width B in the sketch (m)", "plan width of the footing after a design"},
    {"Label30", "column side mark t in the plan", "marks the column side t in the plan"},
    {"Label29", "column side mark b in the plan", "marks the column side b in the plan, or d for a circular column"},
};

// The two axial projections on either side of the column, which share one description.
const std::vector<AccessibleControl> kAxialOutputs = {
    {"Label42", "projection x left of the column (m)", "plan distance from the column face to the footing edge"},
    {"Label50", "projection x right of the column (m)", "plan distance from the column face to the footing edge"},
};

// Label50 is named here as the right-hand projection along L, where the axial list names it
// projection x right; Label54 shows the moment as typed.
const std::vector<AccessibleControl> kMomentOutputs = {
    {"Label54", "column moment in the sketch (ton.m)", "the column moment Mw as typed"},
    {"Label51", "projection left of the column (m)", "plan distance along L from the column face to the footing edge"},
    {"Label50", "projection right of the column (m)", "plan distance along L from the column face to the footing edge"},
};

// Form11's Tab order: the load, the column sides and tick box, the material, soil, thickness and
// cover boxes, then design, bar diameter, RulesBox and the about, back and exit buttons.
const std::vector<const char*> kAxialTabOrder = {
    "Text1", "Text2", "Text3", "Check1", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
    "Command1", "Combo1", "RulesBox", "Command3", "Command4", "Command2",
};

// Same as the axial order with the moment box Text10 right after the load.
const std::vector<const char*> kMomentTabOrder = {
    "Text1", "Text10", "Text2", "Text3", "Check1", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
    "Command1", "Combo1", "RulesBox", "Command3", "Command4", "Command2",
};

// Every screen's sketch uses the objectName "Sketch"; only its name and description vary.
AccessibleControl sketch(const char* name, const char* description) { return {"Sketch", name, description}; }

}  // namespace

// Form11 takes the load box only and the axial projections. Form12 and Form13 add the moment box
// after the load and share the moment outputs and Tab order, differing only in the sketch text.
// All three take the same circular-column names.
std::vector<ScreenAccessibility> isolated_accessibility() {
    return {
        {
            .screen = "Form11",
            .controls = kColumnLoad + kOtherInputs +
                        std::vector{sketch("sketch of the isolated footing under an axial load",
                                           "elevation of the loaded column on the RC footing and the PC blinding "
                                           "below the ground surface, and the plan of both footings around the "
                                           "column, drawn as a rectangle or, for a circular column, a circle")},
            .outputs = kOutputs + kAxialOutputs,
            .tabOrder = kAxialTabOrder,
            .whenCircular = kCircularNames,
        },
        {
            .screen = "Form12",
            .controls = kColumnLoad + kColumnMoment + kOtherInputs +
                        std::vector{sketch("sketch of the isolated footing under a load and a moment, uniform stress",
                                           "elevation of the column with its load and moment on the RC footing "
                                           "and the PC blinding over a uniform soil stress, and the plan with the "
                                           "column placed off the footing centre")},
            .outputs = kOutputs + kMomentOutputs,
            .tabOrder = kMomentTabOrder,
            .whenCircular = kCircularNames,
        },
        {
            .screen = "Form13",
            .controls = kColumnLoad + kColumnMoment + kOtherInputs +
                        std::vector{sketch("sketch of the isolated footing under a load and a moment, "
                                           "non-uniform stress",
                                           "elevation of the column with its load and moment on the RC footing "
                                           "and the PC blinding over a trapezoidal soil stress, and the plan with "
                                           "the column on the footing centre")},
            .outputs = kOutputs + kMomentOutputs,
            .tabOrder = kMomentTabOrder,
            .whenCircular = kCircularNames,
        },
    };
}
