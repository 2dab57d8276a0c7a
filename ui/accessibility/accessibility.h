#pragma once
// Gives a screen what a screen reader and a keyboard-only user need: every
// control's accessible name (and an output's description), and a tab order
// that follows the reading order. The navigator applies it to each screen it
// creates; the names come from the screen's table (accessibility_table.h).
class QWidget;

void make_accessible(QWidget& screen);
