#include <QApplication>

#include "app/command_line.h"
#include "ui/app_style.h"
#include "ui/navigator.h"

int main(int argc, char* argv[]) {
    if (wants_command_line(argc, argv)) return run_command_line(argc, argv);
    QApplication app(argc, argv);
    // Where the settings live: the calculation sheet remembers its particulars.
    QCoreApplication::setOrganizationName(QStringLiteral("vellumor"));
    QCoreApplication::setApplicationName(QStringLiteral("FootingCalculator"));
    apply_app_style(app);
    Navigator navigator;
    navigator.start();
    return app.exec();
}
