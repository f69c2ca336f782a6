/*
 * Checks the sidebar that lists the option pages: the colours derived from the window colour, the
 * row and list sizes, the icon cache and the painted result. The colour and size tests compare
 * computed values, while the last test shows a list and reads pixels from a grab of its viewport.
 * The icon cache is a singleton, so its load counter is compared with a value taken at the start
 * of the test.
 */
#include "Dialogs/Options/Selector/IconCache.h"
#include "Dialogs/Options/Selector/OptionsSelectorDelegate.h"
#include "Dialogs/Options/Selector/OptionsSelectorWnd.h"

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds entries titled "Page 0", "Page 1" and so on. Both icon fields get the same path, and an
// empty path is used where icons do not matter.
std::vector<OptionsSelectorItem> items(int count, const QString& icon = {})
{
    std::vector<OptionsSelectorItem> result;
    for (int i = 0; i < count; ++i)
        result.push_back({ icon, icon, QStringLiteral("Page %1").arg(i) });
    return result;
}

TEST(OptionsSelector, ColourSchemes)
{
    // The light window (236) gets a fixed dark blue scheme, while the dark ones keep their own
    // colour as background. From there hover adds 10 to each channel, selected adds 23, the upper
    // edge adds 9 and the lower edge subtracts 9. With 30 this gives 40, 53, 39 and 21. In the
    // last case the green channel, 5 - 9, is held at 0.
    const struct {
        QColor window;
        QColor background, hover, selected, upper, lower;
    } cases[] = {
        { QColor(236, 236, 236), QColor(40, 46, 59), QColor(50, 56, 69), QColor(63, 68, 80),
            QColor(50, 55, 67), QColor(31, 37, 48) },
        { QColor(30, 30, 30), QColor(30, 30, 30), QColor(40, 40, 40), QColor(53, 53, 53), QColor(39, 39, 39),
            QColor(21, 21, 21) },
        { QColor(120, 5, 100), QColor(120, 5, 100), QColor(130, 15, 110), QColor(143, 28, 123),
            QColor(129, 14, 109), QColor(111, 0, 91) },
    };
    for (const auto& c : cases) {
        const auto colors = OptionsSelectorDelegate::colorsFor(c.window);
        EXPECT_EQ(colors.background, c.background) << c.window.name().toStdString();
        EXPECT_EQ(colors.hover, c.hover) << c.window.name().toStdString();
        EXPECT_EQ(colors.selected, c.selected) << c.window.name().toStdString();
        EXPECT_EQ(colors.upperEdge, c.upper) << c.window.name().toStdString();
        EXPECT_EQ(colors.lowerEdge, c.lower) << c.window.name().toStdString();
    }
    // A dark window channel near the top is limited to 255.
    EXPECT_EQ(OptionsSelectorDelegate::colorsFor(QColor(10, 20, 240)).selected, QColor(33, 43, 255));
}

TEST(OptionsSelector, TwelveRowsSetTheMinimumHeight)
{
    OptionsSelectorWnd list;
    list.setItems(items(12));
    const QMargins m = list.contentsMargins();
    // 446 is twelve rows of 37 pixels, 444, plus 2. The margins are added because minimumHeight
    // covers the whole widget.
    EXPECT_EQ(list.minimumHeight(), m.top() + 446 + m.bottom());
    EXPECT_EQ(list.count(), 12);
    EXPECT_EQ(list.width(), list.delegate()->preferredWidth(&list));
    EXPECT_GT(list.width(), 60);
    // A delegate without items falls back to the lower limit of 60, so the wider list above owes
    // its width to its entries.
    OptionsSelectorDelegate empty;
    EXPECT_EQ(empty.preferredWidth(&list), 60);
}

TEST(OptionsSelector, AnIconIsScaledOncePerSize)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("icon.png").string());
    QImage image(44, 44, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    IconCache& cache = IconCache::getInstance();
    // Other users of the shared cache may have loaded icons already, so only the difference
    // counts.
    const int before = cache.loads();
    const QPixmap& first = cache.getPixmap(path, QSize(22, 22));
    const QPixmap& second = cache.getPixmap(path, QSize(22, 22));
    // Equal addresses show that the second request returned the cached entry and not an equal
    // copy.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), QSize(22, 22));
    EXPECT_EQ(cache.loads(), before + 1);
    // The size is part of the key: the same file at 11 pixels is a new load.
    cache.getPixmap(path, QSize(11, 11));
    EXPECT_EQ(cache.loads(), before + 2);
}

// The sidebar stays dark on a light palette; the selected row is painted in
// its own shade with a white title, and rows have their edge lines.
TEST(OptionsSelector, PaintsTheDarkSidebar)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("blue.png").string());
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    ASSERT_TRUE(image.save(path));
    OptionsSelectorWnd list;
    QPalette light = list.palette();
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    list.setPalette(light);
    list.setItems(items(3, path));
    list.setCurrentRow(1);
    list.resize(list.width(), 200);
    list.show();
    // The grab needs a window that is really on screen, so the test stops here if it never
    // appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage grab = list.viewport()->grab().toImage();
    const QRect row0 = list.visualItemRect(list.item(0));
    const QRect row1 = list.visualItemRect(list.item(1));
    EXPECT_EQ(row0.height(), 37);
    // Two pixels from the right edge lies clear of the icon and title, so the plain row shade is
    // read. The first and last pixel lines of the row carry the edge colours.
    EXPECT_EQ(QColor(grab.pixel(row0.right() - 2, row0.center().y())), QColor(40, 46, 59));
    EXPECT_EQ(QColor(grab.pixel(row1.right() - 2, row1.center().y())), QColor(63, 68, 80));
    EXPECT_EQ(QColor(grab.pixel(row0.right() - 2, row0.top())), QColor(50, 55, 67));
    EXPECT_EQ(QColor(grab.pixel(row0.right() - 2, row0.bottom())), QColor(31, 37, 48));
    // This point falls inside the 22 pixel icon, which is solid blue.
    EXPECT_EQ(QColor(grab.pixel(23, row0.top() + 20)), QColor(0, 0, 255));
    // Some title pixels of the selected row are white.
    bool white = false;
    // Starts to the right of the icon and leaves out the edge lines. One pure white pixel is
    // enough, since smoothed glyph borders blend with the background.
    for (int x = 45; x < row1.right() && !white; ++x)
        for (int y = row1.top() + 2; y < row1.bottom() - 1 && !white; ++y)
            white = QColor(grab.pixel(x, y)) == QColor(Qt::white);
    EXPECT_TRUE(white);
}

} // namespace
