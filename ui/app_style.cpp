#include "ui/app_style.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "info/program_info.h"

namespace {

// Every size rendered from the icon's drawing at build time. Read as PNG by
// name: QIcon::addFile would probe every image-format plugin first, which
// loads them all and costs the start-up more than the pictures themselves.
QIcon program_icon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files);
    while (sizes.hasNext()) icon.addPixmap(QPixmap(sizes.next(), "PNG"));
    return icon;
}

}  // namespace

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
