#include <QApplication>

#include "app/command_line.h"
#include "ui/app_style.h"
#include "ui/navigator.h"

int main(int argc, char* argv[]) {
    if (wants_command_line(argc, argv)) return run_command_line(argc, argv);
    QApplication app(argc, argv);
    apply_app_style(app);
    Navigator navigator;
    navigator.start();
    return app.exec();
}
