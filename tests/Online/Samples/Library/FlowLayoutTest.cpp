/*
 * Checks where FlowLayout places its items and which sizes it reports, with exact pixel values.
 * The fixture gives a widget a style with fixed spacings and buttons of fixed size, so no number
 * depends on platform or font. placeAt() lays the buttons out at a given width and returns their
 * top left corners, which the tests compare with heightForWidth() for the same width. The widget
 * is never shown.
 */
#include "Online/Samples/Library/FlowLayout.h"

#include <QProxyStyle>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixed layout spacings, whatever the platform's style says.
class SpacingStyle : public QProxyStyle {
public:
    SpacingStyle(int horizontal, int vertical)
        : m_horizontal(horizontal)
        , m_vertical(vertical)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing)
            return m_horizontal;
        if (metric == PM_LayoutVerticalSpacing)
            return m_vertical;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // With -1 for every pair of controls, the two metrics above remain the only source of a
    // distance.
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation, const QStyleOption*, const QWidget*) const override
    {
        return -1;
    }

private:
    int m_horizontal, m_vertical;
};

class FlowLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The style is set before the layout exists. setStyle() does not take ownership, which is
        // why style is declared before bar and so outlives it.
        bar.setStyle(&style);
        layout = new FlowLayout(&bar, 2);
        // Removes the default margins, so coordinates start at 0.
        layout->setContentsMargins(0, 0, 0, 0);
    }
    QPushButton* addButton(int width, int height = 20)
    {
        auto* button = new QPushButton(&bar);
        button->setFixedSize(width, height);
        layout->addWidget(button);
        return button;
    }
    // Applies the geometry directly, without a window or an event loop.
    QList<QPoint> placeAt(int width)
    {
        layout->setGeometry(QRect(0, 0, width, 200));
        QList<QPoint> places;
        for (int i = 0; i < layout->count(); ++i)
            places.append(layout->itemAt(i)->geometry().topLeft());
        return places;
    }

    SpacingStyle style { 6, 4 };
    QWidget bar;
    FlowLayout* layout = nullptr;
};

TEST_F(FlowLayoutTest, EmptyLayoutNeedsNothing)
{
    EXPECT_TRUE(layout->hasHeightForWidth());
    EXPECT_EQ(layout->heightForWidth(300), 0);
    // An invalid size, as QSize() gives it, not 0 by 0.
    EXPECT_EQ(layout->minimumSize(), QSize(-1, -1));
    EXPECT_EQ(layout->sizeHint(), QSize(-1, -1));
    EXPECT_EQ(layout->expandingDirections(), Qt::Orientations());
    EXPECT_EQ(layout->itemAt(0), nullptr);
    EXPECT_EQ(layout->takeAt(0), nullptr);
}

TEST_F(FlowLayoutTest, WrapsWhenTheNextItemNoLongerFits)
{
    for (int i = 0; i < 3; ++i)
        addButton(60);
    // Gap = factor 2 × spacing 6.
    EXPECT_EQ(placeAt(204), QList<QPoint>({ { 0, 0 }, { 72, 0 }, { 144, 0 } }));
    // Three buttons and two gaps need 3 × 60 + 2 × 12 = 204, so one pixel less moves the third
    // down.
    EXPECT_EQ(layout->heightForWidth(204), 20);
    EXPECT_EQ(placeAt(203), QList<QPoint>({ { 0, 0 }, { 72, 0 }, { 0, 24 } }));
    // The factor applies only across: lines are 4 apart, giving 20 + 4 + 20 = 44.
    EXPECT_EQ(layout->heightForWidth(203), 44);
    EXPECT_EQ(placeAt(60), QList<QPoint>({ { 0, 0 }, { 0, 24 }, { 0, 48 } }));
    EXPECT_EQ(layout->heightForWidth(60), 68);
    EXPECT_EQ(layout->minimumSize(), QSize(60, 20));
}

TEST_F(FlowLayoutTest, MarginsAndLineHeightsCount)
{
    layout->setContentsMargins(3, 5, 7, 11);
    addButton(60, 30);
    addButton(60, 20);
    addButton(60, 10);
    // Right limit 200 - 7: the third button (at 3 + 144) fits only at 200.
    EXPECT_EQ(placeAt(200), QList<QPoint>({ { 3, 5 }, { 75, 5 }, { 3, 39 } }));
    // The tallest button, 30, sets the first line's height, so the second line starts at 5 + 30 +
    // 4 = 39.
    EXPECT_EQ(layout->heightForWidth(200), 5 + 30 + 4 + 10 + 11);
    // Widest and tallest button plus the margins on both sides, 3 + 7 and 5 + 11.
    EXPECT_EQ(layout->minimumSize(), QSize(60 + 10, 30 + 16));
}

TEST_F(FlowLayoutTest, HiddenItemsTakeNoSpaceAndCauseNoGap)
{
    addButton(60);
    // Only an explicit hide() counts; as the bar is never shown, the other buttons are not visible
    // either.
    addButton(60)->hide();
    addButton(60);
    // 60 + 12 + 60 is exactly 132, so even one extra gap would force a second line.
    const QList<QPoint> places = placeAt(132);
    EXPECT_EQ(places[0], QPoint(0, 0));
    EXPECT_EQ(places[2], QPoint(72, 0));
    EXPECT_EQ(layout->heightForWidth(132), 20);
}

TEST_F(FlowLayoutTest, ItemWiderThanTheLayoutStaysWholeAtTheStartOfALine)
{
    addButton(300);
    addButton(40);
    // No empty line is put before the wide button, and the next one wraps.
    EXPECT_EQ(placeAt(100), QList<QPoint>({ { 0, 0 }, { 0, 24 } }));
    EXPECT_EQ(layout->itemAt(0)->geometry().width(), 300);
}

TEST_F(FlowLayoutTest, TakeAtHandsTheItemOver)
{
    QPushButton* first = addButton(60);
    addButton(60);
    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->itemAt(layout->count()), nullptr);
    // The caller now owns the item. Deleting it leaves the button alone, which still belongs to
    // bar.
    std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->widget(), first);
    EXPECT_EQ(layout->count(), 1);
}

} // namespace
