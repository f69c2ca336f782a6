// A frequency ruler shows in the spectrogram: Insert New Ruler Here with the pointer over the
// spectrogram draws a line across it at the pointer's frequency, the line moves with its frequency
// when the frequency axis is zoomed, and Delete All Rulers takes it away.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

bool dark(QRgb pixel)
{
    return brightness(pixel) < 40;
}

bool rulerGreen(QRgb pixel)
{
    return brightness(pixel) >= 60 && qGreen(pixel) >= qRed(pixel) + 12;
}

// The spectrogram of a silent recording in a grab of the views: the rows of the first run of dark
// pixels in the middle column that is a third of the grab high or more.
struct Rows {
    int top = -1;
    int bottom = -1;
};

Rows spectrogramRows(const QImage& views)
{
    const int x = views.width() / 2;
    for (int y = 0; y < views.height(); ++y) {
        if (!dark(views.pixel(x, y)))
            continue;
        int end = y;
        while (end + 1 < views.height() && dark(views.pixel(x, end + 1)))
            ++end;
        if (end - y + 1 >= views.height() / 3)
            return { y, end };
        y = end;
    }
    return {};
}

// The rows inside the spectrogram that are lit in the green of the resonance line across nearly
// all of its width: the ruler lines, one entry for each line (its first row). The white hover line
// that follows the pointer over the scales is not one.
std::vector<int> lineRows(const QImage& views, const Rows& spectrogram)
{
    std::vector<int> rows;
    const int left = views.width() / 20;
    const int right = views.width() - views.width() / 20;
    for (int y = spectrogram.top + 2; y < spectrogram.bottom - 2; ++y) {
        int lit = 0;
        for (int x = left; x < right; ++x)
            lit += rulerGreen(views.pixel(x, y)) ? 1 : 0;
        if (lit >= (right - left) * 95 / 100 && (rows.empty() || rows.back() + 6 < y))
            rows.push_back(y);
    }
    return rows;
}

class RulerLines : public RemoteProgramTest {
protected:
    // The silent recording open and its empty spectrogram located in a settled grab.
    void openSilence()
    {
        const std::string path = writeRecording("silence.wav", std::vector<float>(4 * 48000, 0.0f));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
        ASSERT_TRUE(waitForTitle("silence.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        const QImage views = settledViews("silence", [&](const QImage& grab) {
            m_rows = spectrogramRows(grab);
            return m_rows.top >= 0 && lineRows(grab, m_rows).empty();
        });
        ASSERT_FALSE(views.isNull()) << "no empty spectrogram; see silence.png";
    }

    // The ruler lines of a settled grab once there is exactly one and it satisfies the condition;
    // row gets its row.
    template <typename Condition>
    testing::AssertionResult oneLine(const std::string& name, int& row, Condition&& condition)
    {
        std::vector<int> rows;
        const QImage views = settledViews(name, [&](const QImage& grab) {
            rows = lineRows(grab, m_rows);
            return rows.size() == 1 && condition(rows.front());
        });
        if (!views.isNull()) {
            row = rows.front();
            return testing::AssertionSuccess();
        }
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << "no single line where it belongs; lines at rows";
        for (int r : rows)
            failure << " " << r;
        return failure << "; see " << name << ".png";
    }

    Rows m_rows;
};

TEST_F(RulerLines, ARulerIsDrawnAcrossTheSpectrogramAtThePointerAndFollowsTheFrequencyZoom)
{
    ASSERT_NO_FATAL_FAILURE(openSilence());
    const auto area = viewsArea();
    const auto extents = viewsExtents();
    ASSERT_TRUE(area && extents);
    const int middle = (m_rows.top + m_rows.bottom) / 2;
    // The program hears of the pointer through its event loop: the command is given again, the
    // pointer nudged each time, until it has made the ruler and the document shows as modified.
    int nudge = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            screen().moveTo(area->x + area->width / 2, area->y + middle + (nudge ^= 1));
            remote.result("action.trigger", { { "name", "ID_FREQSCALE_NEWRULER" } });
            return mainWindowTitle() == "silence.wav * - Tonaspect Video";
        },
        Deadlines::reaction, std::chrono::milliseconds(500)))
        << "no ruler is inserted: " << remote.lastReply();
    // The pointer leaves the views, and with it their hover lines.
    const auto outside = [&] { screen().moveTo(area->x + area->width / 2, area->y + area->height + 40); };
    outside();
    int row = -1;
    ASSERT_TRUE(oneLine("ruler", row, [&](int y) { return std::abs(y - middle) <= 3; }));

    // The wheel over the frequency scale, left of the spectrogram, zooms the frequency axis around
    // the pointer's row, above the ruler: the line moves to where its frequency now is.
    const int anchor = area->y + row - 40;
    const QImage band = screen().grab(QRect(extents->x, anchor, area->x + 10 - extents->x, 1));
    int edge = band.width() - 1;
    while (edge > 0 && dark(band.pixel(edge - 1, 0)))
        --edge;
    ASSERT_GT(edge, 40) << "no frequency scale left of the spectrogram";
    // The pointer stays there until the zoom shows: the program reads the wheel where the pointer
    // is when it handles it. Over the scale it draws no line across the spectrogram.
    screen().wheel(extents->x + edge - 20, anchor, 2);
    int zoomed = -1;
    EXPECT_TRUE(oneLine("zoomed", zoomed, [&](int y) { return std::abs(y - row) >= 3; }))
        << "the line stays at row " << row;
    outside();

    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_FREQSCALE_DELETEALLRULERS" } }).isEmpty())
        << remote.lastReply();
    EXPECT_TRUE(waitUntilViews("deleted", [&](const QImage& grab) { return lineRows(grab, m_rows).empty(); }))
        << "the ruler's line stays; see deleted.png";
}

} // namespace
