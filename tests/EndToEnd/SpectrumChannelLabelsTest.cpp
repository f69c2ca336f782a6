// The spectrum names the channels of the sound it shows, at its top right: a stereo recording
// "Left" over "Right" (the analysis reads both sides), the same recording with its right channel
// made an EGG one "Audio" alone, and a mono recording nothing. In the spectrum beside the
// spectrogram and in the spectrum alone.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"
#include "RichDocuments.h"

#include <QImage>
#include <QJsonArray>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ChannelCase {
    const char* name;
    bool stereo;
    // The channels' roles ("audio", "egg"); none keeps the file's.
    std::vector<QString> roles;
    const char* displayAction;
    int labels;
};

void PrintTo(const ChannelCase& c, std::ostream* out)
{
    *out << c.name;
}

// A label in a grab: its rows and its columns.
struct TextBlock {
    int top;
    int bottom;
    int left;
    int right;
    int width() const { return right - left + 1; }
};

class SpectrumChannelLabels : public RemoteProgramTest, public testing::WithParamInterface<ChannelCase> {
protected:
    // The top right corner of the views, where the spectrum's labels stand, in a grab of the main
    // window (the spectrum reaches the window's right edge but for its intensity scale).
    QRect corner(const QImage& window) const
    {
        const auto views = viewsExtents();
        const auto origin = mainWindow() ? mainWindow()->extents() : std::nullopt;
        if (!views || !origin)
            return {};
        const int top = views->y - origin->y;
        return QRect(window.width() * 7 / 10, top, window.width() * 3 / 10, 70).intersected(window.rect());
    }

    // The runs of rows of the corner with text (pixels bright in every channel; the spectrum's
    // grid lines are dark grey), each with the columns it spans.
    static std::vector<TextBlock> textBlocks(const QImage& window, const QRect& area)
    {
        std::vector<TextBlock> blocks;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int left = -1;
            int right = -1;
            for (int x = area.left(); x <= area.right(); ++x) {
                if (Pictures::bright(window.pixel(x, y))) {
                    left = left < 0 ? x : left;
                    right = x;
                }
            }
            if (left < 0)
                continue;
            if (!blocks.empty() && y - blocks.back().bottom <= 2) {
                TextBlock& block = blocks.back();
                block.bottom = y;
                block.left = std::min(block.left, left);
                block.right = std::max(block.right, right);
            } else {
                blocks.push_back({ y, y, left, right });
            }
        }
        return blocks;
    }
};

TEST_P(SpectrumChannelLabels, TheSpectrumNamesItsChannels)
{
    const ChannelCase c = GetParam();
    const std::string file = c.stereo ? RichDocuments::writeStereo(world().folder())
                                      : RichDocuments::writeMono(world().folder());
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ file }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    if (!c.roles.empty()) {
        QJsonArray roles;
        for (const QString& role : c.roles)
            roles.append(role);
        ASSERT_FALSE(remote.result("track.setRoles", { { "track", 0 }, { "roles", roles } }).isEmpty())
            << remote.lastReply();
    }
    ASSERT_FALSE(remote.result("action.trigger", { { "name", c.displayAction } }).isEmpty())
        << remote.lastReply();
    remote.result("app.waitIdle");
    const auto origin = mainWindow() ? mainWindow()->extents() : std::nullopt;
    ASSERT_TRUE(origin) << describeWindows();
    screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);

    // The window once the spectrum with its grid has taken the corner and stays so.
    QImage window;
    const bool settled = Pictures::waitForSettled([&] { return grabMainWindow("spectrum"); },
        [&](const QImage& image) {
            const QRect area = corner(image);
            return !area.isEmpty() && !Pictures::plain(image.copy(area))
                && int(textBlocks(image, area).size()) == c.labels;
        },
        window);
    const std::vector<TextBlock> blocks = textBlocks(window, corner(window));
    ASSERT_TRUE(settled) << blocks.size() << " labels at the spectrum's top right where " << c.labels
                         << " belong; see spectrum.png";
    if (c.labels == 2) {
        // "Left" over the wider "Right", both flush with the spectrum's right edge.
        EXPECT_LT(blocks[0].width(), blocks[1].width()) << "see spectrum.png";
        EXPECT_LE(std::abs(blocks[0].right - blocks[1].right), 1) << "see spectrum.png";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SpectrumChannelLabels,
    testing::Values(
        ChannelCase { "StereoBesideTheSpectrogram", true, {}, "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM", 2 },
        ChannelCase { "StereoAlone", true, {}, "ID_DISPLAY_SHOWONLYSPECTRUM", 2 },
        ChannelCase { "AudioBesideEgg", true, { "audio", "egg" }, "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM", 1 },
        ChannelCase { "Mono", false, {}, "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM", 0 }),
    [](const testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.name); });

} // namespace
