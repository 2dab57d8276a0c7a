#include <QApplication>

#include "app/command_line.h"
#include "app/first_paint_exit.h"
#include "ui/shell/app_style.h"
#include "ui/shell/navigator.h"

int main(int argc, char* argv[]) {
    if (wants_command_line(argc, argv)) return run_command_line(argc, argv);
    // `vellumor FILE.footing`: the design opens on its screen over the menu.
    const char* designFile = design_file_argument(argc, argv);
    const QString designPath = designFile ? QString::fromLocal8Bit(designFile) : QString();
    QApplication app(argc, argv);
    // Where the settings live: the calculation sheet remembers its particulars.
    QCoreApplication::setOrganizationName(QStringLiteral("vellumor"));
    QCoreApplication::setApplicationName(QStringLiteral("FootingCalculator"));
    apply_app_style(app);
    Navigator navigator;
    navigator.start();
    if (exit_after_first_paint_wanted()) exit_after_first_paint(*navigator.existingScreen(QStringLiteral("Form6")));
    if (!designPath.isEmpty()) navigator.openDesignFile(designPath);
    return app.exec();
}
