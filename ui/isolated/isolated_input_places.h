#pragma once
// Where each input box of the isolated-footing screens stands, by the input
// table's field: the screens build their boxes from these places and the
// accessibility layer names the same boxes.
#include <QList>

#include "ui/isolated/isolated_screen_parts.h"

// Form11, the axial load.
const QList<IsolatedInputRow>& axial_input_places();
inline constexpr IsolatedCheckPlace kAxialCircularPlace{120, 1350, 2415, 255};

// Form12 and Form13, the load and moment.
const QList<IsolatedInputRow>& moment_input_places();
inline constexpr IsolatedCheckPlace kMomentCircularPlace{240, 1430, 2160, 220};
