#pragma once

#include "Rhi/Overlay/OverlayAtlases.h"

// The views' label atlas and handle atlas as the graph window draws them: the window's label
// kinds are the atlas's entry kinds, its two spacing values the space advance and the
// marker gap, and its handle atlas the views' one, painted for the display's handle size.
//
// Threads: render thread, inside the synchronisation, as the atlases themselves; installed on the
// main thread.
class ViewOverlayAtlases : public OverlayAtlases {
public:
    QImage rebuildLabelAtlas() override;
    QImage labelAtlasImage() override;
    QRect labelEntryRect(int kind, int index) override;
    int labelGapBefore() override;
    int labelGapAfter() override;
    QRect takeLabelDirtyRect() override;
    void resetLabelDynamicEntries() override;
    QImage repaintHandleAtlas(double scale) override;

    // Installs the one instance. The staff font that the label atlas draws its note slots with is
    // registered here, on the main thread: the font database must not be changed from the render
    // thread, where the atlas is first rebuilt.
    static void install();
};
