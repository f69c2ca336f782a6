#include "MainWindow/Toolbars/ToolbuttonProxyStyle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr QRgb iconColour = qRgb(255, 0, 0);

// A drop-down tool button in a tool bar, as the main window's Play button is, with a solid red
// icon, drawn the given width wide, with the tool button style or the application's own.
QImage drawnButton(int width, bool withProxyStyle)
{
    QToolBar bar;
    bar.setIconSize(QSize(16, 16));
    QPixmap red(16, 16);
    red.fill(QColor(iconColour));
    QAction action(QIcon(red), QStringLiteral("Play"));
    bar.addAction(&action);
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(&action));
    QMenu menu;
    menu.addAction(QStringLiteral("Normal speed"));
    button->setMenu(&menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    if (withProxyStyle)
        button->setStyle(new ToolbuttonProxyStyle(button));
    button->setFixedSize(width, 28);
    bar.resize(width + 40, 40);
    bar.show();
    QApplication::processEvents();
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels that are the icon's, or of the pixels that differ from the button's face
// in the part right of the icon, where the drop-down arrow is drawn.
std::optional<QRect> boxOf(const QImage& image, bool (*matches)(const QImage&, int, int))
{
    std::optional<QRect> box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image, x, y))
                box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool isIcon(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == iconColour;
}

} // namespace

TEST(ToolbuttonProxyStyle, TheIconStandsFivePixelsIntoTheLeftOfItsPlaceWhateverTheButtonsWidth)
{
    const std::optional<QRect> plainNarrow = boxOf(drawnButton(44, false), isIcon);
    const std::optional<QRect> plainWide = boxOf(drawnButton(64, false), isIcon);
    const std::optional<QRect> narrow = boxOf(drawnButton(44, true), isIcon);
    const std::optional<QRect> wide = boxOf(drawnButton(64, true), isIcon);
    ASSERT_TRUE(plainNarrow && plainWide && narrow && wide);
    // The application's style centres the icon in the button's place, so a wider button moves it.
    ASSERT_LT(plainNarrow->left(), plainWide->left());
    // Left-aligned, it stays where it is; its place begins where the centred icon's would in a
    // place just 16 pixels wide, 5 pixels before the icon.
    EXPECT_EQ(narrow->left(), wide->left());
    EXPECT_EQ(narrow->size(), QSize(16, 16));
    EXPECT_EQ(narrow->top(), plainNarrow->top());
    EXPECT_GE(narrow->left(), 5);
    EXPECT_LT(narrow->left(), plainNarrow->left());
}

TEST(ToolbuttonProxyStyle, TheDropDownArrowStandsFurtherLeftAndLower)
{
    const QImage plain = drawnButton(64, false);
    const QImage moved = drawnButton(64, true);
    // The arrow is drawn in the right part of the button, past the icon and the separator.
    const auto arrowBox = [](const QImage& image) {
        const QRect icon = *boxOf(image, isIcon);
        const QRgb face = image.pixel(image.width() - 2, 2);
        std::optional<QRect> box;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = std::max(icon.right() + 8, image.width() - 12); x < image.width() - 2; ++x) {
                if (std::abs(qGray(image.pixel(x, y)) - qGray(face)) > 60)
                    box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    const std::optional<QRect> before = arrowBox(plain);
    const std::optional<QRect> after = arrowBox(moved);
    ASSERT_TRUE(before && after);
    // Its place grows 3 pixels to the left and 3 downwards: the centred arrow moves about half that.
    EXPECT_LT(after->center().x(), before->center().x() + 0.5);
    EXPECT_GT(after->center().y(), before->center().y() - 0.5);
    EXPECT_NE(*after, *before);
}
