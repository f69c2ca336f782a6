// Dragging the box on the time ruler moves the spectrogram's range with it; the time ruler keeps
// showing the whole document, with the box where it was let go. Let go over the playback cursor,
// the spectrogram follows playback again; let go away from it, the spectrogram keeps the range the
// user chose while the document plays.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"


#include <cmath>
#include <ostream>

namespace {

struct Case {
    const char* name;
    // Where the middle of the box (one second long, from 2 s to 3 s) is let go.
    double toSeconds;
    // Whether the range then holds the playback cursor (at 0.3 s).
    bool followsPlayback;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = {
    { "OverTheCursor", 0.6, true },
    { "AwayFromTheCursor", 3.3, false },
};

constexpr double cursorSeconds = 0.3;
constexpr double lengthSeconds = 4.0;
// Two pixels of the time ruler, and a column of the spectrogram.
constexpr double slack = 0.02;

// The light columns of a row: the box's frame and the edges of the spectrogram's range.
std::vector<int> lightColumns(const QImage& image, int y, int from, int to)
{
    std::vector<int> columns;
    for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 170)
            columns.push_back(x);
    }
    return columns;
}

bool near(const std::vector<int>& columns, int x)
{
    return std::any_of(columns.begin(), columns.end(), [x](int c) { return std::abs(c - x) <= 3; });
}

class SpectrogramBox : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    void openTone()
    {
        ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
        ASSERT_FALSE(
            remote.result("view.set", { { "spectrogramStartSec", 2.0 }, { "spectrogramEndSec", 3.0 } })
                .isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", cursorSeconds } }).isEmpty())
            << remote.lastReply();
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_window = *window->extents();
    }

    // The settled grab ("<name>.png") in which the time ruler's lane and the box on it show the
    // range; a null image when there is none before the deadline.
    QImage settledBox(const std::string& name, double start, double end)
    {
        remote.result("app.waitIdle");
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                const WaveLanes::Views lanes = WaveLanes::find(image);
                if (lanes.ruler.size() != 1)
                    return false;
                m_ruler = lanes.ruler[0];
                const std::vector<int> light
                    = lightColumns(image, m_ruler.middle, m_ruler.left, m_ruler.right);
                return near(light, m_ruler.columnOf(start, 0.0, lengthSeconds))
                    && near(light, m_ruler.columnOf(end, 0.0, lengthSeconds));
            },
            last);
        return settled ? last : QImage();
    }

    // The spectrogram's range, when view.get answers.
    std::pair<double, double> shown()
    {
        const QJsonObject view = remote.result("view.get");
        m_playback = view.value("playbackSec").toDouble();
        return { view.value("spectrogramStartSec").toDouble(), view.value("spectrogramEndSec").toDouble() };
    }

    Accessible::Rect m_window;
    WaveLanes::Lane m_ruler;
    double m_playback = 0.0;
};

TEST_P(SpectrogramBox, DraggingTheBoxMovesTheSpectrogramsRange)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    ASSERT_FALSE(settledBox("before", 2.0, 3.0).isNull())
        << "no box on the time ruler from 2 s to 3 s; see before.png";

    // Held in its middle and let go elsewhere, the box keeps its length.
    const int y = m_window.y + m_ruler.middle;
    screen().drag(m_window.x + m_ruler.columnOf(2.5, 0.0, lengthSeconds), y,
        m_window.x + m_ruler.columnOf(GetParam().toSeconds, 0.0, lengthSeconds), y);
    const double start = GetParam().toSeconds - 0.5;
    const double end = GetParam().toSeconds + 0.5;
    std::pair<double, double> range;
    EXPECT_TRUE(waitUntil(
        [&] {
            range = shown();
            return std::abs(range.first - start) <= slack && std::abs(range.second - end) <= slack;
        },
        Deadlines::reaction))
        << "the spectrogram shows " << range.first << " s to " << range.second
        << " s after the drag: " << remote.lastReply();
    EXPECT_FALSE(settledBox("after", start, end).isNull())
        << "the time ruler does not show the whole document with the box at the spectrogram's range; see "
           "before.png and after.png";

    ASSERT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
    if (GetParam().followsPlayback) {
        EXPECT_TRUE(waitUntil(
            [&] {
                range = shown();
                return m_playback > end + 0.2 && range.first <= m_playback && m_playback <= range.second;
            },
            Deadlines::reaction))
            << "the spectrogram shows " << range.first << " s to " << range.second
            << " s while playback is at " << m_playback << " s: " << remote.lastReply();
    } else {
        ASSERT_TRUE(waitUntil(
            [&] {
                range = shown();
                return m_playback > 1.5;
            },
            Deadlines::reaction))
            << "playback does not pass 1.5 s: " << remote.lastReply();
        EXPECT_NEAR(range.first, start, slack)
            << "the spectrogram left the chosen range while the document played";
        EXPECT_NEAR(range.second, end, slack);
    }
    remote.result("transport.stop");
}

INSTANTIATE_TEST_SUITE_P(LetGo, SpectrogramBox, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
