#pragma once

#include "Settings/Guides/RulerLabelCache.h"

// The live font table as the ruler labels take their font from it: the entry's face, its size
// times the factor (and the display's scale when the flag is not 0) and its weight.
// Threads: main thread, or the render thread while the main thread waits, as the font table.
class FontTableLabelFonts : public RulerLabelCache::FontSource {
public:
    void makeFont(int entry, QFont& target, int flag, double factor) const override;

    static const FontTableLabelFonts& instance();
};
