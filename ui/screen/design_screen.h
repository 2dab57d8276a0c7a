#pragma once
// The window of the five design screens with what they share: the exit
// button (Esc presses it; the program ends at once unless the leave check
// keeps the screen), "about the programe" with the question-mark pointer,
// "back", the two signature labels and the title animation driven by
// Timer1. A design screen derives from it and builds its own controls in its
// constructor (the screen's Load).
#include <QString>
#include <functional>

#include "ui/shell/title_typewriter.h"
#include "ui/screen/design_screen_layout.h"
#include "ui/shell/screen_window.h"

class QLabel;
class QPushButton;

class DesignScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit DesignScreen(const DesignScreenLayout& layout, QWidget* parent = nullptr);

    const DesignScreenLayout& layout() const { return layout_; }

    // The design file shown on the screen ("combined.footing*"), put before
    // the animated title; empty: none.
    void setTitleFile(const QString& file);

    // Asked before the user leaves the screen (Esc, exit, back, the close
    // box, open…): false keeps the screen as it is. None: always true.
    void setLeaveCheck(std::function<bool()> check) { leaveCheck_ = std::move(check); }
    bool mayLeave() const { return !leaveCheck_ || leaveCheck_(); }

protected:
    bool mayClose() override { return mayLeave(); }

private:
    QPushButton* addCommonButton(const CommonButtonLayout& button);
    QLabel* addSignature(const SignatureLayout& signature);
    void tickTitle();

    const DesignScreenLayout layout_;
    footing::TitleTypewriter typewriter_;
    QString titleFile_;
    QString typedTitle_;
    std::function<bool()> leaveCheck_;
};

// A caption that is wider than its button gets a smaller font rather than
// being cut off.
void fit_caption(QPushButton& button);
