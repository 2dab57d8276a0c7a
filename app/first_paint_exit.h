#pragma once
// The start-up benchmark times the real program from its launch to the first
// paint of its first window: with VELLUMOR_EXIT_AFTER_FIRST_PAINT set, the
// event loop ends once that window has painted. Linked by the program and by
// the bare Qt window the benchmark measures beside it.
class QWidget;

bool exit_after_first_paint_wanted();

// Ends the event loop right after `window` has painted for the first time.
void exit_after_first_paint(QWidget& window);
