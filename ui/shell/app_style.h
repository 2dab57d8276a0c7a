#pragma once
// The look shared by every screen: a compact sans-serif font, so that the
// captions fit the control sizes of the screen layouts, the program's icon
// on every window, and the program ends only through its exit buttons or
// the menu's close box.
class QApplication;

void apply_app_style(QApplication& app);
