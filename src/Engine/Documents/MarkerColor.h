#pragma once

#include <cstdint>

// A marker's packed colour: bits 0-23 RGB (red in bits 16-23), bits 24-31 a kind; the whole values
// FFFFFFFC and FFFFFFFD stand for two fixed colours. Gives the kind; point says that the marker's
// range is empty.
int decodeMarkerColor(uint32_t color, uint32_t& rgb, bool point);
