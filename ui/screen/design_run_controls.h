#pragma once
// What a design screen says about its last press of "design", beside the
// results: the verdict line (VerdictLabel) read from the same checks as the
// calculation sheet's page 1, marked stale once a box or the rule set
// changes; the press itself, which refuses a box with a decimal comma and,
// with "raise until it passes" ticked (RaiseCheck, remembered per screen),
// designs again after each depth stop and lists the raises in one message.
//
// A screen integrates it with one call in its constructor and routes its
// design button through press():
//
//   runControls_ = new DesignRunControls(this, {.boxes = inputBoxes_, .names = box_names(table),
//                                               .rules = rulesBox_, .sheet = sheetButton_,
//                                               .verdictGeometry = ..., .raiseGeometry = ...});
//   connect(designButton_, &QPushButton::clicked, this, [this] {
//       runControls_->press([this] { return designOnce(); }, [this] { refuseInputs(); });
//   });
//   // in designOnce(), before a depth stop's message:
//   if (!runControls_->raising()) messages().critical(...);
#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class DesignScreen;
class QCheckBox;
class QLabel;
class QWidget;
class RulesBox;
class SheetButton;

namespace footing {
class Sheet;
}

class DesignRunControls : public QObject {
    Q_OBJECT
public:
    struct Parts {
        // The input boxes (QLineEdit or QCheckBox), and each box's name in a
        // message (the batch's column: "qall").
        QList<QWidget*> boxes;
        QStringList names;
        RulesBox* rules = nullptr;
        SheetButton* sheet = nullptr;
        QRect verdictGeometry;  // pixels on the screen
        QColor verdictBackground;  // of what the line stands on; invalid: none
        QRect raiseGeometry;
    };

    DesignRunControls(DesignScreen* screen, Parts parts);

    // One press of "design". `designOnce` runs the design once and returns
    // true when a depth stop raised a thickness for the next run; `refuse`
    // resets the outputs as after an input error.
    void press(const std::function<bool()>& designOnce, const std::function<void()>& refuse);

    // True while a press designs again after depth stops: their messages
    // are left out, the raises listed at the end.
    bool raising() const { return raising_; }

    QLabel* verdictLabel() const { return verdict_; }
    QCheckBox* raiseCheck() const { return raise_; }

private:
    bool refuseDecimalComma();
    void showVerdict(const footing::Sheet& sheet);
    void markStale();
    void showLine(const QString& text, const QColor& colour);

    DesignScreen* screen_;
    Parts parts_;
    QLabel* verdict_ = nullptr;
    QCheckBox* raise_ = nullptr;
    bool raising_ = false;
    bool designed_ = false;  // a press has shown its verdict
    QString lastRaise_;      // the correction of the last sheet, "strap beam: t 40 → 45 cm (C1 = …)"
};
