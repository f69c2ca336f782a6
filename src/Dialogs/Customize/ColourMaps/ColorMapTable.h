#pragma once

#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Colors/ColorGradientModel.h"

using ColorMapManager = SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames>;

// The program's named colour maps, element "ColorGradientTable", with
// "Tonaspect Video" as the fall-back entry. The colour-map pages edit copies
// of it and assign them back when they apply.
//
// Threads: main thread only.
class ColorMapTable : public ColorMapManager {
public:
    ColorMapTable();

    // The process-wide list.
    static ColorMapTable& instance();
};
