/*
 * Fills the renderer's list up to its limit of viewport switches without a window or a device,
 * then checks which entries a further switch leaves in it.
 */
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Viewport/RhiSetViewport.h"

#include <gtest/gtest.h>

namespace {
class Marker : public RhiDrawable {
public:
    bool hasContent() const override { return true; }
    void upload(QRhiResourceUpdateBatch*) override {}
    void render(QRhiCommandBuffer*) override {}
};
}

TEST(RendererList, EightyFirstSwitchIsDroppedWithTheDrawablesAfterIt)
{
    RhiRenderer renderer(nullptr);
    Marker before;
    Marker after;
    for (int i = 0; i < RhiRenderer::kMaxViewportChanges; ++i)
        renderer.enqueueViewportChange(QRectF(i, 0, 10, 10));
    EXPECT_TRUE(renderer.appendDrawable(&before));
    renderer.enqueueViewportChange(QRectF(0, 0, 5, 5));
    EXPECT_FALSE(renderer.appendDrawable(&after));
    const auto& list = renderer.drawList();
    ASSERT_EQ(list.size(), size_t(RhiRenderer::kMaxViewportChanges + 1));
    EXPECT_EQ(list.back(), &before);
    // Entry 79 is the 80th switch, made with x = 79; the accepted drawable follows as entry 80.
    EXPECT_EQ(static_cast<RhiSetViewport*>(list[79])->viewport(), QRectF(79, 0, 10, 10));
}
