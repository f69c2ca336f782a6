// The profile row of the Analyzer Settings page, whose list and Manage Profile button are painted
// with the half-pixel adjustment on screens of scale 2: the button's label shows whole, clear of
// the button's edges, at scale 1 and at scale 2.
#include "ScaledProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QColor>

#include <optional>

namespace {

class AnalyzerProfileRow : public ScaledProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    DisplayScale displayScale() const override { return GetParam(); }
};

TEST_P(AnalyzerProfileRow, TheManageProfileLabelShowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(
        startScaledProgram({ writeRecording("voice.wav", TestSupport::sine(220.0, 48000, 48000, 0.3)) }));
    ASSERT_FALSE(remote.result("options.show", { { "helpPageId", "ref-settings-analyzer" } }).isEmpty())
        << remote.lastReply();
    // The Settings window's client area and the button, in logical pixels of the screen.
    std::optional<Accessible::Rect> sheet;
    std::optional<Accessible::Rect> button;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> settings = window("Settings");
            if (!settings)
                return false;
            const std::optional<Accessible> found = settings->find([](const Accessible& n) {
                return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Manage Profile" && n.showing();
            });
            sheet = settings->extents();
            button = found ? found->extents() : std::nullopt;
            return sheet && button && button->width > 0;
        },
        Deadlines::reaction))
        << describeWindows();

    const std::string path = (world().folder() / "settings.png").string();
    const QJsonObject grabbed
        = remote.result("window.grab", { { "target", "options" }, { "path", QString::fromStdString(path) } });
    ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    const QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull()) << path;
    const double ratio = grabbed.value("devicePixelRatio").toDouble(1.0);
    ASSERT_EQ(ratio, GetParam().factor);

    // The label's ink: the light pixels of the button (the arrow of its menu at the right end
    // left out), row by row from the button's top.
    const int left = int((button->x - sheet->x) * ratio);
    const int top = int((button->y - sheet->y) * ratio);
    const int width = int(button->width * ratio);
    const int height = int(button->height * ratio);
    const int arrow = int(20 * ratio);
    int firstInk = -1;
    int lastInk = -1;
    int ink = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width - arrow; ++x) {
            if (QColor(picture.pixel(left + x, top + y)).lightness() > 150) {
                ++ink;
                lastInk = y;
                if (firstInk < 0)
                    firstInk = y;
            }
        }
    }
    ASSERT_GT(ink, int(20 * ratio * ratio))
        << "no label in the button at " << left << "," << top << " of " << path;
    // Whole, the label's letters (ascenders of "M", "P", "f" and "l", the descender of "g") span
    // more than half the button's height, clear of its edges; a label cut short loses its lower
    // part.
    EXPECT_GE(firstInk, int(3 * ratio)) << "the label touches the button's top; see " << path;
    EXPECT_LE(lastInk, height - 1 - int(3 * ratio))
        << "the label runs into the button's bottom; see " << path;
    EXPECT_GT(lastInk - firstInk + 1, height / 2) << "the label spans rows " << firstInk << " to " << lastInk
                                                  << " of " << height << ": it is cut; see " << path;
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(Scales, AnalyzerProfileRow,
    testing::Values(DisplayScale { "Scale1", 1.0, "en" }, DisplayScale { "Scale2", 2.0, "en" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
