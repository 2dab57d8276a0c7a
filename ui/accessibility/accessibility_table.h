#pragma once
// What a screen reader announces for the controls of one screen and the
// order in which Tab walks them, keyed by the controls' documented
// objectNames. A name is built from the control's caption and unit
// ("column load Pw (ton)"); an output label and a drawing also say what
// they show. The tab order is the reading order of the inputs, frame by
// frame, each frame down its columns from left to right, then the design
// button, the bar boxes and the buttons along the bottom.
#include <QList>
#include <QStringView>
#include <vector>

#include "display/input_captions.h"
#include "display/result_table.h"
#include "ui/screen/input_boxes.h"

struct AccessibleControl {
    const char* objectName;
    const char* name;  // nullptr: an output label named by its design's result table
    const char* description = nullptr;  // an output or a drawing: what it shows
};

struct ScreenAccessibility {
    const char* screen = nullptr;
    std::vector<AccessibleControl> controls = {};
    // Output labels; each also gets a description.
    std::vector<AccessibleControl> outputs = {};
    // Drawings without a documented name, each found as the drawing that
    // stands inside the named frame.
    std::vector<AccessibleControl> drawingsInFrames = {};
    std::vector<const char*> tabOrder = {};
    // Names that hold while the option "circular column" (Check1) is ticked.
    std::vector<AccessibleControl> whenCircular = {};
};

// One list after the other.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The buttons every design screen has: "about", "back" and "exit" along the
// bottom by the names the screen gives them, "save…" and "open…" in the
// input frame's title strip.
std::vector<AccessibleControl> design_screen_buttons(const char* about, const char* back, const char* exit);

// The tables of the twelve screens, by screen; nullptr for an unknown name.
const ScreenAccessibility* find_screen_accessibility(QStringView screen);

// The tables, one function per family of screens.
std::vector<ScreenAccessibility> shell_accessibility();
std::vector<ScreenAccessibility> isolated_accessibility();
ScreenAccessibility strap_accessibility();
ScreenAccessibility combined_accessibility();

// The input boxes' names, from the design's input table by each place's
// field: `places` are a screen's box places, each with `field` and `box`.
// The caption table's texts are string literals, so each name ends in its NUL.
template <class Input, class Place>
std::vector<AccessibleControl> input_controls(footing::InputTable<Input> table, const QList<Place>& places) {
    std::vector<AccessibleControl> controls;
    for (const Place& place : places)
        controls.push_back({place.box, footing::caption_of(input_field(table, place.field)).accessible_name.data()});
    return controls;
}

// The output labels, each named by the result-table row that shows it (the
// table's texts are string literals, so each name ends in its NUL); the
// description of what it shows stays here.
template <class Run>
std::vector<AccessibleControl> named_outputs(footing::ResultTable<Run> table, std::vector<AccessibleControl> outputs) {
    for (AccessibleControl& output : outputs)
        for (const footing::ResultField<Run>& row : table)
            if (!output.name && row.label == output.objectName) output.name = row.accessible_name.data();
    return outputs;
}

// The input boxes as Tab walks them: in the order of their places, which is
// the screen's reading order.
template <class Place>
std::vector<const char*> input_tab_order(const QList<Place>& places) {
    std::vector<const char*> order;
    for (const Place& place : places) order.push_back(place.box);
    return order;
}
