/*
 * These tests send mouse and keyboard input to a shown gradient editor, then check its model, the
 * number of listener calls and the pixels of a grabbed image. The fixture starts with a black, a
 * green and a white point at positions 0, 0.5 and 1. Markers can be hit only after a paint has
 * laid them out, so the fixture paints once, and a test that alters points directly paints again
 * before it clicks. Input goes in through a position turned into a widget point by markerAt(), and
 * results come back through slider() or the model's selection.
 */
#include "Dialogs/Customize/ColourMaps/ColorGradientEditor.h"

#include "GuiInput.h"

#include <QColorDialog>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>

namespace {

using Slider = ColorGradientModel::Slider;

// Colour words keep red in the lowest byte. These three read the same in either byte order, so a
// mix-up of red and blue shows only with a word such as 0x3366CC.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// Counts the notifications, so that a test can tell a silent change from a reported one. The count
// runs on until a test sets it back.
class CountingListener : public ColorGradientEditor::Listener {
public:
    void gradientChanged() override { ++calls; }
    int calls = 0;
};

uint32_t wordOf(const Slider& s)
{
    // Rounding brings back the exact byte even when the float product falls just short of a whole
    // number. Red 0.8, green 0.4 and blue 0.2 give 204, 102 and 51, packed as 0x3366CC.
    return uint32_t(std::lround(s.red * 255)) | uint32_t(std::lround(s.green * 255)) << 8
        | uint32_t(std::lround(s.blue * 255)) << 16;
}

QRgb rgbOf(uint32_t word)
{
    // Qt keeps red in the high colour byte, so the bytes are unpacked one by one: 0x3366CC becomes
    // red 204, green 102, blue 51. qRgb() also sets full alpha, which a comparison with
    // QImage::pixel() needs.
    return qRgb(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

class ColorGradientEditorTest : public ::testing::Test {
protected:
    ColorGradientEditorTest()
    {
        ColorGradientModel& model = editor.model();
        // Added in ascending order, so slider(0), slider(1) and slider(2) are the bottom, middle
        // and top points until a test inserts or removes one.
        model.sliders().push_back(Slider(0.0f, kBlack));
        model.sliders().push_back(Slider(0.5f, kGreen));
        model.sliders().push_back(Slider(1.0f, kWhite));
        editor.setListener(&listener);
        editor.resize(ColorGradientEditor::kWidth, 312);
        editor.show();
        // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        editor.updateLayout();
        paint();
    }

    // Paints once, which also lays out the markers' hit rectangles.
    QImage paint() { return editor.grab().toImage(); }

    // Counts in the list's stored order, not by position. After a drag that adds or merges points,
    // call sortSliders() first. The index must be below the number of points.
    Slider& slider(int index) { return *std::next(editor.model().sliders().begin(), index); }
    // Cuts the row down to a whole number, so the row may not map back to exactly the same
    // position. Tests therefore compare with positionOfRow() of the row they used.
    int rowOf(double position) const { return int(editor.rowOfPosition(position)); }
    // Gives the point on the bar's centre line for any position. With 0.25, where the fixture has
    // no point, it serves as a click on empty space.
    QPoint markerAt(double position) const
    {
        const QRect bar = editor.barRect();
        return QPoint(bar.center().x(), rowOf(position));
    }
    // A column of the bar that no marker covers.
    int freeColumn() const { return editor.barRect().left() + 1; }

    ColorGradientEditor editor;
    CountingListener listener;
};

TEST_F(ColorGradientEditorTest, BarShowsPositionZeroAtTheBottomAndOneAtTheTop)
{
    const QImage image = paint();
    const QRect bar = editor.barRect();
    const Slider& green = slider(1);
    // Markers reach at least 5 rows above their point and one more below, more when their label
    // needs it; the bar leaves the end markers and their outline inside the widget.
    const int above = green.center - green.top;
    EXPECT_GE(above, 5);
    // The reach is one row longer downwards: with the least value of 5, a marker centred on row
    // 100 spans rows 95 to 106.
    EXPECT_EQ(green.bottom, green.center + above + 1);
    EXPECT_EQ(bar.top(), above);
    // With a height of 312 and a reach of 5 the bar ends at row 304. A marker centred there ends
    // at 310, and its outline takes row 311, the widget's last.
    EXPECT_EQ(bar.bottom(), editor.height() - 3 - above);
    EXPECT_EQ(bar.right(), editor.width() - 2);
    // Rows beside the end points' marker lines.
    const QColor bottom = image.pixelColor(freeColumn(), bar.bottom() - 2);
    const QColor top = image.pixelColor(freeColumn(), bar.top() + 2);
    const QColor middle = image.pixelColor(freeColumn(), (bar.top() + bar.bottom()) / 2 + 3);
    // Each half of the bar is about 150 rows high, so two rows away from an end change a channel
    // by roughly 3 of 255, and three rows away from the middle by roughly 5. The limits leave room
    // for that.
    EXPECT_LT(bottom.green(), 10);
    EXPECT_GT(top.red(), 245);
    EXPECT_GT(middle.green(), 240);
    EXPECT_LT(middle.red(), 20);
    // The markers: filled in the point's colour, outlined white, or red when selected.
    EXPECT_EQ(image.pixel(green.left + 1, green.center), rgbOf(kGreen));
    EXPECT_EQ(image.pixel(green.left, green.center + 2), qRgb(255, 255, 255));
    EXPECT_EQ(green.center, rowOf(0.5));
    GuiInput::press(&editor, markerAt(0.5));
    GuiInput::release(&editor, markerAt(0.5));
    // The selection shows only in a new grab; the first image was taken before the click.
    const QImage selected = paint();
    EXPECT_EQ(selected.pixel(green.left, green.center + 2), qRgb(255, 0, 0));
}

// The dB labels of the end points, drawn in the inverse of their point's colour, lie whole inside
// their markers, and the markers inside the widget.
TEST_F(ColorGradientEditorTest, TheEndPointsLabelsShowWhole)
{
    slider(0) = Slider(0.0f, 0.0f, 0.0f, 1.0f); // blue at the bottom, labelled in yellow
    slider(2) = Slider(1.0f, 1.0f, 0.0f, 0.0f); // red at the top, labelled in cyan
    const QImage image = paint();
    struct End {
        int index;
        // Tells label pixels from the rest of the marker. The limits are loose enough for blended
        // glyph edges, yet reject both the fill and the white outline: blue has no red or green,
        // and white has too much blue to pass as yellow.
        bool (*isInk)(QRgb);
    };
    const End ends[] = {
        { 0, [](QRgb c) { return qRed(c) > 160 && qGreen(c) > 160 && qBlue(c) < 100; } },
        { 2, [](QRgb c) { return qRed(c) < 100 && qGreen(c) > 160 && qBlue(c) > 160; } },
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.index);
        const Slider& point = slider(end.index);
        EXPECT_GE(point.top, 0);
        EXPECT_LE(point.bottom + 1, editor.height() - 1) << "the marker's outline";
        int first = -1;
        int last = -1;
        // Every row of the widget is searched, not just the marker's own, so that ink spilling out
        // of the marker is found and fails the checks below.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = point.left + 1; x < point.right; ++x) {
                if (end.isInk(image.pixel(x, y))) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
        }
        ASSERT_GE(first, 0) << "no label";
        EXPECT_GT(first, point.top);
        EXPECT_LT(last, point.bottom + 1);
    }
}

TEST_F(ColorGradientEditorTest, ClickOnEmptySpaceClearsSelectionAndDeleteStillTellsTheListener)
{
    GuiInput::press(&editor, markerAt(0.5));
    GuiInput::release(&editor, markerAt(0.5));
    EXPECT_EQ(editor.model().selectedSlider(), &slider(1));
    // Selecting a point leaves the gradient as it was, so nothing is reported.
    EXPECT_EQ(listener.calls, 0);

    GuiInput::press(&editor, markerAt(0.25));
    GuiInput::release(&editor, markerAt(0.25));
    EXPECT_EQ(editor.model().selectedSlider(), nullptr);
    // With no selection the key removes nothing, but the listener is still called once.
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.model().sliders().size(), 3u);
    EXPECT_EQ(listener.calls, 1);

    GuiInput::press(&editor, markerAt(0.5));
    GuiInput::release(&editor, markerAt(0.5));
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.model().sliders().size(), 2u);
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(ColorGradientEditorTest, DeleteKeepsEndPoints)
{
    GuiInput::press(&editor, markerAt(0.0));
    GuiInput::release(&editor, markerAt(0.0));
    ASSERT_EQ(editor.model().selectedSlider(), &slider(0));
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.model().sliders().size(), 3u);
    // The key press is reported although the selected end point stays.
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(ColorGradientEditorTest, DragStartsAtFourRows)
{
    struct Case {
        int rows;
        bool moves;
    };
    for (const Case c : { Case { 3, false }, Case { 4, true } }) {
        SCOPED_TRACE(c.rows);
        // The earlier case may have moved the point. Setting the position does not move its hit
        // rectangle, so the paint has to follow before the next press.
        slider(1).position = 0.5f;
        paint();
        const QPoint start = markerAt(0.5);
        GuiInput::press(&editor, start);
        // Rows count downwards, so subtracting from y drags towards position 1.
        GuiInput::move(&editor, start - QPoint(0, c.rows));
        EXPECT_EQ(slider(1).position != 0.5f, c.moves);
        if (c.moves) {
            EXPECT_NEAR(slider(1).position, editor.positionOfRow(start.y() - c.rows), 1e-6);
            // Once dragging, every move moves the point.
            GuiInput::move(&editor, start - QPoint(0, c.rows + 1));
            EXPECT_NEAR(slider(1).position, editor.positionOfRow(start.y() - c.rows - 1), 1e-6);
        }
        GuiInput::release(&editor, start);
    }
}

TEST_F(ColorGradientEditorTest, ShiftDragMovesATenthAsFar)
{
    const QPoint start = markerAt(0.5);
    GuiInput::press(&editor, start, Qt::LeftButton, Qt::ShiftModifier);
    GuiInput::move(&editor, start - QPoint(0, 40), Qt::LeftButton, Qt::ShiftModifier);
    // The pointer's travel expressed as a position. Over a bar of about 300 rows, 40 rows are
    // about 0.13, so the point should move about 0.013. Differences are compared because the
    // starting row need not map back to exactly 0.5.
    const double pointer = editor.positionOfRow(start.y() - 40) - editor.positionOfRow(start.y());
    EXPECT_NEAR(slider(1).position - 0.5, 0.1 * pointer, 1e-5);
    EXPECT_GT(listener.calls, 0);
}

TEST_F(ColorGradientEditorTest, DraggingTheBottomEndUpLeavesItAndDragsACopy)
{
    const QPoint start = markerAt(0.0);
    GuiInput::press(&editor, start);
    GuiInput::move(&editor, start - QPoint(0, 30));
    GuiInput::release(&editor, start - QPoint(0, 30));
    ASSERT_EQ(editor.model().sliders().size(), 4u);
    // Puts the untouched end point at index 0 and the dragged copy at index 1, wherever the copy
    // was inserted in the list.
    editor.model().sortSliders();
    EXPECT_EQ(slider(0).position, 0.0f);
    EXPECT_EQ(wordOf(slider(0)), kBlack);
    EXPECT_NEAR(slider(1).position, editor.positionOfRow(start.y() - 30), 1e-6);
    EXPECT_EQ(wordOf(slider(1)), kBlack);
    EXPECT_EQ(editor.model().selectedSlider(), &slider(1));
}

TEST_F(ColorGradientEditorTest, AnInnerPointMergesIntoTheEndAndSeparatesAgain)
{
    const QPoint start = markerAt(0.5);
    // The widget's last row, which lies below the bar, so the pointer goes past position 0.
    const int below = editor.height() - 1;
    GuiInput::press(&editor, start);
    GuiInput::move(&editor, QPoint(start.x(), below));
    // The button is still down: the dragged point has merged into the end, which now carries its
    // green colour at position 0.
    ASSERT_EQ(editor.model().sliders().size(), 2u);
    editor.model().sortSliders();
    EXPECT_EQ(slider(0).position, 0.0f);
    EXPECT_EQ(wordOf(slider(0)), kGreen);

    // The same drag goes back up. The end must regain its own black and the green point must
    // reappear, so the merge may not lose either colour while the button is held.
    GuiInput::move(&editor, start);
    GuiInput::release(&editor, start);
    ASSERT_EQ(editor.model().sliders().size(), 3u);
    editor.model().sortSliders();
    EXPECT_EQ(wordOf(slider(0)), kBlack);
    EXPECT_EQ(wordOf(slider(1)), kGreen);
    EXPECT_NEAR(slider(1).position, 0.5, 0.01);
}

TEST_F(ColorGradientEditorTest, GeneratorModeDrawsNoMarkersAndIgnoresClicks)
{
    editor.model().useGenerator = true;
    const QImage image = paint();
    const QPoint marker = markerAt(0.5);
    // Without markers the marker column shows the bar's own colour.
    EXPECT_EQ(image.pixel(marker.x(), marker.y()), image.pixel(freeColumn(), marker.y()));
    GuiInput::press(&editor, marker);
    GuiInput::release(&editor, marker);
    EXPECT_EQ(editor.model().selectedSlider(), nullptr);
    GuiInput::doubleClick(&editor, markerAt(0.25));
    EXPECT_EQ(editor.model().sliders().size(), 3u);
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(ColorGradientEditorTest, DoubleClickBelowTheBarDoesNothing)
{
    // Three rows under the bar is still inside the widget, since the bar leaves more room than
    // that below it. The editor does receive this click.
    GuiInput::doubleClick(&editor, QPoint(markerAt(0.0).x(), editor.barRect().bottom() + 3));
    EXPECT_EQ(editor.model().sliders().size(), 3u);
    EXPECT_EQ(editor.model().selectedSlider(), nullptr);
}

TEST_F(ColorGradientEditorTest, DoubleClickInsertsAPointThatStaysWhenTheDialogIsCancelled)
{
    bool shown = false;
    uint32_t initial = 0;
    // Set up before the double-click, because the results are checked as soon as that call
    // returns. The dialog's colour is read in here, while the dialog is open.
    GuiInput::whenShown<QColorDialog>([&](QColorDialog* dialog) {
        shown = true;
        initial = colorToBgr(dialog->currentColor());
        dialog->reject();
    });
    GuiInput::doubleClick(&editor, markerAt(0.25));
    ASSERT_TRUE(shown);
    ASSERT_EQ(editor.model().sliders().size(), 4u);
    Slider* inserted = editor.model().selectedSlider();
    ASSERT_NE(inserted, nullptr);
    EXPECT_NEAR(inserted->position, editor.positionOfRow(rowOf(0.25)), 1e-6);
    // The interpolated colour halfway from black to green.
    EXPECT_EQ(initial, wordOf(*inserted));
    EXPECT_NEAR(inserted->green, 0.5, 0.02);
    // Neither the insertion nor the cancelled dialog counts as a reported change.
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(ColorGradientEditorTest, ColourDialogReportsOnlyANewColour)
{
    struct Case {
        uint32_t chosen;
        int calls;
    };
    // Accepting the dialog with the colour it opened with reports nothing; a different colour is
    // reported once.
    for (const Case c : { Case { kGreen, 0 }, Case { 0x3366CC, 1 } }) {
        SCOPED_TRACE(c.chosen);
        listener.calls = 0;
        GuiInput::whenShown<QColorDialog>([&](QColorDialog* dialog) {
            EXPECT_EQ(colorToBgr(dialog->currentColor()), kGreen);
            dialog->setCurrentColor(QColor(rgbOf(c.chosen)));
            dialog->accept();
        });
        GuiInput::doubleClick(&editor, markerAt(0.5));
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(wordOf(slider(1)), c.chosen);
        // Assigning a new Slider also replaces the laid-out marker rectangle, so the paint must
        // follow before the next double-click can hit the point.
        slider(1) = Slider(0.5f, kGreen);
        paint();
    }
}

TEST_F(ColorGradientEditorTest, ContextMenuDeletesThePoint)
{
    QStringList entries;
    GuiInput::whenShown<QMenu>([&](QMenu* menu) {
        for (QAction* action : menu->actions())
            entries << action->text();
        // No entry is active when the menu opens: the first Down reaches "Set Color", the second
        // "Delete". The texts are collected first because Return closes the menu.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    GuiInput::press(&editor, markerAt(0.5), Qt::RightButton);
    EXPECT_EQ(entries, QStringList({ "Set Color", "Delete" }));
    EXPECT_EQ(editor.model().sliders().size(), 2u);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(ColorGradientEditorTest, RightClickOnEmptySpaceShowsNoMenu)
{
    GuiInput::press(&editor, markerAt(0.25), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(editor.model().selectedSlider(), nullptr);
}

TEST_F(ColorGradientEditorTest, AZeroHeightBarMapsEveryRowToTheMiddle)
{
    // The height that leaves the bar one row.
    editor.resize(ColorGradientEditor::kWidth, editor.height() - editor.barRect().height() + 1);
    editor.updateLayout();
    ASSERT_EQ(editor.barRect().top(), editor.barRect().bottom());
    // With top and bottom on the same row there is no span to divide by, so rows above and below
    // the bar alike give 0.5.
    EXPECT_EQ(editor.positionOfRow(0), 0.5);
    EXPECT_EQ(editor.positionOfRow(100), 0.5);
    paint();
}

} // namespace
