// The formant path timeline in a real window: nodes placed by their time fractions, dragged
// sideways within the margins, the scrub cursor and its live preview of the interpolated
// resonances, layouts skipped during a drag, and the drawn background, cursor and swatch.
#include "Guides/PathTimeline/FormantPathTimeline2.h"
#include "Guides/PathTimeline/SelectedPathNodeImage.h"
#include "Guides/VowelChart/Node.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Bandwidth and enabled state are the same in each row, so the rows differ in frequency alone.
Options::FilterParam row(double frequency)
{
    Options::FilterParam filter;
    filter.frequency = frequency;
    filter.bandwidth = 80.0;
    filter.enabled = 1;
    return filter;
}

Options::ToneGeneratorOptions::Node resonance(double fraction, double f1, double f2)
{
    Options::ToneGeneratorOptions::Node node;
    node.timeFraction = fraction;
    node.filters = { row(f1), row(f2) };
    node.color = 0xff2060c0u;
    return node;
}

class FormantPathTimeline2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.duration = 4.0;
        // No node used in these tests has 500 or 1500, so a preview written into the default node
        // is recognisable, and so is its absence.
        options.defaultNode.filters = { row(500), row(1500) };
        options.defaultNode.lipdiameter = 2.5;
        options.currentNodeIndex = -1;
    }

    // Call it after filling the options, since the nodes and the layout are built from them here.
    // A failed assertion in it leaves only this helper, not the test that called it.
    void make()
    {
        // The callback runs when a preview is applied, so applied counts the previews.
        timeline = std::make_unique<FormantPathTimeline2>(nullptr, &options, [this] { ++applied; });
        // This width leaves 400 pixels for the fractions 0 to 1 after a left margin of 15, so one
        // hundredth of the path is 4 pixels.
        timeline->resize(431, 40);
        timeline->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(timeline.get()));
        timeline->updateLayout();
        // Read from the actual height, which follows the font and not the 40 asked for above;
        // mouse positions built on row_ then fit any font.
        row_ = int(timeline->height() / 3);
    }

    void withThreeNodes()
    {
        options.nodes = { resonance(0.0, 300, 2200), resonance(0.5, 700, 1200), resonance(0.9, 400, 800) };
    }

    QWidget* viewport() const { return timeline->viewport(); }

    // Pixels of the top row near the strip's right margin that differ from the background.
    int cursorPixels() const
    {
        // The background image holds no cursor, so a differing pixel in these columns, which
        // surround the right-hand stop at 431 - 15 = 416, belongs to the cursor.
        const QImage grab = timeline->grab().toImage();
        const QImage& background = timeline->background();
        int differing = 0;
        for (int x = 412; x <= 420; ++x)
            differing += grab.pixelColor(x, 1) != background.pixelColor(x, 1);
        return differing;
    }

    Options::ToneGeneratorOptions options;
    std::unique_ptr<FormantPathTimeline2> timeline;
    int applied = 0;
    int row_ = 0;
};

TEST_F(FormantPathTimeline2Test, NodesStandAtTheirTimeFractionsOnOneRow)
{
    withThreeNodes();
    make();
    EXPECT_EQ(timeline->width(), 431);
    const QList<Node*>& nodes = timeline->resonanceNodes();
    ASSERT_EQ(nodes.size(), 3);
    // Each is 15 + fraction * 400: 0.5 gives 215 and 0.9 gives 375.
    const double xs[] = { 15, 215, 375 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(nodes[i]->x(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(nodes[i]->y(), std::trunc(timeline->height() / 3.0)) << i;
    }
    // The path starts at its first node, so that one stays fixed at fraction 0.
    EXPECT_FALSE(nodes[0]->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(nodes[1]->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(nodes[2]->flags() & QGraphicsItem::ItemIsMovable);
    // Built without real arguments because only its font height is wanted here.
    ScaleTickPainter scale(nullptr, nullptr, nullptr, false);
    scale.updateFont();
    EXPECT_EQ(timeline->height(), int(2.25 * scale.fontHeight));
}

TEST_F(FormantPathTimeline2Test, DraggingANodeSetsItsMomentAndStopsAtTheMargins)
{
    withThreeNodes();
    make();
    QSignalSpy selections(timeline.get(), &GraphWidget::selectedNodeChanged);
    Node* last = timeline->resonanceNodes()[2];

    QTest::mousePress(viewport(), Qt::LeftButton, {}, { 375, row_ });
    EXPECT_EQ(options.currentNodeIndex, 2);
    for (int x = 365; x >= 295; x -= 10)
        QTest::mouseMove(viewport(), { x, row_ + 7 }); // diagonal: the node keeps its row
    EXPECT_DOUBLE_EQ(last->x(), 295.0);
    EXPECT_DOUBLE_EQ(last->y(), row_);
    // This is 280 / 400 = 0.7, the inverse of the placement rule.
    EXPECT_DOUBLE_EQ(options.nodes[2].timeFraction, (295.0 - 15.0) / 400.0);
    EXPECT_DOUBLE_EQ(timeline->cursorX(), 295.0); // the cursor sits on the selected node
    // A single press gives more than two emissions, so listeners also hear of the node while it is
    // moving.
    EXPECT_GT(selections.count(), 2);

    for (int x = 320; x <= 520; x += 25)
        QTest::mouseMove(viewport(), { x, row_ });
    EXPECT_DOUBLE_EQ(last->x(), 431.0 - 15.0);
    // At the stop of 416 the plain quotient would be 401 / 400, so the fraction is capped at 1.
    EXPECT_DOUBLE_EQ(options.nodes[2].timeFraction, 1.0);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { 520, row_ });
    // A negative position stands for a hidden cursor.
    EXPECT_LT(timeline->cursorX(), 0.0);
    EXPECT_FALSE(timeline->isScrubbing());
    EXPECT_EQ(applied, 0); // a selected node is not previewed
}

TEST_F(FormantPathTimeline2Test, TheFirstNodeCannotBeDragged)
{
    withThreeNodes();
    make();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, { 15, row_ });
    QTest::mouseMove(viewport(), { 60, row_ });
    QTest::mouseMove(viewport(), { 100, row_ });
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { 100, row_ });
    EXPECT_DOUBLE_EQ(timeline->resonanceNodes()[0]->x(), 15.0);
    EXPECT_EQ(options.nodes[0].timeFraction, 0.0);
}

TEST_F(FormantPathTimeline2Test, ScrubbingEmptySpacePreviewsTheInterpolatedResonances)
{
    withThreeNodes();
    make();
    // At a node's moment the path stands at that node; between two nodes the glide is on its way.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, { 20, row_ + 12 });
    // The press 12 pixels below the row misses the node at 15, so it starts a scrub instead of a
    // selection.
    EXPECT_TRUE(timeline->isScrubbing());
    EXPECT_EQ(options.currentNodeIndex, -1);
    EXPECT_EQ(applied, 1);
    // 20 is fraction 0.0125, or 0.05 s of the 4 s, and still gives the first node's values: the
    // glide has not set in yet.
    EXPECT_NEAR(options.defaultNode.filters[0].frequency, 300.0, 1e-6);
    EXPECT_NEAR(options.defaultNode.filters[1].frequency, 2200.0, 1e-6);
    EXPECT_DOUBLE_EQ(options.defaultNode.lipdiameter, 2.5);

    QTest::mouseMove(viewport(), { 225, row_ + 12 });
    EXPECT_DOUBLE_EQ(timeline->cursorX(), 225.0);
    EXPECT_EQ(applied, 2);
    // 225 is fraction 0.525, just past the second node. The first resonance has left that node's
    // 700 and is on its way to the third node's 400, hence strictly below 700.
    const double f1 = options.defaultNode.filters[0].frequency;
    EXPECT_GT(f1, 300.0);
    EXPECT_LT(f1, 700.0);

    // Past the end the pointer is held at the margin: the path's end, the last node.
    QTest::mouseMove(viewport(), { 600, row_ + 12 });
    // The last node stands at 375, before this stop at 416, and its resonances hold from there to
    // the end.
    EXPECT_DOUBLE_EQ(timeline->cursorX(), 431.0 - 15.0);
    EXPECT_NEAR(options.defaultNode.filters[0].frequency, 400.0, 1e-6);
    EXPECT_NEAR(options.defaultNode.filters[1].frequency, 800.0, 1e-6);

    EXPECT_GT(cursorPixels(), 0);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { 600, row_ + 12 });
    EXPECT_LT(timeline->cursorX(), 0.0);
    EXPECT_EQ(cursorPixels(), 0);
}

TEST_F(FormantPathTimeline2Test, APathOfOneNodeHoldsItsResonancesThroughout)
{
    options.nodes = { resonance(0.0, 650, 1100) };
    make();
    // Near the start, near the middle and near the end: with no second node to glide to, all three
    // give the same values.
    for (int x : { 40, 200, 410 }) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, { x, row_ + 12 });
        EXPECT_NEAR(options.defaultNode.filters[0].frequency, 650.0, 1e-6) << x;
        EXPECT_NEAR(options.defaultNode.filters[1].frequency, 1100.0, 1e-6) << x;
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { x, row_ + 12 });
    }
}

TEST_F(FormantPathTimeline2Test, ScrubbingAnEmptyPathKeepsTheDefaultResonances)
{
    make();
    // With no nodes, even a press on the row itself hits empty space.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, { 200, row_ });
    QTest::mouseMove(viewport(), { 250, row_ });
    ASSERT_EQ(options.defaultNode.filters.size(), 2u);
    EXPECT_EQ(options.defaultNode.filters[0].frequency, 500.0);
    EXPECT_EQ(options.defaultNode.filters[1].frequency, 1500.0);
    // Without a path there is nothing to preview, so the callback is not run, yet the cursor still
    // follows the pointer.
    EXPECT_EQ(applied, 0);
    EXPECT_DOUBLE_EQ(timeline->cursorX(), 250.0);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { 250, row_ });
}

TEST_F(FormantPathTimeline2Test, ARightButtonPressNeitherShowsTheCursorNorPreviews)
{
    withThreeNodes();
    make();
    QTest::mousePress(viewport(), Qt::RightButton, {}, { 100, row_ + 12 });
    QTest::mouseMove(viewport(), { 150, row_ + 12 });
    EXPECT_LT(timeline->cursorX(), 0.0);
    EXPECT_FALSE(timeline->isScrubbing());
    EXPECT_EQ(applied, 0);
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, { 150, row_ + 12 });
}

TEST_F(FormantPathTimeline2Test, ALayoutDuringADragIsIgnored)
{
    withThreeNodes();
    make();
    // The held button is what blocks the layout; the press lands on empty space, so a scrub counts
    // as a drag here.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, { 100, row_ + 12 });
    options.duration = 10.0;
    timeline->updateLayout();
    EXPECT_EQ(timeline->duration(), 4.0);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, { 100, row_ + 12 });
    timeline->updateLayout();
    EXPECT_EQ(timeline->duration(), 10.0);
    // 400 pixels over 10 seconds; with the earlier duration of 4 it was 100 per second.
    EXPECT_DOUBLE_EQ(timeline->timeMap().pixelsPerValue, 40.0);
}

TEST_F(FormantPathTimeline2Test, ADurationOfZeroGivesATimeMapWithoutScale)
{
    options.duration = 0.0;
    make();
    // Both factors become 0 instead of coming from a division by zero. The fraction map does not
    // depend on the duration and keeps its 400 pixels.
    EXPECT_EQ(timeline->timeMap().pixelsPerValue, 0.0);
    EXPECT_EQ(timeline->timeMap().valuesPerPixel, 0.0);
    EXPECT_DOUBLE_EQ(timeline->fractionMap().pixelsPerValue, 400.0);
}

TEST_F(FormantPathTimeline2Test, InsertedNodesAreSpacedEvenlyInTheOptionsAndShownAtTheNextLayout)
{
    withThreeNodes();
    make();
    timeline->setToolActive(true);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, { 300, row_ + 12 });
    ASSERT_EQ(options.nodes.size(), 4u);
    // The fourth of four nodes gets 3/4, although the click at 300 corresponds to 0.7125. The next
    // layout therefore moves it to 15 + 0.75 * 400 = 315.
    EXPECT_DOUBLE_EQ(options.nodes[3].timeFraction, 0.75);
    EXPECT_DOUBLE_EQ(timeline->resonanceNodes()[3]->x(), 300.0); // where it was clicked, until the layout
    timeline->setToolActive(false);
    timeline->updateLayout();
    EXPECT_DOUBLE_EQ(timeline->resonanceNodes()[3]->x(), 315.0);
}

TEST_F(FormantPathTimeline2Test, TheBackgroundCarriesTheFillAndTheTimeScale)
{
    make();
    const QImage& background = timeline->background();
    // The image is kept in device pixels, so its size grows with the screen's pixel ratio.
    EXPECT_EQ(background.size(), timeline->size() * timeline->devicePixelRatioF());
    const QColor fill(QRgb(ColorTable::getColorRgb(ColorTable::VowelChartBackground)));
    // Left of the margin of 15, where no tick or label covers the fill.
    EXPECT_EQ(background.pixelColor(5, 2), fill);
    int other = 0;
    for (int x = 15; x < 416; ++x)
        for (int y = 0; y < background.height(); ++y)
            other += background.pixelColor(x, y) != fill;
    EXPECT_GT(other, 50); // ticks and labels
}

TEST(SelectedPathNodeImage, IsAFilledCircleTwelvePixelsAcross)
{
    SelectedPathNodeImage swatch(nullptr);
    EXPECT_EQ(swatch.size(), QSize(16, 16));
    swatch.m_color = QColor(200, 40, 40);
    QImage image = swatch.grab().toImage();
    // A circle 12 across in a 16 pixel square reaches 6 from the centre at (8, 8). The points 5
    // away at (8, 3) and (3, 8) are inside; (0, 8), 8 away, and the corner point (1, 1) are
    // outside.
    EXPECT_EQ(image.pixelColor(8, 8), swatch.m_color);
    EXPECT_EQ(image.pixelColor(8, 3), swatch.m_color);
    EXPECT_EQ(image.pixelColor(3, 8), swatch.m_color);
    EXPECT_NE(image.pixelColor(1, 1), swatch.m_color);
    EXPECT_NE(image.pixelColor(0, 8), swatch.m_color);
}

} // namespace
