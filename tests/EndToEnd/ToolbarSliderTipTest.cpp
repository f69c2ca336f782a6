// The brightness and contrast sliders of the main toolbar while the user drags them: pressed on
// the handle, dragged 20 pixels and held, each shows its value in a tip over the handle, on the
// screen above the window, with the text of the value the slider has come to; the tip goes with
// the release. The press is the program's first click, which also activates it.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <cmath>

namespace {

struct Case {
    const char* name;
    // The text before the value, as the tip and the slider's tool tip start.
    std::string prefix;
    int minimum;
    int maximum;
    // The brightness slider shows the top of the range below 0 dB: its value negated.
    bool negated;
};

class ToolbarSliderTip : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    // The program's shown window whose text starts with the prefix.
    std::optional<Accessible> tipStartingWith(const std::string& prefix) const
    {
        for (const Accessible& window : windows()) {
            if (window.text().rfind(prefix, 0) == 0)
                return window;
        }
        return std::nullopt;
    }
};

QRect rectOf(const Accessible::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

TEST_P(ToolbarSliderTip, ShowsTheValueOverTheHandleWhileDragged)
{
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    std::optional<Accessible> slider;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto main = mainWindow();
            slider = main ? main->find(
                         [&](const Accessible& n) {
                             return n.role() == ATSPI_ROLE_SLIDER && n.showing()
                                 && n.description().rfind(c.prefix, 0) == 0;
                         },
                         30)
                          : std::nullopt;
            return slider.has_value();
        },
        Deadlines::reaction))
        << "no slider whose tool tip starts \"" << c.prefix << "\":\n" << describeWindows();
    const auto place = slider->extents();
    const auto before = slider->value();
    ASSERT_TRUE(place && before) << "the slider has no place or no value";
    ASSERT_GT(place->width, 40);
    QImage unpressed;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return screen().grab(); }, [](const QImage&) { return true; },
        unpressed));

    // The handle's centre, for a handle about 15 pixels long: off by a pixel or two for another
    // length, well inside the handle.
    const double fraction = (*before - c.minimum) / double(c.maximum - c.minimum);
    const int x = place->x + int(std::lround((place->width - 15) * fraction)) + 7;
    const int y = place->y + place->height / 2;
    screen().pressAndMove(x, y, x + 20, y);

    // Held: the tip says the value the slider has now, stands over the handle and is seen there.
    std::optional<Accessible> tip;
    std::string expected;
    const bool told = waitUntil(
        [&] {
            const auto value = slider->value();
            if (!value || *value == *before)
                return false;
            expected = c.prefix + std::to_string(int(std::lround(c.negated ? -*value : *value))) + " dB";
            tip = tipStartingWith(c.prefix);
            return tip && tip->text() == expected;
        },
        Deadlines::reaction);
    const auto tipPlace = tip ? tip->extents() : std::nullopt;
    QImage held;
    const bool seen = tipPlace
        && Pictures::waitForSettled([&] { return screen().grab(rectOf(*tipPlace)); },
            [&](const QImage& shot) {
                return Pictures::differingFraction(shot, unpressed.copy(rectOf(*tipPlace)), 40) > 0.3;
            },
            held);
    screen().release();
    ASSERT_TRUE(told) << "no tip \"" << expected << "\" while the slider is held (it was at " << *before
                      << ", is at " << slider->value().value_or(-1) << "); the tip says \""
                      << (tip ? tip->text() : std::string()) << "\":\n"
                      << describeWindows();
    ASSERT_TRUE(tipPlace.has_value());
    EXPECT_TRUE(seen) << "the tip does not show on the screen: the grab of its place, " << Pictures::shape(rectOf(*tipPlace))
                      << ", is what the window shows there without it";
    held.save(QString::fromStdString((world().folder() / "held-tip.png").string()));
    EXPECT_LE(tipPlace->x, x + 20);
    EXPECT_GE(tipPlace->x + tipPlace->width, x + 20) << "the tip is not over the handle";
    EXPECT_LE(tipPlace->y + tipPlace->height, place->y + place->height) << "the tip stands below the slider";

    EXPECT_TRUE(waitUntil([&] { return !tipStartingWith(c.prefix); }, Deadlines::reaction))
        << "the tip stays after the release:\n" << describeWindows();
}

INSTANTIATE_TEST_SUITE_P(, ToolbarSliderTip,
    testing::Values(Case { "Brightness", "Dynamic Range Top (Brightness): ", 0, 50, true },
        Case { "Contrast", "Displayed Dynamic Range (Contrast): ", 5, 200, false }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
