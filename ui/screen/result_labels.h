#pragma once
// The labels a design's result table names (display/result_table.h), found
// once on the screen by their objectNames and named for a screen reader from
// their rows; a run writes each its text from the design's screen texts. A
// row given a label and a text appears on the screen with no other edit.
#include <string>
#include <string_view>
#include <vector>

#include "display/result_table.h"

class QWidget;

// The control called `objectName` under `screen`, its accessible name set;
// nothing, with a warning, where the screen has none (a slip in the table).
QWidget* named_result_label(QWidget* screen, std::string_view objectName, std::string_view accessibleName);
// A label shows the text; a bar box shows it without taking it for a pick.
void write_result_text(QWidget* label, const std::string& text);

template <class Texts>
class ResultLabels {
public:
    template <class Run>
    ResultLabels(QWidget* screen, footing::ResultTable<Run> table) {
        for (const footing::ResultField<Run>& row : table) {
            if (row.label.empty() || !row.text) continue;
            if (QWidget* label = named_result_label(screen, row.label, row.accessible_name))
                labels_.push_back({label, row.text});
        }
    }

    // Every label whose text this run's texts hold; the others stay as they are.
    void show(const Texts& texts) const {
        for (const Label& label : labels_)
            if (const std::string* text = label.text(texts)) write_result_text(label.widget, *text);
    }

private:
    struct Label {
        QWidget* widget;
        const std::string* (*text)(const Texts&);
    };
    std::vector<Label> labels_;
};
