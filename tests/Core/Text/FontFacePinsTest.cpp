#include "Core/Text/FontFacePins.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtGui/private/qfontengine_p.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

// The scene graph's glyph caches do this on the render thread: resize a copy of a main-thread
// font, and drop it there after the main thread let go of the font. The test main pins the faces
// at start, as the program does; without the pin the last line reads a freed FreeType face.
TEST(FontFacePins, AFaceReleasedLastOnAnotherThreadStaysUsableOnTheMainThread)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setItalic(true);
    font.setPixelSize(21);
    auto mainFont = std::make_unique<QRawFont>(QRawFont::fromFont(font));
    ASSERT_TRUE(mainFont->isValid());

    std::optional<QRawFont> renderCopy;
    std::thread([&] {
        renderCopy.emplace(*mainFont);
        renderCopy->setPixelSize(32);
    }).join();
    ASSERT_TRUE(renderCopy->isValid());

    mainFont.reset();
    QFontCache::instance()->clear();
    std::thread([&] { renderCopy.reset(); }).join();

    font.setPixelSize(17);
    EXPECT_GT(QFontMetricsF(font).horizontalAdvance(QStringLiteral("formant")), 0.0);
}
