/*
 * Checks that unsharedFont gives a font that equals its argument but shares no data with it. The
 * first test compares the attributes of several fonts with those of their copies. The second draws
 * with a copy on another thread and expects the same text width there as on the main thread,
 * before and after.
 */
#include "Core/Text/UnsharedFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A size in pixels leaves pointSizeF at -1, and a size in points leaves pixelSize at -1, so this
// helper and the next cover both ways to size a font.
QFont pixelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont pointFont()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(10.5);
    font.setItalic(true);
    return font;
}

} // namespace

TEST(UnsharedFont, IsAnEqualFontWithAPrivateOfItsOwn)
{
    // The default font and an image painter's font share the application font's private.
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (const QFont& font : { QFont(), painter.font(), pixelFont(), pointFont() }) {
        const QFont copy = unsharedFont(font);
        EXPECT_EQ(copy, font) << font.toString().toStdString();
        // Equality does not tell whether two fonts share their data; isCopyOf does.
        EXPECT_FALSE(copy.isCopyOf(font)) << font.toString().toStdString();
        EXPECT_EQ(copy.pixelSize(), font.pixelSize());
        EXPECT_DOUBLE_EQ(copy.pointSizeF(), font.pointSizeF());
        EXPECT_EQ(copy.bold(), font.bold());
        EXPECT_EQ(copy.italic(), font.italic());
        EXPECT_EQ(copy.family(), font.family());
    }
}

TEST(UnsharedFont, AThreadDrawingACopyMeasuresLikeTheMainThread)
{
    const QFont font = pixelFont();
    const int mainWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("H16 1000 Hz"));
    int threadWidth = 0;
    std::thread painter([&] {
        // The copy is made on the thread that uses it. The lambda holds font by reference, which
        // the join below keeps valid.
        const QFont copy = unsharedFont(font);
        QImage image(64, 32, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(copy);
        p.drawText(QPoint(2, 20), QStringLiteral("H16"));
        threadWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("H16 1000 Hz"));
    });
    painter.join();
    EXPECT_EQ(threadWidth, mainWidth);
    // The original's private never got the thread's engine.
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("H16 1000 Hz")), mainWidth);
}
