#pragma once

// A size in pixels, stored as the attributes "cx" and "cy" of an element that
// its owner names. No range is enforced.

#include "Core/Xml/XmlElement.h"

#include <cstdint>

struct SizeCxCy {
    int64_t cx = 0;
    int64_t cy = 0;
};

// Each attribute present is read as strtol reads it in base 10 (a text
// without digits gives 0); an absent one leaves its field.
void readSizeCxCy(SizeCxCy& size, const XmlElement& element);
void writeSizeCxCy(const SizeCxCy& size, XmlElement& element);
