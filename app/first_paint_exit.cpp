#include "app/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The quit is posted, so it is handled after this paint has reached the window.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

bool exit_after_first_paint_wanted() { return qEnvironmentVariableIsSet("VELLUMOR_EXIT_AFTER_FIRST_PAINT"); }

void exit_after_first_paint(QWidget& window) { window.installEventFilter(new FirstPaintWatch(&window)); }
