#pragma once
// Owns the twelve screens: creates each on its first showing (or hiding),
// makes it accessible (names for screen readers, the tab order), never
// destroys one before the program ends, and carries out the clicks of the
// navigation table.
#include <QObject>
#include <QString>
#include <map>

class QWidget;
struct NavigationStep;

class Navigator : public QObject {
    Q_OBJECT
public:
    explicit Navigator(QObject* parent = nullptr);
    ~Navigator() override;

    // Shows the menu; nothing else exists yet.
    void start();

    // Named so as not to be mistaken for QWidget's show(), hide() and screen().
    void showScreen(const QString& name);
    void hideScreen(const QString& name);

    // The screen, created (hidden) if it does not exist yet.
    QWidget* screenNamed(const QString& name);
    // The screen if it exists, else nullptr.
    QWidget* existingScreen(const QString& name) const;

    // Shows the design file at `path` on its design's screen and hides
    // `from` (when given and another screen); a file that cannot be read
    // gives its message over `from` (or the menu) and changes nothing.
    bool openDesignFile(const QString& path, QWidget* from = nullptr);

private:
    QWidget* create(const QString& name);
    void connectTransitions(QWidget* screen);
    void run(const QList<NavigationStep>& steps);
    void keepSomethingVisible();

    std::map<QString, QWidget*> screens_;
};
