#include "ui/app_style.h"

#include <QApplication>
#include <QFont>

void apply_app_style(QApplication& app) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // Hidden screens stay alive; closing the last visible one must not end the program.
    app.setQuitOnLastWindowClosed(false);
}
