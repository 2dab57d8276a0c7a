#pragma once
// A schematic drawing made of lines, shapes and text marks, given in twips
// relative to the canvas and painted in the order they were added.
#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

// How a primitive is drawn. Widths are in logical pixels; 0 draws no outline.
struct Ink {
    QColor colour = Qt::black;
    qreal width = 1;
    Qt::PenStyle dash = Qt::SolidLine;
    QColor fill = {};                     // solid background; invalid: none
    Qt::BrushStyle hatch = Qt::NoBrush;   // pattern over the background
    QColor hatchColour = Qt::black;
};

// A primitive the screen names and switches on and off (`Shape28`, `Line8`).
class SketchItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    explicit SketchItem(const QString& name, QObject* parent);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

signals:
    void visibleChanged(bool visible);

private:
    bool visible_ = true;
};

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    enum class Heads { AtEnd, AtBothEnds };

    // The primitive just added; naming it makes it a SketchItem child.
    class Added {
    public:
        SketchItem* named(const QString& objectName) const;

    private:
        friend class SketchCanvas;
        Added(SketchCanvas* canvas, std::size_t index) : canvas_(canvas), index_(index) {}
        SketchCanvas* canvas_;
        std::size_t index_;
    };

    explicit SketchCanvas(QWidget* parent = nullptr);

    // All coordinates in twips; x, y, w, h as a box's left, top, width, height.
    Added line(int x1, int y1, int x2, int y2, const Ink& ink = {});
    Added arrow(int x1, int y1, int x2, int y2, const Ink& ink = {}, Heads heads = Heads::AtEnd);
    Added polyline(const QList<QPoint>& points, const Ink& ink = {});
    Added polygon(const QList<QPoint>& points, const Ink& ink = {});
    Added rect(int x, int y, int w, int h, const Ink& ink = {});
    Added ellipse(int x, int y, int w, int h, const Ink& ink = {});
    // Angles in degrees, counter-clockwise from three o'clock.
    Added arc(int x, int y, int w, int h, int startDegrees, int spanDegrees, const Ink& ink = {});
    // Text with its top-left corner at x, y, in the colour of the ink; what
    // the font leaves unset (family, size) follows the canvas's font.
    Added text(int x, int y, const QString& text, const QFont& font = {}, const Ink& ink = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { Line, Arrow, DoubleArrow, Polyline, Polygon, Rect, Ellipse, Arc, Text };
    struct Primitive {
        Kind kind;
        QList<QPoint> points;  // twips: ends, corners, or a box's corner and size
        Ink ink;
        int startDegrees = 0;
        int spanDegrees = 0;
        QString text = {};
        QFont font = {};
        SketchItem* item = nullptr;  // set when named
    };

    Added add(Primitive primitive);

    std::vector<Primitive> primitives_;
};
