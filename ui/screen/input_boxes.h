#pragma once
// A design's input boxes seen through its input table: a screen places each
// box by the table's field name, takes the caption and opening text from
// the table, and keeps the boxes in the table's order, so reading, saving
// and naming them never go box by box.
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <string_view>

#include "core/input_table.h"
#include "ui/screen/form_controls.h"

// A text of the input table as the screen shows it.
inline QString table_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each box's name in a message, in the table's order: the batch's column ("qall").
template <class Input>
QStringList box_names(footing::InputTable<Input> table) {
    QStringList names;
    for (const footing::InputField<Input>& row : table) names << table_text(row.column);
    return names;
}

// The table's row of `field`; a screen placing a box for a field its design
// lacks is a slip of the program, stopped on the screen's first build.
template <class Input>
const footing::InputField<Input>& input_field(footing::InputTable<Input> table, std::string_view field) {
    const footing::InputField<Input>* row = footing::find_field(table, field);
    if (!row) qFatal("a box for the field \"%.*s\", which the input table lacks", int(field.size()), field.data());
    return *row;
}

// Where `field` stands in the table, which is where its box stands in the
// screen's list of boxes.
template <class Input>
qsizetype input_position(footing::InputTable<Input> table, std::string_view field) {
    return &input_field(table, field) - table.data();
}

// The typed inputs: box i holds row i of the table, a tick box for a flag.
template <class Input>
Input read_typed_input(footing::InputTable<Input> table, const QList<QWidget*>& boxes) {
    Input in;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const footing::InputField<Input>& row = table[i];
        QWidget* box = boxes.at(static_cast<qsizetype>(i));
        if (row.rule == footing::FieldRule::Flag)
            row.set(in, static_cast<const QCheckBox*>(box)->isChecked());
        else
            row.set(in, number_in(static_cast<const QLineEdit*>(box)));
    }
    return in;
}
