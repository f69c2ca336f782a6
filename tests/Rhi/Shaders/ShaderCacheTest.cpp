/*
 * Checks that shaders are loaded once and then served from the cache, that a missing one sets the
 * failure flag, and that format numbers outside the known range get a fallback name.
 */
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Shaders/ShaderBank.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Shaders/SystemInfo.h"

#include <gtest/gtest.h>

TEST(ShaderCache, EveryShaderOfTheSinksLoadsOnceAndStaysCached)
{
    const int used[] = { 0, 2, 3, 5, 7, 9, 10, 15, 16, 18, 20, 27, 29, 30, 31, 33, 36, 39, 40, 43, 44, 45, 46, 47 };
    for (int index : used)
        EXPECT_TRUE(shaderFromCache(index).isValid()) << index;
    // Read after the loop has filled the slots, so a further load of 45 would show as a higher
    // count.
    const int loads = ShaderCache::loadCount();
    EXPECT_EQ(shaderFromCache(45), shaderFromCache(45));
    EXPECT_EQ(ShaderCache::loadCount(), loads) << "a valid slot is not deserialised again";
    // Nothing here clears the flag, so this check relies on running before the missing-shader
    // test, which sets it.
    EXPECT_FALSE(RhiGraphicsFailure::isFailed());
}

TEST(ShaderCache, MissingShaderIsInvalidAndSetsTheFailureFlag)
{
    EXPECT_TRUE(ShaderBank::resourcePath(1).isEmpty());
    EXPECT_FALSE(shaderFromCache(1).isValid());
    EXPECT_TRUE(RhiGraphicsFailure::isFailed());
    EXPECT_FALSE(shaderFromCache(49).isValid());
}

TEST(SystemInfo, SwapchainFormatNames)
{
    EXPECT_EQ(swapchainFormatName(0), QStringLiteral("SDR (8-bit UNORM)"));
    EXPECT_EQ(swapchainFormatName(3), QStringLiteral("HDRExtendedDisplayP3Linear (16-bit Float P3)"));
    EXPECT_EQ(swapchainFormatName(4), QStringLiteral("Unknown Format"));
    EXPECT_EQ(swapchainFormatName(-1), QStringLiteral("Unknown Format"));
}
