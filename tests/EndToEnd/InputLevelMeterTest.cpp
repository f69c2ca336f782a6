// The input level meter as its user sees it on the recording page of the Settings window: with a
// tone at the sound server's default source, the program's input, the meter behind the input
// volume slider fills in green; with a silent source it stays empty.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QImage>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    int sourceSineHz;
    bool filled;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class InputLevelMeter : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = GetParam().sourceSineHz;
        return options;
    }

    // The green pixels of the meter in the slider's place on the screen, saved as "meter.png";
    // -1 when the slider has no place.
    int meterPixels(const Accessible& slider)
    {
        const auto box = slider.extents();
        if (!box || box->width < 1 || box->height < 1)
            return -1;
        const QImage shown = screen().grab(QRect(box->x, box->y, box->width, box->height));
        shown.save(QString::fromStdString((world().folder() / "meter.png").string()));
        int green = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                green += qGreen(p) >= 150 && qGreen(p) > qRed(p) + 25 && qGreen(p) > qBlue(p) + 25 ? 1 : 0;
            }
        }
        return green;
    }
};

TEST_P(InputLevelMeter, TheMeterShowsWhatTheInputHears)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Recording"));
    std::optional<Accessible> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    std::optional<Accessible> slider;
    ASSERT_TRUE(waitUntil(
        [&] {
            slider = settings->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_SLIDER && n.showing(); }, 30);
            return slider.has_value();
        },
        Deadlines::reaction))
        << settings->describe(16);

    // A meter that fills fills within moments; an empty one is judged after as long.
    int green = -1;
    const bool filled = waitUntil([&] { return (green = meterPixels(*slider)) >= 20; },
        GetParam().filled ? std::chrono::milliseconds(Deadlines::reaction) : std::chrono::milliseconds(3000));
    ASSERT_GE(green, 0) << "the slider has no place on the screen";
    EXPECT_EQ(filled, GetParam().filled) << green << " green pixels in the meter; see meter.png; log:\n" << runLog();
}

INSTANTIATE_TEST_SUITE_P(, InputLevelMeter,
    testing::Values(Case { "ATone", 440, true }, Case { "Silence", 0, false }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
