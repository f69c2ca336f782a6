// The pictures of the Settings window, at display scales 1 and 2: every row of the page list
// shows its icon left of its title, the Playback page's two test buttons show their round play
// picture, the Analyzer View page's four spectrum types each show their picture, and the
// Navigation page shows a colour swatch beside each of the three cursor lines.
#include "ScaledProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <optional>

namespace {

using Rect = Accessible::Rect;

class SettingsPictures : public ScaledProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    DisplayScale displayScale() const override { return GetParam(); }

    // Shows a page and waits until its nodes that match are showing, at least count of them.
    std::vector<Accessible> showPage(const QJsonObject& page, const std::function<bool(const Accessible&)>& wanted,
        size_t count)
    {
        EXPECT_FALSE(remote.result("options.show", page).isEmpty()) << remote.lastReply();
        std::vector<Accessible> found;
        waitUntil(
            [&] {
                const std::optional<Accessible> settings = window("Settings");
                if (!settings)
                    return false;
                m_sheet = settings->extents();
                found = settings->findAll([&](const Accessible& n) { return n.showing() && wanted(n); });
                return m_sheet && found.size() >= count;
            },
            Deadlines::reaction);
        return found;
    }

    // A settled grab of the Settings window.
    QImage grab(const std::string& name)
    {
        m_path = (world().folder() / (name + ".png")).string();
        remote.result("app.waitIdle");
        const QJsonObject grabbed = remote.result(
            "window.grab", { { "target", "options" }, { "path", QString::fromStdString(m_path) } });
        EXPECT_FALSE(grabbed.isEmpty()) << remote.lastReply();
        m_ratio = grabbed.value("devicePixelRatio").toDouble(1.0);
        return QImage(QString::fromStdString(m_path));
    }

    // The pixels of a rectangle given in logical coordinates of the screen that pass the test.
    int count(const QImage& picture, const Rect& area, const std::function<bool(const QColor&)>& passes) const
    {
        const int left = int(std::lround((area.x - m_sheet->x) * m_ratio));
        const int top = int(std::lround((area.y - m_sheet->y) * m_ratio));
        int n = 0;
        for (int y = top; y < top + int(area.height * m_ratio); ++y)
            for (int x = left; x < left + int(area.width * m_ratio); ++x)
                if (picture.valid(x, y) && passes(QColor(picture.pixel(x, y))))
                    ++n;
        return n;
    }

    // The share of a rectangle that passes the test.
    double share(const QImage& picture, const Rect& area, const std::function<bool(const QColor&)>& passes) const
    {
        return double(count(picture, area, passes)) / (area.width * area.height * m_ratio * m_ratio);
    }

    std::optional<Rect> m_sheet;
    double m_ratio = 1.0;
    std::string m_path;
};

bool descriptionHas(const Accessible& node, const std::string& text)
{
    return node.description().find(text) != std::string::npos;
}

TEST_P(SettingsPictures, PagesShowTheirPictures)
{
    ASSERT_NO_FATAL_FAILURE(
        startScaledProgram({ writeRecording("voice.wav", TestSupport::sine(220.0, 48000, 48000, 0.3)) }));

    // The page list: each row's 22 by 22 icon, 12 pixels from the row's left and 9 below its top,
    // in the titles' light ink on the dark list.
    const std::vector<Accessible> lists = showPage({ { "pageId", 2 } },
        [](const Accessible& n) {
            if (n.role() != ATSPI_ROLE_LIST)
                return false;
            const std::vector<Accessible> items = n.children();
            return !items.empty() && items.front().name() == "Recording";
        },
        1);
    ASSERT_EQ(lists.size(), 1u) << describeWindows();
    const std::vector<Accessible> rows = lists.front().children();
    ASSERT_EQ(rows.size(), 12u) << describeWindows();
    QImage picture = grab("playback");
    ASSERT_FALSE(picture.isNull()) << m_path;
    ASSERT_EQ(m_ratio, GetParam().factor);
    const auto light = [](const QColor& c) { return c.lightness() > 150; };
    for (const Accessible& row : rows) {
        const std::optional<Rect> item = row.extents();
        ASSERT_TRUE(item) << row.name();
        const Rect icon { item->x + 12, item->y + 9, 22, 22 };
        EXPECT_GT(share(picture, icon, light), 0.08) << "no icon in the row \"" << row.name() << "\"; see " << m_path;
        // The row's left margin stays the list's dark background.
        EXPECT_EQ(count(picture, { item->x + 2, item->y + 9, 6, 22 }, light), 0) << row.name() << "; see " << m_path;
    }

    // The Playback page's test buttons: a grey disc with a white triangle.
    const std::vector<Accessible> tests = showPage({ { "pageId", 2 } },
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && descriptionHas(n, "Playback</"); }, 2);
    ASSERT_EQ(tests.size(), 2u) << describeWindows();
    picture = grab("playback-buttons");
    for (const Accessible& button : tests) {
        const std::optional<Rect> area = button.extents();
        ASSERT_TRUE(area);
        const auto disc = [](const QColor& c) {
            return std::abs(c.red() - 150) < 24 && std::abs(c.blue() - 158) < 24 && c.saturation() < 40;
        };
        EXPECT_GT(share(picture, *area, disc), 0.15) << button.description() << "; see " << m_path;
        EXPECT_GT(count(picture, *area, [](const QColor& c) { return c.lightness() > 230; }), int(4 * m_ratio * m_ratio))
            << button.description() << "; see " << m_path;
    }

    // The Analyzer View page's spectrum types: each button shows the blue outline of a spectrum.
    const std::vector<Accessible> types = showPage({ { "pageId", 4 }, { "tab", 0 } },
        [](const Accessible& n) {
            return n.name() == "\u2026"
                && (descriptionHas(n, "Outline") || descriptionHas(n, "Stacked Fill") || descriptionHas(n, "Peak Fill"));
        },
        4);
    ASSERT_EQ(types.size(), 4u) << describeWindows();
    picture = grab("spectrum-types");
    for (const Accessible& button : types) {
        const std::optional<Rect> area = button.extents();
        ASSERT_TRUE(area);
        EXPECT_GT(share(picture, *area, [](const QColor& c) { return c.blue() > c.red() + 70; }), 0.05)
            << button.description() << "; see " << m_path;
    }

    // The Navigation page: a swatch of the time cursor line's grey (70 70 70 hex) right of each
    // cursor line's check box, in its row.
    const std::vector<Accessible> lines = showPage({ { "pageId", 13 }, { "tab", 0 } },
        [](const Accessible& n) {
            return n.role() == ATSPI_ROLE_CHECK_BOX
                && (n.name() == "Time Cursor Line" || n.name() == "Frequency Cursor Line"
                    || n.name() == "Intensity Cursor Line");
        },
        3);
    ASSERT_EQ(lines.size(), 3u) << describeWindows();
    picture = grab("navigation");
    for (const Accessible& box : lines) {
        const std::optional<Rect> area = box.extents();
        ASSERT_TRUE(area);
        const Rect right { area->x + area->width, area->y, m_sheet->x + m_sheet->width - area->x - area->width,
            area->height };
        const auto swatch = [](const QColor& c) {
            return std::abs(c.red() - 0x70) <= 6 && std::abs(c.green() - 0x70) <= 6 && std::abs(c.blue() - 0x70) <= 6;
        };
        EXPECT_GT(count(picture, right, swatch), int(40 * m_ratio * m_ratio)) << box.name() << "; see " << m_path;
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(Scales, SettingsPictures,
    testing::Values(DisplayScale { "Scale1", 1.0, "en" }, DisplayScale { "Scale2", 2.0, "en" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
