// The anchor of the start-up benchmark: a bare Qt Widgets window, shown and
// ended after its first paint exactly as the program's menu is.
#include <QApplication>
#include <QWidget>

#include "app/first_paint_exit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(640, 480);
    window.show();
    if (exit_after_first_paint_wanted()) exit_after_first_paint(window);
    return app.exec();
}
