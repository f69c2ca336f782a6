/*
 * Tests the helpers for painting at a display scale and the two controls built on them. The first
 * tests check the arithmetic of the offscreen image and the target rectangle with fixed numbers.
 * The next grabs each adjusted control next to its plain counterpart and compares them pixel by
 * pixel, which requires both to be in the same state. The last checks where the button's text
 * rectangle lies and when it is given up.
 */
#include "Widgets/Controls/AdjustedComboBox.h"
#include "Widgets/Controls/AdjustedPainting.h"
#include "Widgets/Controls/AdjustedPushButton2.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(AdjustedPainting, OffscreenImageIsReusedUntilItsSizeOrScaleChanges)
{
    // The function creates the image through this pointer and keeps it there for the next call;
    // the caller owns it and deletes it at the end.
    QPixmap* cache = nullptr;
    QPixmap* first = prepareOffscreenPixmap(cache, 2, 50.5, 20.0);
    ASSERT_EQ(first, cache);
    EXPECT_EQ(first->size(), QSize(101, 40));
    EXPECT_EQ(first->devicePixelRatio(), 2.0);
    first->fill(Qt::red);
    const qint64 key = first->cacheKey();

    QPixmap* again = prepareOffscreenPixmap(cache, 2, 50.5, 20.0);
    // The image was filled with red above, so a transparent pixel here shows that a repeated call
    // clears what was drawn before.
    EXPECT_EQ(again->toImage().pixelColor(0, 0).alpha(), 0) << "cleared to transparent";
    EXPECT_EQ(again->size(), QSize(101, 40));

    QPixmap* larger = prepareOffscreenPixmap(cache, 3, 50.5, 20.0);
    // 50.5 * 3 is 151.5, and the expected 151 shows that a fraction of a pixel is cut off rather
    // than rounded up.
    EXPECT_EQ(larger->size(), QSize(151, 60));
    EXPECT_EQ(larger->devicePixelRatio(), 3.0);
    EXPECT_NE(larger->cacheKey(), key);
    delete cache;
}

TEST(AdjustedPainting, TargetRectangleAtRatioOneUsesTheOtherMargins)
{
    QWidget widget;
    widget.resize(80, 24);
    ASSERT_EQ(widget.devicePixelRatioF(), 1.0);
    // At a ratio of 1 the first margins are ignored and the second are added to the widget's
    // rectangle. A left margin of -1 moves the left edge from 0 to 1 and shrinks the width from 80
    // to 79.
    EXPECT_EQ(adjustedPaintRect(widget, QMarginsF(-0.5, -0.5, 0.5, 0.5), QMarginsF(-1, 0, 0, 0)),
        QRectF(1, 0, 79, 24));
    EXPECT_EQ(adjustedPaintRect(widget, QMarginsF(0, 0.5, 0, -0.5), QMarginsF()), QRectF(0, 0, 80, 24));
}

// At a ratio of 1 both controls paint exactly like their bases.
TEST(AdjustedControls, PaintLikeTheirBasesAtRatioOne)
{
    QWidget window;
    auto* adjustedCombo = new AdjustedComboBox(&window);
    auto* plainCombo = new FontStyleComboBox(&window);
    auto* adjustedButton = new AdjustedPushButton2(&window);
    auto* plainButton = new QPushButton(&window);
    for (QComboBox* combo : { static_cast<QComboBox*>(adjustedCombo), static_cast<QComboBox*>(plainCombo) }) {
        combo->addItem("Default profile");
        combo->resize(160, 26);
    }
    for (QPushButton* button : { static_cast<QPushButton*>(adjustedButton), plainButton }) {
        button->setText("Manage a long profile name");
        button->resize(120, 30);
    }
    // The four controls sit 40 pixels apart and are at most 30 high, so none covers another.
    plainCombo->move(0, 40);
    adjustedButton->move(0, 80);
    plainButton->move(0, 120);
    // No control may show a focus frame the other lacks.
    for (QWidget* w :
        std::initializer_list<QWidget*> { adjustedCombo, plainCombo, adjustedButton, plainButton })
        w->setFocusPolicy(Qt::NoFocus);
    // Other test programs share the display and may take the activation between two grabs.
    QPalette palette = window.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
    }
    window.setPalette(palette);
    window.resize(200, 160);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Nor a hover state from wherever the pointer happens to be.
    for (QWidget* w :
        std::initializer_list<QWidget*> { adjustedCombo, plainCombo, adjustedButton, plainButton })
        w->setAttribute(Qt::WA_UnderMouse, false);
    EXPECT_EQ(adjustedCombo->grab().toImage(), plainCombo->grab().toImage());
    EXPECT_EQ(adjustedButton->grab().toImage(), plainButton->grab().toImage());
}

// The text wraps 7 pixels inside the button, clear of a menu's arrow, only where it fits whole;
// elsewhere the style's own label is drawn.
TEST(AdjustedControls, TheButtonsTextWrapsInTheInsetOnlyWhereItFitsWhole)
{
    // A button does not take ownership of its menu, so one menu declared outside the loop can
    // serve several cases.
    QMenu menu;
    const int arrow = QApplication::style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
    const struct {
        const char* name;
        QSize size;
        bool withMenu;
        // The inset takes 7 pixels from each side. A height of 22 leaves 8 for the text, less than
        // a line needs, and a width of 40 leaves 26, too little for the word "Manage".
        bool fits;
    } cases[] = {
        { "roomy", { 240, 60 }, false, true },
        { "roomy with a menu", { 240, 60 }, true, true },
        { "as tall as the style makes it", { 240, 22 }, false, false },
        { "too narrow for one word a line", { 40, 60 }, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdjustedPushButton2 button;
        button.setText(QStringLiteral("Manage Profile"));
        if (c.withMenu)
            button.setMenu(&menu);
        // The target starts half a pixel above the button, so the inset's top is -0.5 + 7 = 6.5
        // and its bottom 59.5 - 7 = 52.5.
        const QRectF target(0, -0.5, c.size.width(), c.size.height());
        const QRectF inset = button.insetTextRect(target);
        // An empty rectangle is how the button reports that the text does not fit.
        if (!c.fits) {
            EXPECT_TRUE(inset.isEmpty()) << inset.width() << "x" << inset.height();
            continue;
        }
        EXPECT_EQ(inset.topLeft(), QPointF(7, 6.5));
        EXPECT_EQ(inset.bottom(), target.bottom() - 7);
        EXPECT_EQ(inset.right(), target.right() - 7 - (c.withMenu ? arrow : 0));
    }
}
