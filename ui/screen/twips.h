#pragma once
// Screen layouts are measured in twips (1/1440 inch); one logical pixel is
// 15 twips, and Qt scales logical pixels on high-DPI screens.
#include <QRect>
#include <QSize>

// Twips to logical pixels, to the nearest pixel.
constexpr int twips(int value) { return (value >= 0 ? value + 7 : value - 7) / 15; }

// A place given as left, top, width, height in twips. The right and bottom
// edges are rounded on their own so that neighbours never overlap or gap.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(left + width) - twips(left),
                 twips(top + height) - twips(top));
}

inline QSize twipsSize(int width, int height) { return QSize(twips(width), twips(height)); }
