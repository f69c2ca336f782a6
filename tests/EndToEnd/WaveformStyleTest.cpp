// The waveform styles of the wave view's context menu (Symmetric or Skyline Layout, Linear or
// Decibel Amplitude) redraw the lanes and their amplitude scale in the chosen style: a quiet tone,
// drawn thin about the lane's middle when symmetric and linear, stands from the lane's foot when
// skyline, and tall on a decibel scale, whose numbers differ from the linear ones.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace {

// The waveform's colour: blue well above red.
bool waveform(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 80;
}

// The rows of the waveform in one column of the views.
struct Rows {
    int first = -1;
    int last = -1;
    int height() const { return first < 0 ? 0 : last - first + 1; }
};

// The first run of waveform rows from the top of the column: the wave view's lane.
Rows waveRows(const QImage& views, int x)
{
    for (int y = 0; y < views.height(); ++y) {
        if (!waveform(views.pixel(x, y)))
            continue;
        Rows run { y, y };
        while (run.last + 1 < views.height() && waveform(views.pixel(x, run.last + 1)))
            ++run.last;
        return run;
    }
    return {};
}

struct Style {
    const char* name;
    const char* entry;
    bool skyline;
    bool decibel;
};

void PrintTo(const Style& style, std::ostream* out)
{
    *out << style.name;
}

const Style styles[] = {
    { "SymmetricDecibel", "Symmetric Layout + Decibel Amplitude", false, true },
    { "SkylineLinear", "Skyline Layout + Linear Amplitude", true, false },
    { "SkylineDecibel", "Skyline Layout + Decibel Amplitude", true, true },
};

// The rows of the wave view's lane either side of its middle that its scale's numbers stand in.
constexpr int kHalfLane = 55;

class WaveformStyle : public RemoteProgramTest, public testing::WithParamInterface<Style> {
protected:
    // The main window's picture, settled, and where the wave view's lane and scale stand in it.
    struct Picture {
        QImage views;
        Rows rows;
        // The lane's column two thirds across the window, and the waveform's left edge there.
        int x = 0;
        int left = 0;
    };

    Picture settled(const std::string& name, const std::function<bool(const Picture&)>& condition)
    {
        Picture picture;
        QImage last;
        remote.result("app.waitIdle");
        Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& views) {
                picture.views = views;
                picture.x = views.width() * 2 / 3;
                picture.rows = waveRows(views, picture.x);
                if (picture.rows.height() == 0)
                    return false;
                const int y = (picture.rows.first + picture.rows.last) / 2;
                picture.left = picture.x;
                while (picture.left > 0 && waveform(views.pixel(picture.left - 1, y)))
                    --picture.left;
                return condition(picture);
            },
            last);
        return picture;
    }

    // The part of the views left of the lane's waveform, over the lane's rows: its amplitude scale.
    static QImage scale(const Picture& picture, int top, int bottom)
    {
        const int width = std::min(picture.left, 80);
        return picture.views.copy(picture.left - width, top, width, bottom - top + 1);
    }

    // The entry of the wave view's context menu, chosen as the user chooses it.
    void chooseInWaveView(const Picture& picture, const std::string& entry)
    {
        const auto window = mainWindow();
        ASSERT_TRUE(window && window->extents());
        const Accessible::Rect frame = *window->extents();
        const PoppedMenu popped = rightClickMenu(
            QPoint(frame.x + picture.x, frame.y + (picture.rows.first + picture.rows.last) / 2));
        const auto item = std::find_if(popped.items.begin(), popped.items.end(),
            [&](const Accessible& candidate) { return candidate.name() == entry; });
        ASSERT_NE(item, popped.items.end()) << "no entry \"" << entry << "\" in the wave view's menu";
        const auto place = item->extents();
        ASSERT_TRUE(place) << entry;
        screen().click(place->x + place->width / 2, place->y + place->height / 2);
        ASSERT_TRUE(menuCloses());
    }
};

TEST_P(WaveformStyle, TheLaneAndItsScaleFollowTheChosenStyle)
{
    const Style& style = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const QJsonObject shown = remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } });
    ASSERT_TRUE(shown.value("checked").toBool()) << remote.lastReply();

    // Symmetric and linear: a thin band about the lane's middle.
    const Picture before = settled("before", [](const Picture& p) { return p.left > 100; });
    ASSERT_GT(before.left, 100) << "no wave view with its scale; see before.png";
    const int middle = (before.rows.first + before.rows.last) / 2;
    const int top = middle - kHalfLane;
    const int bottom = middle + kHalfLane;
    const QImage linearScale = scale(before, top, bottom);

    ASSERT_NO_FATAL_FAILURE(chooseInWaveView(before, style.entry));
    const Picture after = settled(
        "after", [&](const Picture& p) { return p.left > 100 && scale(p, top, bottom) != linearScale; });
    ASSERT_GT(after.left, 100) << "no wave view with its scale; see after.png";
    EXPECT_NE(scale(after, top, bottom), linearScale)
        << "the amplitude scale did not change; see before.png and after.png";
    const int centre = (after.rows.first + after.rows.last) / 2;
    if (style.skyline) {
        EXPECT_GT(centre, middle + 10) << "the waveform does not stand from the lane's foot; see after.png";
        EXPECT_GT(after.rows.last, before.rows.last + 10) << "see after.png";
    } else {
        EXPECT_NEAR(centre, middle, 2) << "the waveform is not drawn about the lane's middle; see after.png";
    }
    if (style.decibel)
        EXPECT_GE(after.rows.height(), 3 * before.rows.height())
            << "a quiet tone is not tall on the decibel scale; see after.png";
    else
        EXPECT_LE(after.rows.height(), 2 * before.rows.height()) << "see after.png";

    // Symmetric and linear again: the picture of the start comes back.
    ASSERT_NO_FATAL_FAILURE(chooseInWaveView(after, "Symmetric Layout + Linear Amplitude"));
    const Picture again = settled(
        "again", [&](const Picture& p) { return p.left > 100 && scale(p, top, bottom) == linearScale; });
    EXPECT_EQ(scale(again, top, bottom), linearScale)
        << "the amplitude scale is not the linear one again; see before.png and again.png";
    EXPECT_EQ(again.rows.first, before.rows.first) << "see before.png and again.png";
    EXPECT_EQ(again.rows.last, before.rows.last) << "see before.png and again.png";
}

INSTANTIATE_TEST_SUITE_P(Styles, WaveformStyle, testing::ValuesIn(styles),
    [](const testing::TestParamInfo<Style>& info) { return std::string(info.param.name); });

} // namespace
