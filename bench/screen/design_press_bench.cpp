// The design press as a user feels it: press "design" on each design screen
// and process events until its labels and sketch have painted; beside it, on
// the same screen in the same run, the press of a button that does nothing
// (the anchor: what any click and repaint costs on that machine).
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/shell/app_style.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"

namespace {

constexpr int kPresses = 30;  // per round; three rounds alternate with the anchor
constexpr int kRounds = 3;

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Notes that something was painted since it was last cleared.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};
PaintSeen* paintSeen = nullptr;

// Milliseconds from a mouse click on the button to the repaint it caused
// being done: the button's own pressed and released looks, and whatever the
// press changed (labels, sketch). The repaint is one update request, so once
// a paint is seen the events processed with it have painted every dirty widget.
double press(QAbstractButton& button) {
    QElapsedTimer clock;
    paintSeen->seen = false;
    clock.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    while (!paintSeen->seen && clock.elapsed() < 1000) QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

std::vector<double> presses(QAbstractButton& button) {
    for (int i = 0; i < 3; ++i) press(button);  // warm-up: first-use caches
    std::vector<double> times;
    for (int i = 0; i < kPresses; ++i) times.push_back(press(button));
    return times;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);  // leaves the user's settings alone
    // No idle wait between an update request and its paint: the press is
    // timed to the paint, not to the platform's frame pacing.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication app(argc, argv);
    PaintSeen seen;
    paintSeen = &seen;
    app.installEventFilter(&seen);
    QCoreApplication::setOrganizationName(QStringLiteral("footing-bench"));
    apply_app_style(app);
    std::printf("design press, median of %d presses to the repaint done (ms)\n", kPresses * kRounds);
    std::printf("%-8s %8s %8s %8s\n", "screen", "design", "anchor", "ratio");
    // `design_press_bench Form90` times that screen only (for a profiler).
    const QStringList only = app.arguments().mid(1);
    for (const footing::cli::DesignEntry& screen : footing::cli::design_catalogue()) {
        const QString form = latin1(screen.form);
        if (!only.isEmpty() && !only.contains(form)) continue;
        DesignScreen* window = create_design_screen(screen.kind);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) return 1;
        auto* design = window->findChild<QAbstractButton*>(latin1(screen.design_button));
        if (!design) return 1;
        // Owned by the screen, deleted with it.
        auto* nothing = new QPushButton(QStringLiteral("nothing"), design->parentWidget());
        nothing->setGeometry(0, 0, 60, 20);
        nothing->show();
        QCoreApplication::processEvents();
        // Alternated, so a slower machine moment falls on both.
        std::vector<double> designTimes, anchorTimes;
        for (int round = 0; round < kRounds; ++round) {
            const std::vector<double> d = presses(*design), a = presses(*nothing);
            designTimes.insert(designTimes.end(), d.begin(), d.end());
            anchorTimes.insert(anchorTimes.end(), a.begin(), a.end());
        }
        const double designMs = median(designTimes), anchorMs = median(anchorTimes);
        std::printf("%-8s %8.3f %8.3f %8.2f\n", qPrintable(form), designMs, anchorMs, designMs / anchorMs);
        std::fflush(stdout);
        delete window;
    }
    return 0;
}
