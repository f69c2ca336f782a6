#pragma once

#include <QIcon>
#include <QString>

class QPalette;

// The six placements of the video view beside the analysis views ("videoPlacement"), as the
// settings page and the video-placement menu show them.
//
// Threads: main thread only (the icons are pixmaps).
namespace VideoPlacementItems {

constexpr int kCount = 6;

// The translated name; "Right column" for an index above 5.
QString videoPlacementName(int index);
// A 104 x 64 icon drawn at device pixel ratio 2 in the palette's colours; the icon of index 1 for an
// index that is not 0 or 2 to 5.
QIcon videoPlacementIcon(int index, const QPalette& palette);

} // namespace VideoPlacementItems
