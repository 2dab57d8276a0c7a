/*
 * Builds a design screen's verdict label and its "raise until it passes" check box, and wires
 * every input box and the rule set so that a change marks the verdict stale. It also shows the
 * verdict again each time the sheet button emits sheetSet. press() first refuses any line edit
 * holding a decimal comma. It then calls the screen's designOnce again for as long as the box is
 * ticked and each run reports a raise, and gathers each run's correction text into one closing
 * message. designed_ keeps the stale mark off until a verdict or a stop has been shown. raising_
 * is true only while a designOnce call inside a raising press is running, which is what raising()
 * reports to the screen.
 */
#include "ui/screen/design_run_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <optional>

#include "display/input_problems.h"
#include "sheet/sheet.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/messages.h"
#include "ui/screen/rules_box.h"
#include "ui/screen/sheet_button.h"

namespace {

// Verdict text colours: green for an adequate design, red for a failed, empty or stopped one, grey
// once the inputs changed after it.
const QColor kAdequateGreen(0, 128, 0);
const QColor kFailedRed(204, 0, 0);
const QColor kStaleGrey(128, 128, 128);

const QString kStaleText = QStringLiteral("inputs changed: press design");
const QString kRaisedTitle = QStringLiteral("thickness raised");

// A thickness far beyond any footing's: a press stops raising there and
// shows the depth stop as one press would.
constexpr int kMostRaises = 100;

// Room beside a one-line verdict's text, pixels.
constexpr int kTextMargin = 6;

// A test host without an organisation leaves no trace in the settings.
bool remembers() { return !QCoreApplication::organizationName().isEmpty(); }

// Strings from the sheet are read as UTF-8, so a "→" in a correction survives into the label and
// the message.
QString text_of(const std::string& text) { return QString::fromStdString(text); }

// "strap beam: t 40 → 45 cm (C1 = 1.93 < 2.2)".
QString raise_text(const footing::SheetTry& raise) {
    return text_of(raise.member + ": " + raise.change + " (" + raise.limit + ")");
}

}  // namespace

// Both widgets are children of the screen. The assertion keeps boxes and names index-aligned,
// which refuseDecimalComma needs to name the offending box.
DesignRunControls::DesignRunControls(DesignScreen* screen, Parts parts)
    : QObject(screen), screen_(screen), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("DesignRunControls"));
    Q_ASSERT(parts_.boxes.size() == parts_.names.size());

    verdict_ = new QLabel(screen);
    verdict_->setObjectName(QStringLiteral("VerdictLabel"));
    verdict_->setTextFormat(Qt::PlainText);
    // Wrapping is decided once, from the height of the place. With a 16-pixel line, a 40-pixel
    // place wraps and a 30-pixel one stays a single elided line; showVerdict and showLine both
    // branch on this choice.
    verdict_->setWordWrap(parts_.verdictGeometry.height() > 2 * verdict_->fontMetrics().height());
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verdict_->setGeometry(parts_.verdictGeometry);
    // An invalid colour leaves the palette as it is; showLine decides when the background is
    // actually filled.
    if (parts_.verdictBackground.isValid()) {
        QPalette palette = verdict_->palette();
        palette.setColor(QPalette::Window, parts_.verdictBackground);
        verdict_->setPalette(palette);
    }
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    mark_as_output(*verdict_);  // a screen reader reads its text as the value
    verdict_->setAccessibleName(QStringLiteral("verdict of the last design"));
    verdict_->setAccessibleDescription(
        QStringLiteral("ADEQUATE, or NOT ADEQUATE with the failed checks; the governing check and its ratio; what "
                       "stopped a design; \"inputs changed: press design\" once a box changed since"));

    raise_ = new QCheckBox(QStringLiteral("raise until it passes"), screen);
    raise_->setObjectName(QStringLiteral("RaiseCheck"));
    raise_->setGeometry(parts_.raiseGeometry);
    // Like "calc. sheet", no Tab stop: Tab walks the specified controls as before.
    raise_->setFocusPolicy(Qt::NoFocus);
    raise_->setToolTip(QStringLiteral("after a depth stop, raise the thickness and design again until it passes"));
    raise_->setAccessibleName(QStringLiteral("raise the thickness until it passes"));
    // The tick is stored per screen under its object name, so each design screen keeps its own
    // choice. The lambda copies the key, so it outlives the constructor.
    const QString key = QStringLiteral("raiseUntilPasses/") + screen->objectName();
    if (remembers()) raise_->setChecked(QSettings().value(key, false).toBool());
    connect(raise_, &QCheckBox::toggled, this, [key](bool ticked) {
        if (remembers()) QSettings().setValue(key, ticked);
    });

    // Only QLineEdit and QCheckBox boxes are watched; any other widget in boxes neither marks the
    // verdict stale nor is checked for a decimal comma.
    for (QWidget* box : parts_.boxes) {
        if (auto* text = qobject_cast<QLineEdit*>(box))
            connect(text, &QLineEdit::textChanged, this, &DesignRunControls::markStale);
        else if (auto* tick = qobject_cast<QCheckBox*>(box))
            connect(tick, &QCheckBox::toggled, this, &DesignRunControls::markStale);
    }
    connect(parts_.rules, &RulesBox::rulesChanged, this, &DesignRunControls::markStale);
    // This connection is how lastRaise_ gets filled: a run of designOnce that sets a sheet calls
    // showVerdict while press is still looping.
    connect(parts_.sheet, &SheetButton::sheetSet, this, &DesignRunControls::showVerdict);
}

// While the box is ticked, raising_ is true for runs 0 to 99. Run 100 therefore runs with raising_
// false, shows its own depth-stop message and ends the loop, so a press makes at most 101 runs.
void DesignRunControls::press(const std::function<bool()>& designOnce, const std::function<void()>& refuse) {
    if (refuseDecimalComma()) {
        refuse();
        return;
    }
    const bool untilPasses = raise_->isChecked();
    QStringList raises;
    for (int n = 0;; ++n) {
        raising_ = untilPasses && n < kMostRaises;
        // Cleared before each run, so a run that sets no sheet adds nothing to the list.
        lastRaise_.clear();
        const bool raised = designOnce();
        // A correction is listed only from a run that returned true while raising; the closing
        // run's correction text is not added.
        const bool again = raising_ && raised;
        raising_ = false;
        if (!again) break;
        if (!lastRaise_.isEmpty()) raises << lastRaise_;
    }
    // With no recorded raise, for example an unticked box, no message appears.
    if (!raises.isEmpty())
        messages().information(screen_, kRaisedTitle,
                               QStringLiteral("raised until it passes:\n") + raises.join(QLatin1Char('\n')));
}

// "1,5" reads as 1: the press stops rather than design what was not meant.
bool DesignRunControls::refuseDecimalComma() {
    // Every offending box is reported in one message, but the line names only the first. For
    // instance, "1,5" typed in the box named qall shows "STOPPED: decimal comma in qall".
    QStringList problems;
    QString first;
    for (qsizetype k = 0; k < parts_.boxes.size(); ++k) {
        const auto* text = qobject_cast<const QLineEdit*>(parts_.boxes[k]);
        if (!text) continue;
        const std::optional<std::string> problem =
            footing::decimal_comma_problem(parts_.names[k].toStdString(), text->text().toStdString());
        if (!problem) continue;
        if (problems.isEmpty()) first = parts_.names[k];
        problems << text_of(*problem);
    }
    if (problems.isEmpty()) return false;
    messages().critical(screen_, problems.join(QLatin1Char('\n')));
    // The shown sheet and the verdict are both marked as not matching the boxes. designed_ is set
    // so that a later edit turns the line grey.
    parts_.sheet->markStale();
    designed_ = true;
    showLine(QStringLiteral("STOPPED: decimal comma in ") + first, kFailedRed);
    return true;
}

// Page 1's answer: the overall verdict, then the governing check and its ratio.
void DesignRunControls::showVerdict(const footing::Sheet& sheet) {
    designed_ = true;
    // lastRaise_ is set or cleared on every sheet, so a sheet without a correction never leaves
    // the previous text behind.
    lastRaise_ = sheet.correction ? raise_text(sheet.correction->entry) : QString();
    // A sheet without a summary blanks the line in red.
    if (!sheet.summary) return showLine(QString(), kFailedRed);
    QString text = text_of(sheet.summary->verdict);
    // Each governing check is appended, on its own line when wrapped and after "; " otherwise. A
    // verdict V with a governing check "shear" of ratio "0.91" reads "V; governing: shear 0.91".
    const QString apart = verdict_->wordWrap() ? QStringLiteral("\n") : QStringLiteral("; ");
    for (const footing::SummaryCheck& check : sheet.summary->checks)
        if (check.governing) text += apart + QStringLiteral("governing: ") + text_of(check.name + " " + check.ratio);
    showLine(text, sheet.summary->adequate ? kAdequateGreen : kFailedRed);
}

void DesignRunControls::markStale() {
    // Before the first verdict or stop there is nothing to mark, so edits made while the user
    // fills the boxes leave the line empty.
    if (!designed_) return;
    parts_.sheet->markStale();
    showLine(kStaleText, kStaleGrey);
}

void DesignRunControls::showLine(const QString& text, const QColor& colour) {
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, colour);
    verdict_->setPalette(palette);
    // The tooltip always carries the full text, even when the line shows it cut short.
    verdict_->setToolTip(text);
    if (verdict_->wordWrap()) {
        verdict_->setText(text);
        return;
    }
    // On a frame's title strip the line hides the frame's border behind its
    // text only, as the title does; what does not fit ends in "…".
    const QRect place = parts_.verdictGeometry;
    const QFontMetrics metrics = verdict_->fontMetrics();
    // The text is cut to the place's width less the margin; kTextMargin leaves that room so the
    // last glyph does not touch the edge.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, place.width() - kTextMargin);
    verdict_->setText(shown);
    // The label shrinks to its text. With a place 300 pixels wide and text 120 pixels wide, it
    // becomes 126 wide, so the filled background covers the text only.
    const int width = std::min(place.width(), metrics.horizontalAdvance(shown) + kTextMargin);
    verdict_->setGeometry(place.left(), place.top(), width, place.height());
    // An empty line is not filled, so the frame's border shows through where the line would be.
    verdict_->setAutoFillBackground(parts_.verdictBackground.isValid() && !text.isEmpty());
}
