/*
 * Builds what every design screen shares from a DesignScreenLayout: the about, back and exit
 * buttons placed in twips, two signature labels, and a timer that types the title one tick at a
 * time. The exit button ends the program only when mayLeave() agrees, and it is also the cancel
 * button. The window title joins the file set by setTitleFile with the latest typed title.
 * fit_caption shrinks a button's font until its caption fits.
 */
#include "ui/screen/design_screen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/shell/program_exit.h"
#include "ui/screen/twips.h"

namespace {

// Converts a layout place given in twips into a pixel rectangle through twipsRect.
QRect place_of(const TwipsPlace& place) { return twipsRect(place.left, place.top, place.width, place.height); }

}  // namespace

DesignScreen::DesignScreen(const DesignScreenLayout& layout, QWidget* parent)
    : ScreenWindow(layout.formName, layout.widthTwips, layout.heightTwips, parent),
      layout_(layout),
      typewriter_(layout.title.toStdString()) {
    setWindowTitle(layout.firstCaption);

    // The navigator connects about and back by their names.
    addCommonButton(layout.about)->setCursor(Qt::WhatsThisCursor);
    addCommonButton(layout.back);
    QPushButton* exit = addCommonButton(layout.exit);
    exit->setToolTip(layout.exitToolTip);
    // A leave check that returns false keeps the screen open and the program running.
    connect(exit, &QPushButton::clicked, this, [this] {
        if (mayLeave()) end_program_now();
    });
    setCancelButton(exit);

    addSignature(layout.signatures[0]);
    addSignature(layout.signatures[1]);

    // The animation runs from creation to the end of the program, hidden or not.
    auto* titleTimer = new QTimer(this);
    titleTimer->setObjectName(QStringLiteral("Timer1"));
    titleTimer->setInterval(layout.titleIntervalMs);
    connect(titleTimer, &QTimer::timeout, this, &DesignScreen::tickTitle);
    titleTimer->start();
}

QPushButton* DesignScreen::addCommonButton(const CommonButtonLayout& button) {
    auto* pushButton = new QPushButton(button.caption, this);
    pushButton->setObjectName(button.objectName);
    pushButton->setGeometry(place_of(button.place));
    fit_caption(*pushButton);
    return pushButton;
}

QLabel* DesignScreen::addSignature(const SignatureLayout& signature) {
    auto* label = new QLabel(signature.text, this);
    label->setObjectName(signature.objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place_of(signature.place));
    QFont font = label->font();
    font.setPointSizeF(signature.pointSize);
    font.setBold(signature.bold);
    font.setItalic(true);
    label->setFont(font);
    if (signature.background.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, signature.background);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

void DesignScreen::tickTitle() {
    typedTitle_ = QString::fromStdString(typewriter_.tick());
    // The result reads "file - typed title", or only the typed title when no file is set.
    setWindowTitle(titleFile_.isEmpty() ? typedTitle_ : titleFile_ + QStringLiteral(" - ") + typedTitle_);
}

void DesignScreen::setTitleFile(const QString& file) {
    titleFile_ = file;
    // Before the first tick typedTitle_ is empty, so the layout's first caption stands in its
    // place.
    const QString typed = typedTitle_.isEmpty() ? layout_.firstCaption : typedTitle_;
    setWindowTitle(titleFile_.isEmpty() ? typed : titleFile_ + QStringLiteral(" - ") + typed);
}

void fit_caption(QPushButton& button) {
    constexpr int kPadding = 8;  // room for the frame and the focus rectangle
    QFont font = button.font();
    // The font drops 0.5 point at a time until the caption plus 8 pixels fits, stopping at 6
    // points even if it is still too wide. A 9 pt caption of 90 pixels in an 80-pixel button
    // shrinks until its advance is at most 72.
    while (font.pointSizeF() > 6.0 &&
           QFontMetrics(font).horizontalAdvance(button.text()) + kPadding > button.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    // The font is only set when it changed, so a caption that already fits keeps the font it
    // inherits.
    if (font != button.font()) button.setFont(font);
}
