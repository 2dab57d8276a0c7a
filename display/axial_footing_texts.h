#pragma once
// The texts of the isolated footing under an axial load (Form11): the
// isolated footing's texts with the cantilever on both sides of the column.
#include "core/axial_footing.h"
#include "display/isolated_footing_texts.h"

namespace footing {

IsolatedFootingTexts axial_footing_texts(const AxialFootingResult& r);

}  // namespace footing
