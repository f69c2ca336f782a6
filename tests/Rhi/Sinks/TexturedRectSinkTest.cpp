/*
 * Checks the bookkeeping of the textured rectangle sink on the Null backend, where resources are
 * created but no pixels are drawn. Most tests start from an initialised sink in a 64 x 32 view and
 * pass one update batch to its texture calls. A texture has to come first: images, partial updates
 * and rectangles are then checked against its size. The remaining tests cover the choice of
 * fragment shader and an initialisation that fails.
 */
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Support/NullRhi.h"

#include <gtest/gtest.h>

namespace {
// The member order matters: the context is taken from the device, so the device comes first.
// Destruction runs backwards, so the sink goes before the device it was built on.
struct Built {
    RhiTest::NullRhi null;
    TexturedRectSinkRhi sink { true, 0 };
    RhiRenderContext ctx = null.context();
    Built()
    {
        EXPECT_TRUE(sink.initializeAndUpload(ctx));
        sink.onResize(64, 32, 1.0);
    }
    ~Built() { ctx.resourceUpdates->release(); }
};
}

TEST(TexturedRectSink, SameSizeTextureIsKept)
{
    Built b;
    QImage image(16, 8, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    EXPECT_TRUE(b.sink.createTexture(image, b.ctx, false, false));
    // Same size and not forced, so the existing texture stays and the call reports false.
    EXPECT_FALSE(b.sink.createTexture(image, b.ctx, false, false));
    EXPECT_TRUE(b.sink.createTexture(image, b.ctx, true, false)) << "forced";
    EXPECT_EQ(b.sink.textureWidth(), 16);
}

TEST(TexturedRectSink, ImagesAndUpdatesMustFitTheTexture)
{
    Built b;
    QImage image(16, 8, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    ASSERT_TRUE(b.sink.createTexture(image, b.ctx, false, false));
    // Uploading empties the pending slot, so the next check shows only what setImage() did.
    b.sink.uploadPendingImage(b.ctx.resourceUpdates);
    EXPECT_FALSE(b.sink.hasPendingImage());
    b.sink.setImage(QImage(17, 8, QImage::Format_RGBA8888));
    EXPECT_FALSE(b.sink.hasPendingImage()) << "one pixel wider than the texture";

    const QByteArray bytes(16 * 8 * 4, '\0');
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // Corners given as points are inclusive: 0 to 15 by 0 to 7 is the full 16 x 8 texture. Shifted
    // by one, the right edge is column 16, which does not exist.
    EXPECT_TRUE(b.sink.updateTexture(data, QRect(QPoint(0, 0), QPoint(15, 7)), b.ctx.resourceUpdates));
    EXPECT_FALSE(b.sink.updateTexture(data, QRect(QPoint(1, 0), QPoint(16, 7)), b.ctx.resourceUpdates))
        << "right edge equal to the width";
    // The image is 4 x 4 and the target 4 x 3; sizes that differ are refused.
    EXPECT_FALSE(b.sink.updateTexture(QImage(4, 4, QImage::Format_RGBA8888), QRect(0, 0, 4, 3),
        b.ctx.resourceUpdates));
}

TEST(TexturedRectSink, RectanglesWithoutTextureAreDropped)
{
    Built b;
    b.sink.addTexturedRect(QRect(0, 0, 4, 4));
    EXPECT_FALSE(b.sink.hasContent());
    QImage image(64, 32, QImage::Format_RGBA8888);
    ASSERT_TRUE(b.sink.createTexture(image, b.ctx, false, false));
    b.sink.addTexturedRect(QRect(0, 0, 32, 16));
    ASSERT_TRUE(b.sink.hasContent());
    // The 32 x 16 rectangle is half the view, so its right edge is at 0. It also serves as the
    // source, half of the 64 x 32 texture each way.
    const TexturedRectRecord& r = b.sink.records().front();
    EXPECT_FLOAT_EQ(r.dst[0], -1.0f);
    EXPECT_FLOAT_EQ(r.dst[2], 0.0f);
    EXPECT_FLOAT_EQ(r.src[2], 0.5f);
    EXPECT_FLOAT_EQ(r.src[3], 0.5f);
}

TEST(TexturedRectSink, FragmentShaderFollowsBlendModeAndVariant)
{
    struct Case {
        bool variant;
        unsigned blend;
        int shader;
    };
    // Blend mode 1 has a shader of its own in both variants, while 0 and 2 share one.
    for (const Case& c : { Case { true, 1, 46 }, Case { true, 0, 3 }, Case { true, 2, 3 }, Case { false, 1, 20 },
             Case { false, 2, 15 }, Case { false, 0, 15 } })
        EXPECT_EQ(TexturedRectSinkRhi(c.variant, c.blend).fragmentShaderIndex(), c.shader)
            << c.variant << " " << c.blend;
}

TEST(TexturedRectSink, FailedUniformBufferFailsInitialisation)
{
    RhiTest::NullRhi null;
    TexturedRectSinkRhi sink(true, 0);
    RhiResources::failNextBufferCreations(1);
    EXPECT_FALSE(sink.initialize(null.rhi(), null.target()));
}
