#pragma once
// The painted elevations of the five footing types on the menu.
#include <QWidget>

class MenuSketch : public QWidget {
    Q_OBJECT
public:
    enum class Kind { AxialIsolated, UniformStressIsolated, NonUniformStressIsolated, Strap, Combined };

    MenuSketch(Kind kind, QWidget* parent = nullptr);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};
