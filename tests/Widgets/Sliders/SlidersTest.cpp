/*
 * Tests the input slider with its level meter, the output slider and the helpers that turn values
 * into fractions. A fake host supplies volume and devices and records what the sliders ask of it.
 * Levels enter through inputLevelChanged() with a time in nanoseconds, which decides whether a
 * repaint is due. Meter drawing is checked by grabbing the widget and measuring colours, and
 * device menus by driving a real popup.
 */
#include "Widgets/Sliders/LevelMeterSlider.h"
#include "Widgets/Sliders/OutputVolumeSlider.h"
#include "Widgets/Sliders/VolumeSliderHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

// The public fields are both the answers given to the slider and the record of its calls. An index
// of -1 in changedInput or switchedOutput means that no device was chosen.
class FakeHost : public VolumeSliderHost {
public:
    int levelMeterUpdateFrequency() const override { return frequency; }
    bool inputVolumeSettable() const override { return settable; }
    int inputVolumePercent() const override { return volume; }
    void enumerateDevices() override { ++enumerations; }
    QStringList inputDeviceNames() const override { return inputs; }
    int selectedInputIndex() const override { return selectedInput; }
    void changeInputDevice(int index) override { changedInput = index; }
    void restartLevelMeter() override { ++restarts; }
    QStringList outputDeviceNames() const override { return outputs; }
    int selectedOutputIndex() const override { return selectedOutput; }
    void switchOutputDevice(int index) override { switchedOutput = index; }
    QLabel* addContextMenuTitle(QMenu& menu) override
    {
        auto* title = new QLabel(&menu);
        // The text is read when the menu opens, because the caller can fill the label only after
        // this method has returned it. The copy outlives the label, which is deleted with its
        // menu.
        QObject::connect(&menu, &QMenu::aboutToShow, title, [this, title] { titleText = title->text(); });
        return title;
    }

    int frequency = 10;
    bool settable = true;
    int volume = 40;
    int enumerations = 0;
    QStringList inputs { "Built-in Microphone", "USB 100% Mic" };
    int selectedInput = 1;
    int changedInput = -1;
    int restarts = 0;
    QStringList outputs { "Speakers", "Headphones" };
    int selectedOutput = 0;
    int switchedOutput = -1;
    QString titleText;
};

constexpr int64_t second = 1'000'000'000;

// Runs the context menu of the slider and picks the action at position index of the menu.
void pickFromContextMenu(QWidget& slider, int index)
{
    // The timer is started before the event is sent, because the menu runs an event loop of its
    // own and sendEvent() returns only after it closes. The lambda runs inside that loop and
    // closes the menu with Return.
    QTimer::singleShot(0, [index] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(menu->actions().at(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), slider.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&slider, &event);
}

// The widest run of meter colour along the middle row, counted from the left edge.
int meterEnd(const QImage& image, int y)
{
    // Gaps do not end the search: the result is one past the last coloured column, so a peak mark
    // beyond the bar counts. Grey pixels have nearly equal channels and are passed over, and a row
    // without colour gives 0.
    int end = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.green() > c.blue() + 40 || c.red() > c.blue() + 40)
            end = x + 1;
    }
    return end;
}

} // namespace

TEST(SliderFraction, RoundTripsThroughTheRange)
{
    QSlider slider;
    slider.setRange(0, 500);
    setSliderFraction(slider, 0.5f);
    EXPECT_EQ(slider.value(), 250);
    EXPECT_FLOAT_EQ(sliderFraction(slider), 0.5f);
    slider.setRange(-100, 100);
    // The exact value is -100 + 0.0025 * 200 = -99.5.
    setSliderFraction(slider, 0.0025f); // -99.5 rounds away from zero
    EXPECT_EQ(slider.value(), -100);
    // An empty range has no span to divide by and yields 0.
    slider.setRange(7, 7);
    EXPECT_FLOAT_EQ(sliderFraction(slider), 0.0f);
}

TEST(LevelMeterSlider, RepaintsAtMostAtTheUpdateFrequencyAndResetsAtOnce)
{
    FakeHost host;
    host.frequency = 4;
    LevelMeterSlider slider(nullptr, &host);
    slider.inputLevelChanged(second, 0.1f, 0.2f);
    EXPECT_EQ(slider.lastRepaintNs(), second);
    // Four updates a second means 250 ms between repaints. These calls reach only 100 ms after the
    // first, with a last level of 0.05 * 10 = 0.5.
    for (int i = 1; i <= 10; ++i)
        slider.inputLevelChanged(second + i * 10'000'000, 0.05f * i, 0.9f);
    EXPECT_EQ(slider.lastRepaintNs(), second) << "no repaint within 100 ms at 4 per second";
    EXPECT_FLOAT_EQ(slider.level(), 0.5f) << "levels in between are stored";
    // Exactly 250 ms is already enough.
    slider.inputLevelChanged(second + 250'000'000, 0.5f, 0.9f);
    EXPECT_EQ(slider.lastRepaintNs(), second + 250'000'000);

    // A negative time is a reset: it skips the wait, ignores the levels passed and clears the
    // repaint time.
    slider.inputLevelChanged(-1, 0.7f, 0.7f);
    EXPECT_EQ(slider.level(), 0.0f);
    EXPECT_EQ(slider.peak(), 0.0f);
    EXPECT_EQ(slider.lastRepaintNs(), 0);
}

TEST(LevelMeterSlider, LevelsFromAnotherThreadArriveOnTheSlidersThread)
{
    FakeHost host;
    LevelMeterSlider slider(nullptr, &host);
    // After join() the call has surely returned, yet the values wait in the event queue of the
    // slider's thread until processEvents() delivers them.
    std::thread audio([&] { slider.inputLevelChanged(second, 0.25f, 0.5f); });
    audio.join();
    EXPECT_EQ(slider.level(), 0.0f) << "nothing is written on the calling thread";
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(slider.level(), 0.25f);
    EXPECT_FLOAT_EQ(slider.peak(), 0.5f);
}

TEST(LevelMeterSlider, MeterLengthFollowsTheDecibelScale)
{
    struct Case {
        float level;
        double fraction;
    };
    // The scale covers 60 dB below full level. A level of 0.1 is -20 dB, giving (60 - 20) / 60 =
    // 2/3, and 0.001 is -60 dB, giving 0. Anything lower, even 0 with its infinite decibel value,
    // stays at 0.
    for (const Case& c : { Case { 0.001f, 0.0 }, Case { 0.0f, 0.0 }, Case { 0.0001f, 0.0 },
             Case { 0.1f, 2.0 / 3.0 }, Case { 1.0f, 1.0 } })
        EXPECT_NEAR(levelMeterFraction(c.level), c.fraction, 1e-6) << c.level;

    FakeHost host;
    host.settable = false; // no handle over the meter
    LevelMeterSlider slider(nullptr, &host);
    slider.setOrientation(Qt::Horizontal);
    slider.resize(301, 22);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QCoreApplication::processEvents();
    const int middle = 22 / 2 - 1;
    // One pixel of frame on either side leaves 299, so 2/3 ends near 199.3 + 2 = 201.3.
    const double L = 301 - 2;
    slider.inputLevelChanged(second, 0.1f, 0.1f);
    // The bar starts at the frame width and is f x L plus the frame width long.
    EXPECT_NEAR(meterEnd(slider.grab().toImage(), middle), 2.0 / 3.0 * L + 2, 1.0);
    // Two seconds on, well past the 100 ms between repaints at the host's 10 per second.
    slider.inputLevelChanged(3 * second, 1.0f, 1.0f);
    EXPECT_NEAR(meterEnd(slider.grab().toImage(), middle), L + 2, 1.0);
    slider.inputLevelChanged(5 * second, 0.001f, 0.001f);
    EXPECT_LE(meterEnd(slider.grab().toImage(), middle), 2);
}

TEST(LevelMeterSlider, PeakAboveTheLevelShowsAThreePixelMark)
{
    FakeHost host;
    host.settable = false;
    LevelMeterSlider slider(nullptr, &host);
    slider.setOrientation(Qt::Horizontal);
    slider.resize(301, 22);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QCoreApplication::processEvents();
    const int middle = 22 / 2 - 1;
    slider.inputLevelChanged(second, 0.1f, 0.5f);
    const QImage image = slider.grab().toImage();
    // A peak of 0.5 is about -6.02 dB, a fraction of 0.8997, and 0.8997 * 299 + 1 rounds to 270.
    // The mark covers columns 267 to 269, so column 265, read below, lies in the gap after the
    // bar's end near 201.
    const int markEnd = static_cast<int>(std::lround(levelMeterFraction(0.5f) * 299 + 1));
    EXPECT_EQ(meterEnd(image, middle), markEnd);
    const QColor beforeMark = image.pixelColor(markEnd - 5, middle);
    EXPECT_LT(std::abs(beforeMark.green() - beforeMark.blue()), 30)
        << "the bar background lies between bar and mark";

    // With the peak down at the level no separate mark remains, and the bar alone ends far to the
    // left.
    slider.inputLevelChanged(3 * second, 0.1f, 0.1f);
    EXPECT_LT(meterEnd(slider.grab().toImage(), middle), markEnd - 20);
}

TEST(LevelMeterSlider, WithoutSettableVolumeItStaysAtZeroAndSwallowsLeftClicks)
{
    FakeHost host;
    host.settable = false;
    LevelMeterSlider slider(nullptr, &host);
    slider.setOrientation(Qt::Horizontal);
    slider.resize(200, 22);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QCoreApplication::processEvents();
    EXPECT_FALSE(slider.isVolumeSettable());
    EXPECT_EQ(slider.value(), 0);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(180, 11));
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(slider.value(), 0);

    host.settable = true;
    host.volume = 40;
    // The slider takes over the host's changed answers with this call, after which the keyboard
    // moves it again.
    slider.refreshFromInputVolume();
    EXPECT_EQ(slider.maximum(), 100);
    EXPECT_EQ(slider.value(), 40);
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(slider.value(), 100);
}

TEST(LevelMeterSlider, ToolTipNamesTheDeviceAsItStands)
{
    FakeHost host;
    LevelMeterSlider slider(nullptr, &host);
    slider.refreshFromInputVolume();
    slider.updateToolTip();
    EXPECT_EQ(slider.toolTip(), "Input Volume for \"USB 100% Mic\": 40%");
    // The device name is inserted as it is, even where it looks like a placeholder. Only the
    // template's own marks are filled, with 12.6 rounded to 13 and the doubled percent sign
    // reduced to one.
    EXPECT_EQ(fillInputVolumeTemplate("%1 %.0f%%", "a %.0f %1 b", 12.6), "a %.0f %1 b 13%");
}

TEST(LevelMeterSlider, ContextMenuChangesOnlyToAnotherDevice)
{
    FakeHost host;
    LevelMeterSlider slider(nullptr, &host);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));

    // Positions count menu actions, and the title is not among them: 0 and 1 are the devices, 2
    // the separator and 3 the restart entry.
    pickFromContextMenu(slider, 1); // the selected device
    EXPECT_EQ(host.changedInput, -1);
    EXPECT_EQ(host.enumerations, 1);
    EXPECT_EQ(host.titleText, "Input Device<hr>");

    pickFromContextMenu(slider, 0);
    EXPECT_EQ(host.changedInput, 0);

    pickFromContextMenu(slider, 3); // after the separator
    EXPECT_EQ(host.restarts, 1);

    slider.setDeviceMenuEnabled(false);
    // Sent without the helper, since no menu should open for it to close. The count stays at 3,
    // one for each menu opened above.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), slider.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&slider, &event);
    EXPECT_EQ(host.enumerations, 3);
}

TEST(OutputVolumeSlider, ContextMenuSwitchesOnlyToAnotherDevice)
{
    FakeHost host;
    OutputVolumeSlider slider(nullptr, &host);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    // The fake host has output 0 selected, so picking it must not reach switchOutputDevice().
    pickFromContextMenu(slider, 0);
    EXPECT_EQ(host.switchedOutput, -1);
    pickFromContextMenu(slider, 1);
    EXPECT_EQ(host.switchedOutput, 1);
    EXPECT_EQ(host.titleText, "Output Device<hr>");
}
