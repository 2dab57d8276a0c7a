/*
 * Holds the fixed layouts of the five design screens in a static array built on first use, and
 * looks a layout up by form name. The three isolated-footing screens come from isolated_layout and
 * differ only in titles, the exit button's left edge and the back button's width. The strap and
 * combined screens are written out in full, with their own window sizes, button captions,
 * signature object names and a faster title tick. All places are in twips: left, top, width and
 * height.
 */
#include "ui/screen/design_screen_layout.h"

#include <array>
#include <cstdlib>

namespace {

// Only the isolated screens carry this exit tooltip; the strap and combined layouts pass an empty
// one.
const QString kExitToolTip = QString::fromUtf8("إضغط للخروج ولا تحرمنا من صالح الدعاء");

// The signatures name the program's purpose; they are nobody's name.
const QString kSignatureTop = QStringLiteral("footing design calculator");
const QString kSignatureBottom = QStringLiteral("ultimate limit state, Egyptian code");

const QColor kOrangeBrown(232, 176, 112);
const QColor kLightPink(255, 192, 192);  // &H00C0C0FF&

// The three isolated-footing screens share one arrangement; the axial screen
// puts its exit button 120 twips further left, so its back button is narrower.
DesignScreenLayout isolated_layout(const QString& formName, const QString& title, const QString& firstCaption,
                                   int exitLeft, int backWidth) {
    // The three buttons share a top of 7800 and a height of 495. On the axial screen the back
    // button runs from 8160 to 9135, ending 45 twips before its exit at 9180. On the moment
    // screens it runs to 9255, ending 45 before the exit at 9300.
    return DesignScreenLayout{
        formName,
        10665,
        8415,
        title,
        firstCaption,
        130,
        {QStringLiteral("Command2"), QStringLiteral("exit"), {exitLeft, 7800, 1095, 495}},
        kExitToolTip,
        {QStringLiteral("Command3"), QStringLiteral("about the programe"), {6540, 7800, 1575, 495}},
        {QStringLiteral("Command4"), QStringLiteral("back"), {8160, 7800, backWidth, 495}},
        {{QStringLiteral("Label38"), {6540, 6240, 3855, 615}, 13.5, true, kOrangeBrown, kSignatureTop},
         {QStringLiteral("Label39"), {6540, 7080, 3855, 495}, 9.75, false, kOrangeBrown, kSignatureBottom}},
    };
}

// The static array is built once, on the first call, and lives until the program ends.
// find_design_screen_layout relies on that when it hands out pointers into it.
const std::array<DesignScreenLayout, 5>& layouts() {
    static const QString momentTitle =
        QStringLiteral("ultimate design of isolated footing(m,n)....  by eng.\\Tovrane");
    static const QString momentFirstCaption =
        QStringLiteral("ultimate design of isolated footing (m,n)....  by eng.\\Tovrane");
    static const QString axialTitle =
        QStringLiteral("ultimate design of isolated footing ....  by eng.\\Tovrane");
    static const QString strapTitle = QStringLiteral("ultimate design of strap footing ....  by eng.\\Tovrane");
    static const QString combinedTitle =
        QStringLiteral("ultimate design of combined footing ....  by eng.\\ Tovrane");

    static const std::array<DesignScreenLayout, 5> all = {
        isolated_layout(QStringLiteral("Form11"), axialTitle, axialTitle, 9180, 975),
        isolated_layout(QStringLiteral("Form12"), momentTitle, momentFirstCaption, 9300, 1095),
        isolated_layout(QStringLiteral("Form13"), momentTitle, momentFirstCaption, 9300, 1095),
        DesignScreenLayout{
            QStringLiteral("Form14"),
            13800,
            7560,
            strapTitle,
            strapTitle,
            200,
            {QStringLiteral("Command1"), QStringLiteral("EXIT"), {9240, 6840, 550, 615}},
            QString(),
            {QStringLiteral("Command3"), QStringLiteral("about the programe"), {6960, 6840, 1500, 615}},
            {QStringLiteral("Command4"), QStringLiteral("back"), {8542, 6840, 615, 615}},
            {{QStringLiteral("SignatureTop"), {9840, 6840, 3825, 240}, 9.75, true, kLightPink, kSignatureTop},
             {QStringLiteral("SignatureBottom"), {9840, 7080, 3825, 240}, 9.75, true, kLightPink,
              kSignatureBottom}},
        },
        DesignScreenLayout{
            QStringLiteral("Form90"),
            13005,
            8400,
            combinedTitle,
            combinedTitle,
            200,
            {QStringLiteral("Command1"), QStringLiteral("EXIT"), {12240, 7650, 675, 690}},
            QString(),
            {QStringLiteral("Command3"), QStringLiteral("about the programe"), {10657, 7650, 1500, 690}},
            {QStringLiteral("Command4"), QStringLiteral("back"), {9840, 7650, 735, 690}},
            {{QStringLiteral("SignatureTop"), {5880, 7680, 3825, 285}, 9.75, true, kLightPink, kSignatureTop},
             {QStringLiteral("SignatureBottom"), {5880, 7965, 3825, 285}, 9.75, true, kLightPink,
              kSignatureBottom}},
        },
    };
    return all;
}

}  // namespace

// A linear search over the five entries; an unknown name gives nullptr.
const DesignScreenLayout* find_design_screen_layout(QStringView formName) {
    for (const DesignScreenLayout& layout : layouts()) {
        if (layout.formName == formName) return &layout;
    }
    return nullptr;
}

const DesignScreenLayout& design_screen_layout(QStringView formName) {
    const DesignScreenLayout* layout = find_design_screen_layout(formName);
    // Callers that pass one of the fixed names get a reference and need no null check; any other
    // name ends the program.
    if (!layout) std::abort();  // a programming error: the five names are fixed
    return *layout;
}
