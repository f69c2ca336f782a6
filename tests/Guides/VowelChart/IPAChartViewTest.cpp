// The vowel chart view on screen: its frequency mapping, resonance matrix (also for fundamentals
// that have no harmonics to mark), background renders, zoom and pan, pointer input, the vowel
// symbols and nodes where their formants are, rebuilding while vowels are edited, and the volume
// row of its context menu.
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/Node.h"
#include "Guides/VowelChart/VowelNode.h"
#include "Settings/Colors/ColorTable.h"
#include "VowelChartTestHost.h"

#include <QGraphicsScene>
#include <QNativeGestureEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VowelChartTest::TestHost;

// Fixture with a chart on screen whose ranges are round numbers: F1 from 200 to 1000 Hz and F2
// from 300 to 3000 Hz. The zoom tests measure against the resulting widths of 800 and 2700 Hz, so
// changing a range here means changing those numbers too.
class VowelChartView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The options are written before the view is constructed, so the view starts with these
        // ranges and no test has to call applySettings first.
        host.opts.vowelChartF1Min = 200.0;
        host.opts.vowelChartF1Max = 1000.0;
        host.opts.vowelChartF2Min = 300.0;
        host.opts.vowelChartF2Max = 3000.0;
        view = std::make_unique<IPAChartView>();
        view->resize(600, 500);
        view->show();
        // A fatal failure in SetUp keeps the test body from running. The tests need the window
        // exposed because they read pixels and positions that depend on the final layout.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The result serves as a pointer position in the viewport and, multiplied by the device pixel
    // ratio, as a pixel in a grabbed image.
    QPointF at(float f1, float f2) const { return view->nodePositionFor(f1, f2); }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPointF point, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt reports in buttons() what is held after the event, so a release carries none, while a
        // move carries the held button there and NoButton as its button(). A move with
        // Qt::NoButton is therefore plain hovering.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : button,
            buttons, modifiers);
        // The event goes to the viewport, where a scroll area receives its pointer input, and
        // sendEvent returns only after it is handled, so a test can check the host on the next
        // line.
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

    void wheel(QPointF point, int delta, Qt::KeyboardModifiers modifiers)
    {
        // The delta is passed as the angle, with an empty pixel delta, like a classic wheel: 120
        // is one notch.
        QWheelEvent event(point, view->viewport()->mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

    // Declared before the view, so the host is installed before the view exists and is destroyed
    // after it. Swapping the two members would leave the view being destroyed without a host.
    TestHost host;
    std::unique_ptr<IPAChartView> view;
};

TEST_F(VowelChartView, MapsFrequenciesBothWaysAndZeroToTheRangeMinimum)
{
    const QPointF p = at(500.0f, 1500.0f);
    EXPECT_NEAR(view->f1AtX(p.x()), 500.0, 1e-6);
    EXPECT_NEAR(view->f2AtY(p.y()), 1500.0, 1e-6);
    EXPECT_LT(at(600.0f, 1500.0f).x(), at(700.0f, 1500.0f).x()); // F1 rises to the right
    EXPECT_GT(at(600.0f, 1500.0f).y(), at(600.0f, 2000.0f).y()); // F2 rises upwards
    // A frequency of 0 is placed at the minimum of its axis, here 200 and 300 Hz, instead of
    // outside the plot.
    EXPECT_DOUBLE_EQ(at(0.0f, 0.0f).x(), at(200.0f, 300.0f).x());
    EXPECT_DOUBLE_EQ(at(0.0f, 0.0f).y(), at(200.0f, 300.0f).y());
    // The corner of both minima is the first column right of the vertical axis and the last pixel
    // row of the plot, hence the minus one.
    EXPECT_DOUBLE_EQ(at(200.0f, 300.0f).x(), view->axisWidth());
    EXPECT_DOUBLE_EQ(at(200.0f, 300.0f).y(), view->plotHeight() - 1);
}

TEST_F(VowelChartView, MatrixCrossesEveryPairOfHarmonicsWithOctavesApart)
{
    host.setFundamental(100.0f);
    // At 100 Hz the F1 maximum of 1000 admits n up to 10 and the F2 maximum of 3000 admits m up to
    // 30, giving 30 + 29 + ... + 21 = 255 pairs. Powers of two give 5 + 4 + 3 + 2 = 14 pairs for n
    // = 1, 2, 4, 8, so 28 segments, and the other 241 pairs give 482.
    view->refreshChart();
    // n = 1 to 10, m = n to 30: 255 pairs, 14 of them of two powers of two; two segments each.
    EXPECT_EQ(view->octaveCrosses().size(), 28u);
    EXPECT_EQ(view->normalCrosses().size(), 482u);
    EXPECT_FLOAT_EQ(view->matrixFundamental(), 100.0f);
    // Looks for the horizontal stroke of a cross, which reaches two pixels to either side of its
    // centre. The coordinates use the view's own rounding, because QLine compares whole pixels
    // exactly.
    const auto holds = [&](const std::vector<QLine>& list, float f1, float f2) {
        const int x = view->axisWidth() + view->roundedX(f1);
        const int y = view->flippedY(f2);
        return std::find(list.begin(), list.end(), QLine(x - 2, y, x + 2, y)) != list.end();
    };
    // This pair lies below both range minima (200 and 300 Hz) and is still expected in the list:
    // the maxima limit the matrix, the minima do not.
    EXPECT_TRUE(holds(view->octaveCrosses(), 100, 200));
    EXPECT_TRUE(holds(view->octaveCrosses(), 200, 400));
    EXPECT_TRUE(holds(view->octaveCrosses(), 400, 800));
    EXPECT_TRUE(holds(view->normalCrosses(), 300, 600));
    EXPECT_FALSE(holds(view->normalCrosses(), 300, 200)); // never F1 above F2
}

TEST_F(VowelChartView, MatrixOfAFundamentalWithoutHarmonicsToMarkEnds)
{
    struct Case {
        float f0;
        bool empty;
    };
    // Zero, negative, NaN and infinite values have no usable harmonic series, and 5000 Hz lies
    // above both maxima, so these give an empty matrix. The tiny values do have harmonics in
    // range, but far too many to mark one by one.
    const Case cases[] = { { 0.0f, true }, { -50.0f, true }, { std::numeric_limits<float>::quiet_NaN(), true },
        { std::numeric_limits<float>::infinity(), true }, { 5000.0f, true }, { 1e-6f, false }, { 0.5f, false } };
    for (const Case& c : cases) {
        host.setFundamental(c.f0);
        // A loop that steps by the fundamental until it passes the maximum would not end for 0 or
        // a negative value, so returning at all is part of what is tested.
        view->refreshChart(); // must return
        const size_t crosses = view->normalCrosses().size() + view->octaveCrosses().size();
        EXPECT_EQ(crosses == 0, c.empty) << c.f0;
        // At two segments a cross this allows 10001 crosses. Without such a bound, 0.5 Hz would
        // already have 2000 harmonics up to the F1 maximum, each paired with thousands for F2.
        EXPECT_LE(crosses, 20002u) << c.f0;
    }
}

TEST_F(VowelChartView, ResizingRedrawsTheBackgroundAndHoveringDoesNot)
{
    const int renders = view->backgroundRenderCount();
    mouse(QEvent::MouseMove, Qt::NoButton, QPointF(300, 200));
    mouse(QEvent::MouseMove, Qt::NoButton, QPointF(320, 210));
    EXPECT_EQ(view->backgroundRenderCount(), renders);
    view->resize(640, 480);
    // Runs the pending resize and paint work, so that the new background exists before the count
    // is read.
    QCoreApplication::processEvents();
    EXPECT_GT(view->backgroundRenderCount(), renders);
    // The key holds the width in device pixels, cut to an integer: at a ratio of 1.5, 640 becomes
    // 960.
    EXPECT_EQ(view->backgroundKey().width, int(640 * view->devicePixelRatioF()));
}

TEST_F(VowelChartView, RangesEqualToTheHundredthGiveEqualKeys)
{
    host.opts.vowelChartF1Min = 200.001;
    view->applySettings();
    // Read after the first applySettings, so only the second call is measured. No event loop runs
    // in between, so the extra render has to happen without waiting for one.
    const int renders = view->backgroundRenderCount();
    const IPAChartView::BackgroundKey first = view->backgroundKey();
    host.opts.vowelChartF1Min = 200.004;
    view->applySettings();
    EXPECT_TRUE(view->backgroundKey() == first);
    // applySettings drops the image, so it is rendered once more, for the same key.
    EXPECT_EQ(view->backgroundRenderCount(), renders + 1);
}

TEST_F(VowelChartView, WheelZoomsTheAxesItsModifiersLeave)
{
    QSignalSpy aspect(view.get(), &IPAChartView::aspectLockChanged);
    const QPointF centre(350, 200);
    // Each modifier holds one axis still, so with both there is nothing to zoom: the range stays
    // and the aspect signal is not sent.
    wheel(centre, 120, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(aspect.count(), 0);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF1Max, 1000.0);

    wheel(centre, 120, Qt::ControlModifier); // only F2
    EXPECT_EQ(aspect.count(), 1);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF1Max, 1000.0);
    EXPECT_LT(host.opts.vowelChartF2Max - host.opts.vowelChartF2Min, 2700.0);

    wheel(centre, 120, {}); // both
    EXPECT_LT(host.opts.vowelChartF1Max - host.opts.vowelChartF1Min, 800.0);
    // The zoom has to reach the stored options and the view alike, or the next applySettings would
    // jump to another range.
    EXPECT_DOUBLE_EQ(view->f1Max(), host.opts.vowelChartF1Max);
}

TEST_F(VowelChartView, APinchZoomsBothAxes)
{
    const QPointF centre(350, 200);
    // The value 0.2 is the relative change of scale in a zoom gesture; being positive it zooms in,
    // so both ranges must shrink.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, centre,
        centre, view->viewport()->mapToGlobal(centre), 0.2, QPointF(), 0);
    QCoreApplication::sendEvent(view->viewport(), &pinch);
    EXPECT_LT(host.opts.vowelChartF1Max - host.opts.vowelChartF1Min, 800.0);
    EXPECT_LT(host.opts.vowelChartF2Max - host.opts.vowelChartF2Min, 2700.0);
}

TEST_F(VowelChartView, ARefusedZoomOfOneAxisKeepsBoth)
{
    host.opts.vowelChartF1Min = 500.0;
    // 500 to 590 Hz is 1200 * log2(590 / 500), about 287 cents. F2 alone could still be zoomed,
    // but changing only one axis would alter the aspect ratio, so both have to stay. The signal is
    // expected once all the same.
    host.opts.vowelChartF1Max = 590.0; // under 300 cents
    view->applySettings();
    QSignalSpy aspect(view.get(), &IPAChartView::aspectLockChanged);
    wheel(QPointF(350, 200), 120, {});
    EXPECT_EQ(aspect.count(), 1);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF1Min, 500.0);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF2Max, 3000.0);
}

TEST_F(VowelChartView, AMiddleDragPansSoThatTheChartFollows)
{
    // Read before the drag, because panning changes the mapping. Dragging 10 pixels to the right
    // brings the frequency that lay 10 pixels left of the plot to its left edge, where it becomes
    // the new F1 minimum.
    const double f1AtLeft = view->f1AtX(view->axisWidth() - 10);
    const double f2Before = host.opts.vowelChartF2Max;
    mouse(QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(300, 200));
    mouse(QEvent::MouseMove, Qt::MiddleButton, QPointF(310, 200));
    EXPECT_NEAR(host.opts.vowelChartF1Min, f1AtLeft, 1e-6);
    mouse(QEvent::MouseMove, Qt::MiddleButton, QPointF(310, 220)); // down: higher F2 comes into view
    EXPECT_GT(host.opts.vowelChartF2Max, f2Before);
    mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, QPointF(310, 220));
    // A middle drag only moves the ranges; it must not set resonances as a left drag does.
    EXPECT_TRUE(host.resonances.empty());
    EXPECT_FALSE(view->isPanning());
}

TEST_F(VowelChartView, APressAppliesThePairAndSoundsUntilRelease)
{
    QSignalSpy status(view.get(), &IPAChartView::toolbarStatusChanged);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at(400.0f, 1800.0f));
    ASSERT_EQ(host.resonances.size(), 1u);
    EXPECT_NEAR(host.resonances[0].first, 400.0, 1e-3);
    EXPECT_NEAR(host.resonances[0].second, 1800.0, 1e-2);
    EXPECT_EQ(host.starts, 1);
    EXPECT_TRUE(view->isPressed());
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at(400.0f, 1800.0f));
    EXPECT_EQ(host.stops, 1);
    EXPECT_FALSE(view->isPressed());
    EXPECT_GE(status.count(), 3);

    // Without an active document nothing is applied, but the tone still starts.
    host.active = false;
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at(400.0f, 1800.0f));
    EXPECT_EQ(host.resonances.size(), 1u);
    EXPECT_EQ(host.starts, 2);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at(400.0f, 1800.0f));
}

TEST_F(VowelChartView, APointWhereF1WouldPassF2AppliesTheDiagonal)
{
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at(900.0f, 500.0f));
    ASSERT_EQ(host.resonances.size(), 1u);
    // F1 may not exceed F2, so the point (900, 500) is applied as (500, 500): F2 stays and F1
    // comes down to it. The tolerance is a whole hertz here.
    EXPECT_NEAR(host.resonances[0].first, 500.0, 1.0);
    EXPECT_NEAR(host.resonances[0].second, 500.0, 1.0);
    mouse(QEvent::MouseMove, Qt::LeftButton, at(950.0f, 400.0f));
    // Checks the pairs from the press and from the move, since the rule has to hold during a drag
    // as well.
    for (const auto& [f1, f2] : host.resonances)
        EXPECT_LE(f1, f2);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at(950.0f, 400.0f));
}

TEST_F(VowelChartView, DraggingSnapsToANearHarmonicCrossing)
{
    host.fundamental = 110.0;
    // With a 110 Hz tone, 220 and 660 Hz are its harmonics 2 and 6, so this is a crossing of the
    // matrix.
    const QPointF crossing = at(220.0f, 660.0f);
    struct Case {
        double offset;
        Qt::KeyboardModifiers modifiers;
        bool snaps;
    };
    // The snapping distance lies between 10 and 20 pixels, and Alt switches snapping off even
    // within it.
    const Case cases[] = { { 10.0, {}, true }, { 20.0, {}, false }, { 10.0, Qt::AltModifier, false } };
    for (const Case& c : cases) {
        host.resonances.clear();
        // The press lands 40 pixels away on each axis, outside the snapping distance, so the
        // result of the move is what the case decides. Press and move each apply a pair, which is
        // why two are expected below.
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, crossing + QPointF(40, -40));
        mouse(QEvent::MouseMove, Qt::LeftButton, crossing + QPointF(c.offset, 0), c.modifiers);
        ASSERT_EQ(host.resonances.size(), 2u);
        const auto [f1, f2] = host.resonances.back();
        EXPECT_EQ(std::fabs(f1 - 220.0) < 1e-3 && std::fabs(f2 - 660.0) < 1e-2, c.snaps) << c.offset;
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, crossing);
    }
    host.fundamental = 0.0; // no tone: no snapping
    host.resonances.clear();
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, crossing + QPointF(40, -40));
    // Only 5 pixels away, well within the distance that snaps while a tone has a fundamental.
    mouse(QEvent::MouseMove, Qt::LeftButton, crossing + QPointF(5, 0));
    EXPECT_GT(std::fabs(host.resonances.back().first - 220.0), 1.0);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, crossing);
}

TEST_F(VowelChartView, VowelsAreDrawnWhereTheirFormantsAre)
{
    host.chart.vowels = { { QStringLiteral("a"), 500.0f, 1500.0f } };
    view->refreshChart();
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = ColorTable::getColorRgb(ColorTable::VowelChartBackground);
    const QPointF vowel = at(500.0f, 1500.0f) * view->devicePixelRatioF();
    const QPointF empty = at(300.0f, 2500.0f) * view->devicePixelRatioF();
    const auto others = [&](QPointF centre) {
        // The box holds 12 by 12 = 144 pixels, and over 100 of them must differ from the
        // background where the vowel is. The comparison masks out alpha, so only the colour
        // counts.
        const QRect box(int(centre.x()) - 6, int(centre.y()) - 6, 12, 12);
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    EXPECT_GT(others(vowel), 100);
    EXPECT_EQ(others(empty), 0);
}

TEST_F(VowelChartView, EditedVowelsAreNodesOnWholePixelsWithExactFormants)
{
    host.chart.vowels = { { QStringLiteral("i"), 300.0f, 2140.0f }, { QStringLiteral("a"), 765.0f, 1240.0f } };
    view->startEditingVowels();
    ASSERT_EQ(view->vowelNodes().size(), 2);
    const Node* node = view->vowelNodes()[1];
    // The node sits on a whole pixel while its formants stay exactly 765 and 1240. They must be
    // kept apart from the position, since reading them back from a rounded pixel would shift a
    // vowel merely by opening the editor.
    EXPECT_EQ(node->pos(), QPointF(view->axisWidth() + view->roundedX(765.0f), view->flippedY(1240.0f)));
    EXPECT_EQ(node->f1(), 765.0f);
    EXPECT_EQ(node->f2(), 1240.0f);
    EXPECT_TRUE(view->stopButton()->isVisible());
    view->stopEditingVowels();
    EXPECT_TRUE(view->vowelNodes().isEmpty());
    EXPECT_FALSE(view->stopButton()->isVisible());
    EXPECT_EQ(host.tone.currentNodeIndex, -1);
}

TEST_F(VowelChartView, RebuildingTheResonanceNodesWhileEditingRemakesTheVowelNodes)
{
    Options::ToneGeneratorOptions::Node resonance;
    resonance.filters.resize(2);
    resonance.filters[0].frequency = 400.0;
    resonance.filters[1].frequency = 1600.0;
    host.tone.nodes = { resonance, resonance };
    host.chart.vowels = { { QStringLiteral("e"), 395.0f, 2000.0f } };
    view->startEditingVowels();
    // Rebuilding the resonance nodes also replaces the vowel nodes, so pointers taken from
    // vowelNodes() before this call must not be used after it.
    view->updateFromToneGenerator(true);
    EXPECT_EQ(view->resonanceNodes().size(), 2);
    ASSERT_EQ(view->vowelNodes().size(), 1);
    EXPECT_EQ(view->vowelNodes()[0]->scene(), view->scene());
    EXPECT_EQ(view->vowelNodes()[0]->f2(), 2000.0f);
    view->stopEditingVowels(); // deletes only live nodes
    // A vowel node left behind or made twice would raise this count.
    EXPECT_EQ(view->scene()->items().size(), 3); // two nodes and their edge
}

TEST_F(VowelChartView, TheContextMenuGetsOneVolumeRow)
{
    host.menu->addAction(QStringLiteral("only"));
    host.volume = 0.8f;
    view->addVolumeControlToMenu(host.menu.get());
    ASSERT_EQ(host.menu->actions().size(), 3);
    EXPECT_EQ(host.menu->actions()[1], view->volumeAction());
    EXPECT_TRUE(host.menu->actions()[2]->isSeparator());
    auto* box = static_cast<QSpinBox*>(view->volumeEditor());
    EXPECT_EQ(box->value(), 80);
    host.volume = 0.5f;
    // The second call finds the row already there: it adds nothing, but brings the editor up to
    // the current volume.
    view->addVolumeControlToMenu(host.menu.get());
    EXPECT_EQ(host.menu->actions().size(), 3);
    EXPECT_EQ(box->value(), 50);
    // Changing the box runs the callback given to makePercentEditor, which turns percent back into
    // a fraction: 35 becomes 0.35.
    box->setValue(35);
    EXPECT_FLOAT_EQ(host.volume, 0.35f);
}

TEST_F(VowelChartView, OneRulerDrawsItsLineButNoReadout)
{
    const auto shot = [&] {
        view->viewport()->update();
        return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage without = shot();
    RulerData::Ruler ruler;
    ruler.value = 500.0f;
    host.rulers.freeRulers = { ruler };
    const QImage with = shot();
    const double ratio = view->devicePixelRatioF();
    const int x = int((view->axisWidth() + view->roundedX(500.0f)) * ratio);
    const auto differs = [&](const QRect& box) {
        int n = 0;
        for (int yy = box.top(); yy <= box.bottom(); ++yy)
            for (int xx = box.left(); xx <= box.right(); ++xx)
                n += without.pixel(xx, yy) != with.pixel(xx, yy) ? 1 : 0;
        return n;
    };
    // One pixel column, 100 logical pixels high from 20 below the top. Over 90 percent must
    // change, so a solid line passes and a sparse dashed one would not.
    EXPECT_GT(differs(QRect(x, int(20 * ratio), 1, int(100 * ratio))), int(90 * ratio)); // the line
    // The readout's corner above the horizontal axis stays as it was.
    const int readoutTop = int((view->plotHeight() - 60) * ratio);
    EXPECT_EQ(differs(QRect(int((view->width() - 120) * ratio), readoutTop, int(110 * ratio), int(55 * ratio))), 0);

    RulerData::Ruler second;
    second.value = 1500.0f;
    host.rulers.freeRulers.push_back(second);
    const QImage both = shot();
    // Counted against the picture with one ruler, not the empty one, so only what the second ruler
    // adds is measured.
    int changed = 0;
    for (int yy = readoutTop; yy < int((view->plotHeight() - 5) * ratio); ++yy)
        for (int xx = int((view->width() - 120) * ratio); xx < int((view->width() - 10) * ratio); ++xx)
            changed += both.pixel(xx, yy) != with.pixel(xx, yy) ? 1 : 0;
    EXPECT_GT(changed, 50); // two rulers: the readout of both
}

} // namespace
