// A document of two tracks shows one lane per track in the wave view and in the time ruler, each
// headed by its track's name. While the pointer is over the wave view's lanes their headers show
// their buttons, the pointer turns into a hand over a button, the listen button of a lane that is
// not heard makes it heard and analysed with the other, and its hide button hides its track.
#include "PointerNames.h"
#include "RemoteProgramTest.h"
#include "WaveLanes.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

namespace {

// The header's rows: the margin above the buttons, the buttons and the margin below them (the
// handle size at a scale of one is 15 pixels); the buttons' rows, which a button's tool tip, shown
// below it, leaves alone.
constexpr int headerHeight = 3 + 15 + 3;
constexpr int buttonsFrom = 3;
constexpr int buttonsTo = 3 + 14;

int brightest(const QImage& image, const QRect& area)
{
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, qGray(image.pixel(x, y)));
    }
    return best;
}

class LaneHeaders : public RemoteProgramTest {
protected:
    // Two quiet tones of four seconds, the second added as a track, with the wave view shown.
    void openTwoTracks()
    {
        const std::string low = writeRecording("low.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
        const std::string high = writeRecording("high.wav", TestSupport::sine(330.0, 48000, 4 * 48000, 0.1));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ low }));
        ASSERT_TRUE(waitForTitle("low.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        ASSERT_FALSE(
            remote.result("track.add", { { "path", QString::fromStdString(high) }, { "align", false } })
                .isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } }).isEmpty())
            << remote.lastReply();
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_window = *window->extents();
    }

    // A settled grab of the main window in which both views show two lanes and the condition holds
    // ("<name>.png"); a null image when there is none before the deadline.
    template <typename Condition> QImage settledLanes(const std::string& name, Condition&& condition)
    {
        remote.result("app.waitIdle");
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                const WaveLanes::Views views = WaveLanes::find(image);
                return views.wave.size() == 2 && views.ruler.size() == 2 && condition(image, views);
            },
            last);
        return settled ? last : QImage();
    }

    int laneBits() { return remote.result("track.list").value("laneBits").toInt(-1); }

    Accessible::Rect m_window;
};

TEST_F(LaneHeaders, LanesAreNamedAndTheirButtonsAct)
{
    ASSERT_NO_FATAL_FAILURE(openTwoTracks());
    // Away from the views: the headers show the names alone.
    screen().moveTo(m_window.x + m_window.width / 2, m_window.y + m_window.height - 2);
    const auto named = [](const QImage& image, const WaveLanes::Views& views) {
        for (const auto* lanes : { &views.wave, &views.ruler }) {
            for (const WaveLanes::Lane& lane : *lanes) {
                if (WaveLanes::headerInk(image, lane, headerHeight, 300).width() < 15)
                    return false;
            }
        }
        return true;
    };
    const QImage names = settledLanes("names", named);
    ASSERT_FALSE(names.isNull()) << "the lanes are not named; see names.png";
    const WaveLanes::Views views = WaveLanes::find(names);
    ASSERT_EQ(laneBits(), 1) << "only the first lane is heard at first: " << remote.lastReply();
    const WaveLanes::Lane& muted = views.wave[1];
    const QRect mutedName = WaveLanes::headerInk(names, muted, headerHeight, 300);
    const QRect heardName = WaveLanes::headerInk(names, views.wave[0], headerHeight, 300);
    EXPECT_LT(brightest(names, mutedName), brightest(names, heardName) - 20)
        << "the lane that is not heard is not named in a dimmer colour; see names.png";

    // The listen button follows the name, half a button's width after it: over it the pointer is
    // a hand. (Where exactly depends on the font's measure of the name.)
    const int buttonRow = muted.top + (buttonsFrom + buttonsTo) / 2;
    bool overButton = false;
    for (int offset : { 17, 13, 21, 10, 24 }) {
        screen().moveTo(m_window.x + mutedName.right() + offset, m_window.y + buttonRow);
        overButton = waitUntil(
            [&] { return PointerNames::shows(screen().pointerName(), PointerNames::Shape::PointingHand); },
            std::chrono::seconds(3));
        if (overButton)
            break;
    }
    ASSERT_TRUE(overButton) << "no lane button after the name of the second lane; the pointer shows \""
                            << screen().pointerName() << "\"; see names.png";

    // Every lane of the wave view shows its buttons while the pointer is over one of them: listen,
    // listen alone and hide after the name, and on the first lane the lane menu's button at the end.
    std::vector<std::pair<int, int>> buttons;
    const QImage hovered = settledLanes("buttons", [&](const QImage& image, const WaveLanes::Views& found) {
        const WaveLanes::Lane& lane = found.wave[1];
        buttons = WaveLanes::changedColumns(names, image, lane.top + buttonsFrom, lane.top + buttonsTo,
            mutedName.right() + 3, mutedName.right() + 80);
        return buttons.size() >= 3;
    });
    ASSERT_FALSE(hovered.isNull()) << "the second lane shows no listen, listen alone and hide buttons; see "
                                      "names.png and buttons.png";
    for (const auto& [first, last] : buttons)
        EXPECT_GE(last - first + 1, 8) << "a button of " << last - first + 1 << " columns; see buttons.png";
    const WaveLanes::Lane& first = views.wave[0];
    EXPECT_GE(WaveLanes::changedColumns(names, hovered, first.top + buttonsFrom, first.top + buttonsTo,
                  heardName.right() + 3, heardName.right() + 80)
                  .size(),
        3u)
        << "the first lane shows no buttons with the second; see buttons.png";
    EXPECT_FALSE(WaveLanes::changedColumns(
        names, hovered, first.top + buttonsFrom, first.top + buttonsTo, first.right - 25, first.right)
                     .empty())
        << "the first lane shows no menu button at its end; see buttons.png";

    // The first button listens to the lane with the others, and its name brightens.
    const int listen = (buttons[0].first + buttons[0].second) / 2;
    screen().click(m_window.x + listen, m_window.y + buttonRow);
    EXPECT_TRUE(waitUntil([&] { return laneBits() == 3; }, Deadlines::reaction))
        << "the listen button does not make the second lane heard: " << remote.lastReply();
    const QImage heard = settledLanes("heard", [&](const QImage& image, const WaveLanes::Views&) {
        return brightest(image, mutedName) >= brightest(names, heardName) - 10;
    });
    EXPECT_FALSE(heard.isNull()) << "the heard lane's name keeps the dim colour; see heard.png";

    // The third hides the lane's track: the wave view keeps one lane.
    const int hide = (buttons[2].first + buttons[2].second) / 2;
    screen().moveTo(m_window.x + hide, m_window.y + buttonRow);
    ASSERT_TRUE(waitUntil(
        [&] { return PointerNames::shows(screen().pointerName(), PointerNames::Shape::PointingHand); },
        Deadlines::reaction))
        << "no button where the hide button was seen; see buttons.png";
    screen().click(m_window.x + hide, m_window.y + buttonRow);
    EXPECT_TRUE(
        waitUntil([&] { return remote.result("track.list").value("visibleTrackBits").toInt(-1) == 1; },
            Deadlines::reaction))
        << "the hide button does not hide the second track: " << remote.lastReply();
    remote.result("app.waitIdle");
    QImage last;
    EXPECT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("hidden"); },
        [](const QImage& image) { return WaveLanes::find(image).wave.size() == 1; }, last))
        << "the hidden track's lane still shows; see hidden.png";
}

} // namespace
