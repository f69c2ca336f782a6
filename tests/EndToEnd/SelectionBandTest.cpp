// The wave view shows the selection as a band of the selection's background behind the waveform,
// over the selected time, whether the selection comes from a script or from a drag of the mouse,
// and loses it when the selection is cleared.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"


#include <cstdlib>
#include <sstream>

namespace {

int difference(QRgb a, QRgb b)
{
    return std::max(
        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

bool waveform(QRgb pixel)
{
    return qBlue(pixel) >= 180 && qBlue(pixel) - qRed(pixel) >= 60 && qBlue(pixel) - qGreen(pixel) >= 60;
}

std::string describe(const std::vector<std::pair<int, int>>& runs)
{
    std::ostringstream text;
    for (const auto& [first, last] : runs)
        text << "[" << first << ", " << last << "] ";
    return runs.empty() ? std::string("none") : text.str();
}

class SelectionBand : public RemoteProgramTest {
protected:
    // A quiet tone of four seconds with the wave view shown over the whole of it; the pointer
    // rests away from the views.
    void openTone()
    {
        ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
        ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } }).isEmpty())
            << remote.lastReply();
        const QJsonObject view = remote.result("view.get");
        m_start = view.value("timelineStartSec").toDouble();
        m_end = view.value("timelineEndSec").toDouble();
        ASSERT_GT(m_end, m_start) << remote.lastReply();
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_window = *window->extents();
        awayFromTheViews();
        const QImage first = settledWindow("before", [](const QImage& image, const WaveLanes::Lane&) {
            return !image.isNull();
        });
        ASSERT_FALSE(first.isNull()) << "the wave view shows no lane; see before.png";
        m_lane = WaveLanes::find(first).wave[0];
        // A row of the lane's background above the waveform's band.
        int y = m_lane.middle;
        while (y > 0 && waveform(first.pixel(m_lane.left + 10, y)))
            --y;
        m_row = y - 8;
        ASSERT_GT(m_row, 0);
        ASSERT_TRUE(bandColumns(first).empty()) << describe(bandColumns(first)) << "; see before.png";
    }

    void awayFromTheViews() { screen().moveTo(m_window.x + m_window.width - 2, m_window.y + m_window.height - 2); }

    // A settled grab of the main window with the wave view's one lane in it, for which the
    // condition holds ("<name>.png"); a null image when there is none before the deadline.
    template <typename Condition> QImage settledWindow(const std::string& name, Condition&& condition)
    {
        remote.result("app.waitIdle");
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                const WaveLanes::Views views = WaveLanes::find(image);
                return views.wave.size() == 1 && condition(image, views.wave[0]);
            },
            last);
        return settled ? last : QImage();
    }

    // The runs of columns of the lane's background row that differ from the background at the
    // lane's right end (never selected here), clear of the box edges at the ends; a line of one
    // or two columns on its own (the playback cursor) is no band.
    std::vector<std::pair<int, int>> bandColumns(const QImage& image) const
    {
        std::vector<std::pair<int, int>> runs;
        const QRgb background = image.pixel(m_lane.right - 6, m_row);
        for (int x = m_lane.left + 3; x <= m_lane.right - 3; ++x) {
            if (difference(image.pixel(x, m_row), background) < 15)
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({ x, x });
        }
        std::erase_if(runs, [](const std::pair<int, int>& run) { return run.second - run.first < 2; });
        return runs;
    }

    int columnOf(double seconds) const { return m_lane.columnOf(seconds, m_start, m_end); }

    // Whether the image shows one band from the column of `from` to that of `to` (three columns
    // either way) and the waveform over it.
    bool bandOver(const QImage& image, double from, double to) const
    {
        const auto runs = bandColumns(image);
        return runs.size() == 1 && std::abs(runs[0].first - columnOf(from)) <= 3
            && std::abs(runs[0].second - columnOf(to)) <= 3
            && waveform(image.pixel((runs[0].first + runs[0].second) / 2, m_lane.middle));
    }

    Accessible::Rect m_window;
    WaveLanes::Lane m_lane;
    int m_row = 0;
    double m_start = 0.0;
    double m_end = 0.0;
};

TEST_F(SelectionBand, TheWaveViewShowsTheSelectedTimeUntilTheSelectionIsCleared)
{
    ASSERT_NO_FATAL_FAILURE(openTone());

    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
        << remote.lastReply();
    QImage shown = settledWindow("set", [&](const QImage& image, const WaveLanes::Lane&) {
        return !bandColumns(image).empty();
    });
    ASSERT_FALSE(shown.isNull()) << "no band in the wave view; see set.png";
    EXPECT_TRUE(bandOver(shown, 1.0, 2.5))
        << "the band covers " << describe(bandColumns(shown)) << ", the selection the columns " << columnOf(1.0)
        << " to " << columnOf(2.5) << "; see set.png";

    // A drag across the wave view selects what it passes over, and the band follows. (A short
    // one: the spectrogram, whose dark background tells the views apart, keeps most of it.)
    ASSERT_TRUE(choose("Edit", "Drag Selects")) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(focusMainWindow());
    screen().drag(m_window.x + columnOf(0.5), m_window.y + m_row, m_window.x + columnOf(1.5), m_window.y + m_row);
    awayFromTheViews();
    QJsonObject view;
    ASSERT_TRUE(waitUntil(
        [&] {
            view = remote.result("view.get");
            return std::abs(view.value("selectionStartSec").toDouble() - 0.5) < 0.05
                && std::abs(view.value("selectionEndSec").toDouble() - 1.5) < 0.05;
        },
        Deadlines::reaction))
        << "the drag did not select 0.5 s to 1.5 s: " << remote.lastReply();
    const double from = view.value("selectionStartSec").toDouble();
    const double to = view.value("selectionEndSec").toDouble();
    shown = settledWindow("dragged", [&](const QImage& image, const WaveLanes::Lane&) {
        return bandOver(image, from, to);
    });
    EXPECT_FALSE(shown.isNull()) << "the band covers " << describe(bandColumns(grabMainWindow("dragged")))
                                 << ", the selection the columns " << columnOf(from) << " to " << columnOf(to)
                                 << "; see dragged.png";

    ASSERT_FALSE(remote.result("selection.clear").isEmpty()) << remote.lastReply();
    const QImage cleared = settledWindow("cleared", [&](const QImage& image, const WaveLanes::Lane&) {
        return bandColumns(image).empty();
    });
    EXPECT_FALSE(cleared.isNull()) << "the band stays after the selection is cleared; see cleared.png";
}

} // namespace
