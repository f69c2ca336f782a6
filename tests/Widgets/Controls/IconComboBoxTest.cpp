/*
 * Checks the size, the drawing and the cached field colour of a combo box that shows an icon. The
 * drawing is judged by counting pixels in grabbed images, with the icon in green and the text in
 * magenta so that the two cannot be confused. The windows must be exposed before they are grabbed.
 */
#include "Widgets/Controls/IconComboBox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QIcon squareIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

int countColour(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}

} // namespace

TEST(IconComboBox, HeightLeavesRoomAroundTheIcon)
{
    IconComboBox combo;
    combo.setIconSize(QSize(16, 16));
    // 28 is the 16 pixel icon plus 6 pixels above and below it.
    EXPECT_GE(combo.sizeHint().height(), 28);
    EXPECT_GE(combo.minimumSizeHint().height(), 28);
}

TEST(IconComboBox, DrawsIconAndTextOnlyWhereThereIsRoom)
{
    QWidget window;
    auto* wide = new IconComboBox(&window);
    auto* narrow = new IconComboBox(&window);
    for (IconComboBox* combo : { wide, narrow }) {
        combo->setIconSize(QSize(16, 16));
        combo->addItem(squareIcon(QColor(0, 200, 0)), "Behind the spectrogram");
        QPalette palette = combo->palette();
        palette.setColor(QPalette::ButtonText, QColor(250, 0, 250));
        combo->setPalette(palette);
    }
    wide->setGeometry(0, 0, 220, 30);
    // The sum is 62 pixels. The icon covers x 8 to 23, and what the control keeps for itself on
    // the right leaves too little for text.
    narrow->setGeometry(0, 40, 8 + 16 + 8 + 22 + 8, 30);
    window.resize(240, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage wideImage = wide->grab().toImage();
    const QImage narrowImage = narrow->grab().toImage();
    // The icon is 16 pixels wide from x 8 and starts at y (30 - 16) / 2 = 7, so (16, 15) lies in
    // its middle.
    EXPECT_EQ(wideImage.pixelColor(16, 15), QColor(0, 200, 0)) << "the icon from x 8, centred vertically";
    EXPECT_EQ(narrowImage.pixelColor(16, 15), QColor(0, 200, 0));
    // Smoothed letter edges blend with the background, so this accepts a range of magenta where
    // countColour() wants an exact match.
    const auto textInk = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 150 && c.blue() > 150 && c.green() < 100 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(textInk(wideImage), 10);
    EXPECT_EQ(textInk(narrowImage), 0) << "less than 9 pixels for the text: none drawn";
    // The full icon has 16 * 16 = 256 pixels; asking for more than 200 leaves some slack.
    EXPECT_GT(countColour(wideImage, QColor(0, 200, 0)), 200);
}

TEST(IconComboBox, PaletteChangeSamplesTheFieldColourAgain)
{
    IconComboBox combo;
    combo.resize(120, 30);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.grab();
    EXPECT_TRUE(combo.isFieldColorValid());
    QPalette dark = combo.palette();
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    combo.setPalette(dark);
    // Checked before the event loop runs again, so no repaint can have sampled the colour in
    // between. The next grab paints the combo and makes it valid once more.
    EXPECT_FALSE(combo.isFieldColorValid());
    combo.grab();
    EXPECT_TRUE(combo.isFieldColorValid());
}
