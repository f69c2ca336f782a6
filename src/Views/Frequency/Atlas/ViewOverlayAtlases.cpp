/*
 * Passes the graph window's atlas calls on to the shared label and handle atlases and keeps no
 * data of its own. The atlases are returned as plain QImage values, so a caller gets the image
 * without the entry layout and asks for rectangles separately.
 */
#include "Views/Frequency/Atlas/ViewOverlayAtlases.h"

#include "Core/Ui/CDPI.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/Atlas/LabelAtlas.h"

void ViewOverlayAtlases::install()
{
    static ViewOverlayAtlases atlases;
    LabelAtlas::makeStaffFont(1);
    OverlayAtlases::install(&atlases);
}

QImage ViewOverlayAtlases::rebuildLabelAtlas()
{
    LabelAtlas& atlas = LabelAtlas::instance();
    atlas.rebuild(1.0);
    return atlas;
}

QImage ViewOverlayAtlases::labelAtlasImage()
{
    return LabelAtlas::instance();
}

QRect ViewOverlayAtlases::labelEntryRect(int kind, int index)
{
    // The range test comes before the cast, so an int outside HarmonicLabel to ChannelLabel gives
    // a null rectangle and never becomes an EntryKind.
    if (kind < LabelAtlas::HarmonicLabel || kind > LabelAtlas::ChannelLabel)
        return QRect();
    return LabelAtlas::instance().entryRect(LabelAtlas::EntryKind(kind), index);
}

int ViewOverlayAtlases::labelGapBefore()
{
    return LabelAtlas::instance().spaceAdvance();
}

int ViewOverlayAtlases::labelGapAfter()
{
    return LabelAtlas::instance().markerGap();
}

QRect ViewOverlayAtlases::takeLabelDirtyRect()
{
    return LabelAtlas::instance().takeDirtyRect();
}

void ViewOverlayAtlases::resetLabelDynamicEntries()
{
    LabelAtlas::instance().invalidateNoteSlots();
}

QImage ViewOverlayAtlases::repaintHandleAtlas(double scale)
{
    HandleAtlas& atlas = HandleAtlas::instance();
    atlas.paint(HandleAtlas::handleSizeFor(CDPI::uiScaleFactor), scale);
    return atlas;
}
