// The spectrum filled through the colour gradient starts the gradient at the colour map's bottom:
// over the extra range below it (20 dB of the 80 the level axis spans by default, so its first
// quarter) the fill keeps the gradient's first colour, and only beyond it do the colours change.
// Read in the spectrum shown alone, its frequency axis upright, along the rows of the tone's
// harmonics whose fill reaches far along the level axis.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

int difference(QRgb a, QRgb b)
{
    return std::max(
        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

// The spectrum's background and its grey background lines (the window around it is lighter).
bool background(QRgb pixel)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    return std::max({ r, g, b }) < 66 && std::abs(r - g) <= 6 && std::abs(g - b) <= 6;
}

bool lit(QRgb pixel)
{
    return std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 150;
}

// What the picture shows of the fill.
struct Fill {
    // The spectrum's columns (the level axis, -100 dB at the left, -20 dB at the right), read in
    // a row near its top, where no level reaches; and its rows, down to the level scale's axis.
    int left = -1;
    int right = -1;
    int bottom = -1;
    // Of the rows whose fill reaches well past the colour map's bottom and starts in the gradient's
    // first colour, the first column right of the spectrum's left edge at which it changes.
    std::vector<int> firstChanges;

    int width() const { return right - left + 1; }
    // The column of the colour map's bottom, -80 dB.
    int colourBottom() const { return left + width() / 4; }
};

Fill readFill(const QImage& views)
{
    Fill fill;
    const int top = 6;
    for (int x = 0; x < views.width();) {
        int end = x;
        while (end < views.width() && background(views.pixel(end, top)))
            ++end;
        if (end - x > fill.width())
            fill.left = x, fill.right = end - 1;
        x = end + 1;
    }
    if (fill.width() < 200)
        return fill;
    for (int y = top; y < views.height() && fill.bottom < 0; ++y)
        if (lit(views.pixel(fill.left + 1, y)))
            fill.bottom = y - 1;
    // The rows that reach well past the colour map's bottom, and their colours at the left edge.
    std::vector<int> rows;
    std::map<QRgb, int> edgeColours;
    for (int y = top; y < fill.bottom; ++y) {
        int end = fill.right;
        while (end > fill.left && background(views.pixel(end, y)))
            --end;
        if (end >= fill.colourBottom() + fill.width() / 4) {
            rows.push_back(y);
            ++edgeColours[views.pixel(fill.left + 1, y)];
        }
    }
    if (rows.empty())
        return fill;
    // The gradient's first colour is the one most of them start with; the others start on the
    // pitch mark or the curve's edge.
    const QRgb first = std::max_element(edgeColours.begin(), edgeColours.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
    for (int y : rows) {
        if (views.pixel(fill.left + 1, y) != first)
            continue;
        int x = fill.left + 1;
        while (x <= fill.right && difference(views.pixel(x, y), first) <= 2)
            ++x;
        fill.firstChanges.push_back(x);
    }
    return fill;
}

// In most of those rows the fill keeps the gradient's first colour up to the colour map's bottom
// (two columns before it for the edge's rounding) and changes soon after it, where the
// gradient's colours begin: within a twentieth of the spectrum's width, where a gradient spread
// over the whole level axis would change within its first tenth. (The curve's edges may cross a
// few rows nearer the left.)
bool startsAtColourBottom(const Fill& fill)
{
    if (fill.width() < 200 || fill.firstChanges.size() < 5)
        return false;
    const auto near = std::count_if(fill.firstChanges.begin(), fill.firstChanges.end(), [&](int x) {
        return x >= fill.colourBottom() - 2 && x <= fill.colourBottom() + fill.width() / 20;
    });
    return near * 5 >= std::ptrdiff_t(fill.firstChanges.size()) * 4;
}

std::string describe(const Fill& fill)
{
    std::ostringstream text;
    text << "the spectrum spans the columns " << fill.left << " to " << fill.right << " and the rows down to "
         << fill.bottom << "; the colour map's bottom is at column " << fill.colourBottom()
         << "; the fill first changes colour at the columns";
    for (int x : fill.firstChanges)
        text << " " << x;
    return text.str();
}

class SpectrumFillGradient : public RemoteProgramTest { };

TEST_F(SpectrumFillGradient, TheGradientStartsAtTheColourMapsBottom)
{
    // The fill of the gradient and the spectrum's curve, opaque.
    std::filesystem::create_directories(world().dataFolder());
    TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
        "  <AnalyzerDisplayType spectrumType2=\"5\" useSpectrumTransparency=\"false\" />\n"
        "</TonalrixSurveyor>\n");
    const std::string tone
        = writeRecording("tone.wav", TestSupport::harmonics(220.0, 48000, 3 * 48000, { 0.3, 0.2, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("window.setSize", { { "width", 1080 }, { "height", 675 } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_DISPLAY_SHOWONLYSPECTRUM" } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 1.5 } }).isEmpty()) << remote.lastReply();
    // Away from the views, whose pictures follow the pointer.
    screen().moveTo(1910, 1070);
    remote.result("app.waitIdle");

    QImage last;
    Pictures::waitForSettled([&] { return grabProgramViews("fill"); },
        [](const QImage& views) { return startsAtColourBottom(readFill(views)); }, last);
    const Fill fill = readFill(last);
    EXPECT_TRUE(startsAtColourBottom(fill)) << describe(fill) << "; see fill.png";
}

} // namespace
