#include "ui/shell/app_style.h"

#include <QApplication>
#include <QFont>

#include "info/program_info.h"
#include "ui/shell/program_icon.h"

void apply_app_style(QApplication& app) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // Hidden screens stay alive; closing the last visible one must not end the program.
    app.setQuitOnLastWindowClosed(false);

    Q_INIT_RESOURCE(app_icon);
    QApplication::setWindowIcon(program_icon());
    // Ties the windows to the installed desktop entry, whose icon and name a
    // task bar shows.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(footing::kApplicationId));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(footing::kProgramVersion));
}
