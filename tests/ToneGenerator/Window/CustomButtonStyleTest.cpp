/*
 * Draws a disabled button with and without CustomButtonStyle and counts pixels by colour to see
 * which palette group supplied the text colour.
 */
#include "ToneGenerator/Window/CustomButtonStyle.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The tolerance of 40 per channel also counts slightly blended pixels at the edges of letters.
int countNear(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// A disabled button drawn through the style keeps the normal text colour.
TEST(CustomButtonStyleTest, DisabledTextKeepsTheNormalButtonTextColour)
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    // Normal text is red and disabled text blue, so the colour found in the image names the group
    // that was used.
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::blue);
    QApplication::setPalette(palette);

    const auto grab = [](bool styled) {
        QPushButton button(QStringLiteral("Generate WWWW"));
        CustomButtonStyle style;
        if (styled)
            button.setStyle(&style);
        button.setEnabled(false);
        button.resize(160, 40);
        return button.grab().toImage();
    };
    const QImage plain = grab(false);
    const QImage styled = grab(true);
    // The palette is shared by the whole application, so it is restored before the checks.
    QApplication::setPalette(saved);

    // The plain button is the control: it proves that disabled text normally comes out blue, so
    // red in the other image is due to the style.
    EXPECT_EQ(countNear(plain, Qt::red), 0);
    EXPECT_GT(countNear(plain, Qt::blue), 10);
    EXPECT_GT(countNear(styled, Qt::red), 10);
    EXPECT_EQ(countNear(styled, Qt::blue), 0);
}

} // namespace
