#include <QApplication>

#include "ui/app_style.h"
#include "ui/navigator.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    apply_app_style(app);
    Navigator navigator;
    navigator.start();
    return app.exec();
}
