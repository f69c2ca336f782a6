/*
 * Checks how the bar editor turns pointer positions into levels, and how bars and custom
 * amplitudes are kept in step. A drag changes the bar at once, writes the amplitude to the
 * settings if there are any, and raises one delayed signal for a whole burst of moves. A refresh
 * goes the other way and computes the bars from the settings. The fixture fixes the widget's size,
 * so pixel positions can be worked out by hand.
 */
#include "ToneGenerator/Window/Harmonics/HarmonicAmplitudeEditor.h"

#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 450 x 100 pixels: bar i stands at x = 10 (i + 1); y = 10 is 0 dB, y = 55 is -40 dB.
class HarmonicAmplitudeEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.resize(450, 100);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    // The move is sent straight to the editor with the left button held, so the real pointer plays
    // no part.
    void drag(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), editor.mapToGlobal(QPointF(at)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &move);
    }

    HarmonicAmplitudeEditor editor;
    Options::ToneGeneratorOptions options;
};

TEST_F(HarmonicAmplitudeEditorTest, DraggingSetsTheLevelAndStoresACustomAmplitude)
{
    editor.setOptions(&options);
    QSignalSpy applied(&editor, &HarmonicAmplitudeEditor::onSetCustomAmplitudes);
    struct Case {
        QPoint at;
        int bar;
        double db;
    };
    // 45 pixels make 40 dB, so -100 dB would be reached at y = 122.5 and the drag to y = 400 is
    // held there. Positions beside the bars go to the nearest end.
    const Case cases[] = {
        { { 30, 55 }, 2, -40.0 },
        { { 31, 0 }, 2, 0.0 }, // above the top of the scale
        { { 100, 400 }, 9, -100.0 }, // below the bottom goes on to -100 dB
        { { 2, 10 }, 0, 0.0 }, // left of the first bar
        { { 449, 55 }, 44, -40.0 }, // right of the last bar
    };
    for (const Case& c : cases) {
        drag(c.at);
        // A bar is 1 at 0 dB and loses 1/80 for each dB: -40 gives 0.5 and -100 gives -0.25, so
        // values below zero are allowed.
        const double value = (c.db + 40.0) / 80.0 + 0.5;
        EXPECT_NEAR(editor.barValues()[size_t(c.bar)], value, 1e-4) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(options.customAmplitudes[size_t(c.bar)], std::pow(10.0, c.db / 20.0), 1e-6);
    }
    EXPECT_EQ(options.overtoneAmplitudeType, 4);
    EXPECT_TRUE(editor.levelLabel().text().startsWith("h45<br/>"));
    // The signal is delayed, so it hasn't come yet right after the moves. The extra wait below
    // would reveal a second one.
    EXPECT_EQ(applied.count(), 0);
    EXPECT_TRUE(applied.wait(500));
    QTest::qWait(150);
    EXPECT_EQ(applied.count(), 1) << "a burst of moves is applied once";
}

TEST_F(HarmonicAmplitudeEditorTest, WithoutSettingsOnlyTheBarsChange)
{
    QSignalSpy applied(&editor, &HarmonicAmplitudeEditor::onSetCustomAmplitudes);
    drag({ 30, 55 });
    EXPECT_NEAR(editor.barValues()[2], 0.5, 1e-4);
    QTest::qWait(200);
    EXPECT_EQ(applied.count(), 0);
}

// A press uses the place of the last move, not its own position, so without a move there is no bar
// to set.
TEST_F(HarmonicAmplitudeEditorTest, APressWithoutAPreviousMoveChangesNothing)
{
    editor.setOptions(&options);
    const std::vector<double> before = options.customAmplitudes;
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(30, 55));
    EXPECT_EQ(options.customAmplitudes, before);
    EXPECT_FLOAT_EQ(editor.barValues()[0], 1.0f);
}

TEST_F(HarmonicAmplitudeEditorTest, RefreshShowsWhatTheGeneratorComputes)
{
    options.overtoneNumberType = 0;
    options.numHarmonics = 12;
    options.overtoneAmplitudeType = 2;
    editor.setOptions(&options);
    editor.refreshBars(true);
    const std::vector<float>& bars = editor.barValues();
    EXPECT_GT(bars[0], bars[1]);
    EXPECT_GT(bars[1], bars[3]);
    EXPECT_GT(bars[11], 0.0f);
    // With 12 harmonics the last bar in use has index 11; the next one is 0, which stands for -80
    // dB.
    EXPECT_FLOAT_EQ(bars[12], 0.0f);
    ASSERT_EQ(options.customAmplitudes.size(), 100u);
    EXPECT_NEAR(bars[1], (20.0 * std::log10(options.customAmplitudes[1]) + 40.0) / 80.0 + 0.5, 1e-4);

    // The custom law keeps what was drawn until a forced refresh.
    drag({ 20, 55 });
    // bars refers to the editor's own values, so the drawn level is copied before the refresh can
    // change it.
    const float drawn = bars[1];
    editor.refreshBars(false);
    EXPECT_FLOAT_EQ(editor.barValues()[1], drawn);
}

TEST_F(HarmonicAmplitudeEditorTest, BarsBeyondTheHarmonicCountAreGray)
{
    options.overtoneNumberType = 0;
    options.numHarmonics = 12;
    editor.setOptions(&options);
    editor.refreshBars(true);
    const QImage image = editor.grab().toImage();
    const int bottom = image.height() - 3;
    // Harmonic 3 is active and not an octave; harmonic 21 is past the count.
    EXPECT_EQ(image.pixelColor(30, bottom), ColorTable::getQColor(ColorTable::ScaleTicks));
    EXPECT_EQ(image.pixelColor(210, bottom), QColor(Qt::gray));
    // x = 25 lies midway between the bars at 20 and 30, so the background shows.
    EXPECT_EQ(image.pixelColor(25, bottom), ColorTable::getQColor(ColorTable::ScaleBackground));
}

// The fixture sets a size, so this test makes its own editor. With a spacing of 0 there is no bar
// to find, and -1 keeps a move from changing a level.
TEST(HarmonicAmplitudeEditorUnsized, BeforeTheFirstResizeNothingIsHit)
{
    HarmonicAmplitudeEditor editor;
    EXPECT_EQ(editor.barSpacing(), 0.0);
    EXPECT_EQ(editor.barAt(10.0), -1);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&editor, &move);
    for (float value : editor.barValues())
        EXPECT_FLOAT_EQ(value, 1.0f);
}

} // namespace
