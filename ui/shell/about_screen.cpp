/*
 * Builds the about screens from a fixed table of five layouts. find_about_screen_layout looks a
 * form name up in that table, and the AboutScreen constructor lays out a title picture, a "back"
 * button in the bottom-right corner and the layout's texts as wrapped bold labels stacked under
 * the picture. All sizes are in twips and become pixels through twipsRect and twips. The layouts
 * live in a function-local static array, so the pointers handed out stay valid for the rest of the
 * program.
 */
#include "ui/shell/about_screen.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "ui/shell/title_picture.h"
#include "ui/screen/twips.h"

namespace {

const QString kCaption = QStringLiteral("about the programe");
const QString kLoadHint = QStringLiteral("the load entered to the programe should be total working load at foundation level ");
const QString kLoadFormula =
    QStringLiteral("total working load = number of floors * reaction of one floor (working) * 1.10");

// Built once, on the first call. The last four layouts share the load hint and formula. Only
// Form21 has a back tool tip; the others pass an empty QString, so their button shows none.
const std::array<AboutScreenLayout, 5>& layouts() {
    static const std::array<AboutScreenLayout, 5> all = {
        AboutScreenLayout{QStringLiteral("Form21"), 9225, 6315, 360, 3375,
                          {QStringLiteral("this is my small programe to design sections according to the egyptian code"),
                           QStringLiteral("1- design of R-section"), QStringLiteral("2- design of T-section"),
                           QStringLiteral("3- design of L-section")},
                          QStringLiteral("back to main form")},
        AboutScreenLayout{QStringLiteral("Form22"), 9225, 6960, 360, 3375,
                          {QStringLiteral("this is my small programe to design isolated footings under (m,n..uniform "
                                          "stress) according to the egyptian code"),
                           kLoadHint, kLoadFormula},
                          QString()},
        AboutScreenLayout{QStringLiteral("Form23"), 9225, 6960, 360, 3375,
                          {QStringLiteral("this is my small programe to design isolated footings under (m,n..non "
                                          "uniform stress) according to the egyptian code"),
                           kLoadHint, kLoadFormula},
                          QString()},
        AboutScreenLayout{QStringLiteral("Form24"), 9195, 7020, 360, 3375,
                          {QStringLiteral("this is my small programe to design strap footings according to the "
                                          "egyptian code"),
                           kLoadHint, kLoadFormula},
                          QString()},
        AboutScreenLayout{QStringLiteral("Form91"), 8730, 5670, 120, 3015,
                          {QStringLiteral("this is my small programe to design combined footings according to the "
                                          "egyptian code"),
                           kLoadHint, kLoadFormula},
                          QString()},
    };
    return all;
}

// The picture's top and the back button's gap from the right and bottom edges.
constexpr int kMarginTwips = 120;
constexpr int kButtonWidthTwips = 1095;
constexpr int kButtonHeightTwips = 495;

}  // namespace

// A linear search over the five layouts. Navigator::create asks it only after the menu, picture
// and design screens, so nullptr there means an unknown name.
const AboutScreenLayout* find_about_screen_layout(QStringView formName) {
    for (const AboutScreenLayout& layout : layouts()) {
        if (layout.formName == formName) return &layout;
    }
    return nullptr;
}

AboutScreen::AboutScreen(const AboutScreenLayout& layout, QWidget* parent)
    : ScreenWindow(layout.formName, layout.widthTwips, layout.heightTwips, parent) {
    setWindowTitle(kCaption);

    // The title picture keeps its height; its width stays inside the window
    // with the same margin on both sides.
    const QRect picturePlace = twipsRect(layout.pictureLeftTwips, kMarginTwips,
                                         layout.widthTwips - 2 * layout.pictureLeftTwips, layout.pictureHeightTwips);
    // For Form21 (width 9225, picture left 360, height 3375) the place is 9225 - 720 = 8505 twips
    // wide. That gives left twips(360) = 24, top twips(120) = 8, width twips(8865) - 24 = 567 and
    // height twips(3495) - 8 = 225 pixels.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("TitlePicture"));
    picture->setGeometry(picturePlace);
    // The picture is painted for the place's exact pixel size and the window's device pixel ratio.
    picture->setPixmap(paint_title_picture(picturePlace.size(), TitlePictureKind::AboutBanner, devicePixelRatioF()));

    auto* back = new QPushButton(QStringLiteral("back"), this);
    back->setObjectName(QStringLiteral("Command1"));
    back->setToolTip(layout.backToolTip);
    // Form21: left 9225 - 120 - 1095 = 8010 and top 6315 - 120 - 495 = 5700 twips.
    back->setGeometry(twipsRect(layout.widthTwips - kMarginTwips - kButtonWidthTwips,
                                       layout.heightTwips - kMarginTwips - kButtonHeightTwips, kButtonWidthTwips,
                                       kButtonHeightTwips));
    // As the default button it also takes Enter.
    back->setDefault(true);
    setCancelButton(back);

    // The texts run down from the picture, each wrapped to the window's width.
    QFont textFont = font();
    textFont.setPointSizeF(12);
    textFont.setBold(true);
    const int left = twips(layout.pictureLeftTwips);
    const int width = picturePlace.width();
    // bottom() is the picture's last pixel row, so +1 is the first row below it, and twips(90) = 6
    // adds the gap. Form21: 8 + 225 - 1 + 1 + 6 = 239.
    int top = picturePlace.bottom() + 1 + twips(90);
    for (int i = 0; i < layout.texts.size(); ++i) {
        auto* label = new QLabel(layout.texts[i], this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(textFont);
        // With word wrap on, heightForWidth gives the height the wrapped text needs at the
        // picture's width, so a long text gets a taller label rather than being cut. Each later
        // label starts twips(45) = 3 pixels below the one before it.
        const int height = label->heightForWidth(width);
        label->setGeometry(left, top, width, height);
        top += height + twips(45);
    }
}
