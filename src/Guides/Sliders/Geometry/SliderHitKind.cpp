/*
 * Sorts hit kinds into four pointer classes.
 */
#include "Guides/Sliders/Geometry/SliderHitKind.h"

namespace SliderHitKind {

int cursorClass(int kind)
{
    switch (kind) {
    case Nothing:
    case OutsideExtent:
    case IndexedItem:
        return 3;
    case FrequencyRuler:
        return 2;
    case FrequencyRulerOther:
        return 1;
    // Label to BottomHandle and FrequencyFilter end here, as does an unknown number.
    default:
        return 0;
    }
}

} // namespace SliderHitKind
