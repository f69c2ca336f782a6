#pragma once

#include <cstdint>

class FrequencyFilter;
class FrequencyFilterData;
class LinLogConverter;
struct FilterViewGeometry;

// Drawing of the frequency bands over a view, and the hit test that tells which band and which
// part of it lies under the mouse.
// Threads: main thread, while the views handle input or build their drawing content.
namespace FilterHandles {

enum HitCode : int {
    Nothing = 0,
    UpperEdge = 1,
    LowerEdge = 2,
    UpperGrip = 3,
    LowerGrip = 4,
    WideControl = 5, // offered only with two or more bands
    DeleteControl = 6,
    InclusiveControl = 7,
    ExclusiveControl = 8,
    EnableControl = 9,
    StrengthSlider = 10,
    SoloControl = 11, // offered only with two or more bands
};

// The axis pixel of a frequency rounded half away from zero, counted from the far end on an
// inverted axis.
int roundedAxisPixel(const LinLogConverter& axis, double frequency);

// The band's colour, packed red in the low byte up to alpha.
uint32_t packedColor(const FrequencyFilter& filter);

void drawFrame(
    const FrequencyFilter& filter, const FilterViewGeometry& geometry, bool showSlider, bool hovered);
void drawStrengthSliderBackground(
    const FilterViewGeometry& geometry, int orientation, uint32_t bandColor, double edgePixel);
// Draws every band in list order when the geometry has a drawing context.
void drawFilterFrames(const FrequencyFilterData& data, const FilterViewGeometry& geometry, bool showSlider);
// The hit code at (x, y); filter gets the band for codes other than 0, else nullptr.
int findFilterPx(FrequencyFilterData& data, double x, double y, const FilterViewGeometry& geometry,
    FrequencyFilter*& filter);

} // namespace FilterHandles
