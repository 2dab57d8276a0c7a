#pragma once
// The bar-diameter box of the design screens: an editable list of bar
// entries that reports a user's pick of an entry, never a typed text. A
// typed text never stands: on leaving the box (or Enter) it shows the last
// pick or the program's text again.
#include <QComboBox>
#include <QString>
#include <QStringList>

class PickGuardLineEdit;

class BarBox : public QComboBox {
    Q_OBJECT
public:
    // Filled with the texts of BarCatalogue, in catalogue order.
    explicit BarBox(const QString& caption, QWidget* parent = nullptr);
    // Filled with other texts for the same six positions ("12", "16", ...).
    BarBox(const QStringList& entries, const QString& caption, QWidget* parent = nullptr);

    // Shows a text written by the program (" 12 mm" after a run, or a
    // caption); this is no pick. The list follows the text when it is one
    // of the entries, so arrow keys step on from the shown bar.
    void setShownText(const QString& text);

    // The texts of BarCatalogue in catalogue order.
    static QStringList catalogueTexts();

signals:
    // The user picked the entry at `position` from the list: by mouse or
    // keys in the popup, by the arrow keys or by the wheel.
    void picked(int position);

private:
    void onActivated(int position);
    void dropTypedText();

    PickGuardLineEdit* edit_;
    QString shown_;  // the last pick or text the program wrote
};
