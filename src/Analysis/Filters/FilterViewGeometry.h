#pragma once

#include "Analysis/Display/ButtonPositions.h"

class FilterDrawContext;
class LinLogConverter;

// What a frequency view hands to the band drawing and hit test. The axis and the context are the
// view's, not owned; the context is set only while the view paints its bands.
struct FilterViewGeometry {
    const LinLogConverter* axis = nullptr;
    int width = 0;
    int height = 0;
    // 0: frequency along x (bands are vertical stripes); 1: frequency along y, higher at the top.
    int orientation = 0;
    FilterDrawContext* context = nullptr;
    ButtonPositions buttons;
};
