#pragma once
// How two kinds of control present themselves to a screen reader, where
// Qt's own description of a QLabel falls short:
// - an output label carries a fixed accessible name ("required steel As
//   (cm2)") and must still report the value it shows: its text is its value
//   and its readable text;
// - a click area over a sketch or a picture acts as a button: it has the
//   button role and a press action.
class QLabel;

// Marks the label as an output; the screen reader then reads its name, its
// description and the text it shows at the time.
void mark_as_output(QLabel& label);
bool is_output(const QLabel& label);

// Makes Qt describe marked outputs and click areas as above; installed once,
// before the first control is asked for its description.
void install_accessible_interfaces();
