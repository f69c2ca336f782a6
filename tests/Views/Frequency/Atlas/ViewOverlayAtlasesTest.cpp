#include "Views/Frequency/Atlas/ViewOverlayAtlases.h"

#include "Views/Frequency/Atlas/LabelAtlas.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The graph window rebuilds the atlases on its render thread. Installed on the main thread, they
// rebuild there without changing the font database (which only the main thread may do).
TEST(ViewOverlayAtlases, InstalledOnTheMainThreadTheyRebuildOnTheRenderThread)
{
    ViewOverlayAtlases::install();
    OverlayAtlases* atlases = OverlayAtlases::instance();
    ASSERT_NE(atlases, nullptr);
    QImage labels;
    QImage handles;
    std::thread render([&] {
        labels = atlases->rebuildLabelAtlas();
        handles = atlases->repaintHandleAtlas(1.0);
    });
    render.join();
    EXPECT_FALSE(labels.isNull());
    EXPECT_FALSE(handles.isNull());

    // The window's label kinds: 0 labels, 1 and 2 the pointer pieces, 3 plain labels.
    const LabelAtlas& atlas = LabelAtlas::instance();
    EXPECT_EQ(atlases->labelEntryRect(0, 4), atlas.entryRect(LabelAtlas::HarmonicLabel, 4));
    EXPECT_EQ(atlases->labelEntryRect(1, 0), atlas.entryRect(LabelAtlas::HorizontalBar));
    EXPECT_EQ(atlases->labelEntryRect(2, 0), atlas.entryRect(LabelAtlas::VerticalBar));
    EXPECT_EQ(atlases->labelEntryRect(3, 2), atlas.entryRect(LabelAtlas::RulerLabel, 2));
    EXPECT_FALSE(atlases->labelEntryRect(3, 2).isNull());
    EXPECT_TRUE(atlases->labelEntryRect(-1, 0).isNull());
    EXPECT_TRUE(atlases->labelEntryRect(9, 0).isNull());
    OverlayAtlases::install(nullptr);
}

} // namespace
