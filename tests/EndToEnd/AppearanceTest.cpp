// The appearance as the user sees it, from the first frame of a fresh home on: the toolbar's icons
// stand out from its background and a disabled button from an enabled one, the tab's close button
// shows its cross and the status bar takes the palette of the rest. Each Appearance setting looks
// at start-up as it does once chosen at run time, whatever the desktop's own scheme.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include "TestSupport/TempDir.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace {

struct Case {
    const char* name;
    // The Appearance in the settings before the start (0 follow the system, 1 light, 2 dark);
    // -1: no settings file, the fresh home's defaults.
    int iconTheme;
    // The desktop's scheme as its settings portal gives it (1 prefer dark); 0: no portal, the
    // toolkit's palette (light).
    unsigned desktopScheme;
    const char* theme; // as appearance.get names it
};

const Case cases[] = {
    { "DefaultIsDark", -1, 0, "dark" },
    { "Light", 1, 0, "light" },
    { "FollowingALightDesktop", 0, 0, "system" },
    { "DefaultIsDarkOnADarkDesktop", -1, 1, "dark" },
    { "LightOnADarkDesktop", 1, 1, "light" },
    { "FollowingADarkDesktop", 0, 1, "system" },
};

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour that most pixels of the image have.
QRgb commonest(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    return counts.empty() ? 0
                          : std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
}

// The contrast against the background that the ink of an icon reaches: the value that 3 % of the
// pixels reach, so that a stray pixel does not count.
double inkContrast(const QImage& image, QRgb background)
{
    std::vector<double> values;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            values.push_back(contrast(image.pixel(x, y), background));
    }
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end(), std::greater<>());
    return values[values.size() * 3 / 100];
}

bool isDarkColour(QRgb colour)
{
    return QColor(colour).lightness() < 128;
}

std::string rgb(QRgb colour)
{
    std::ostringstream text;
    text << "rgb(" << qRed(colour) << ", " << qGreen(colour) << ", " << qBlue(colour) << ")";
    return text.str();
}

// What the close button of a tab shows: the spread of the grey levels inside what it draws over
// the tab (its rim left out). A cross inside a square, or a cross alone, spreads them; a blank
// square does not.
int closeButtonInkSpread(const QImage& tab)
{
    const QRgb background = commonest(tab);
    // The button stands at the tab's right end, in a square as wide as the tab is high.
    const int left = std::max(0, tab.width() - tab.height());
    QRect drawn;
    for (int y = 0; y < tab.height(); ++y) {
        for (int x = left; x < tab.width(); ++x) {
            if (std::abs(qGray(tab.pixel(x, y)) - qGray(background)) > 40)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    const QRect inside = drawn.adjusted(2, 2, -2, -2);
    if (inside.width() < 4 || inside.height() < 4)
        return 0;
    std::vector<int> greys;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            greys.push_back(qGray(tab.pixel(x, y)));
    }
    std::sort(greys.begin(), greys.end());
    return greys[greys.size() * 9 / 10] - greys[greys.size() / 10];
}

class Appearance : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.desktopColorScheme = GetParam().desktopScheme;
        return options;
    }

    // Grabs of the parts of the main window that show the appearance, in one moment.
    struct Look {
        QImage toolBar;
        QImage open; // the enabled Open button
        QImage disabled; // a disabled button of the toolbar
        std::string disabledName;
        QImage tab; // the document's tab
        QImage statusBar;
    };

    QImage grabPart(const Accessible& part, const std::string& name)
    {
        const auto extents = part.extents();
        if (!extents)
            return {};
        const QImage image = screen().grab(QRect(extents->x, extents->y, extents->width, extents->height));
        image.save(QString::fromStdString((world().folder() / (name + ".png")).string()));
        return image;
    }

    std::optional<Look> look(const std::string& name)
    {
        const auto window = mainWindow();
        if (!window)
            return std::nullopt;
        const auto toolBar
            = window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_TOOL_BAR; }, 3);
        const auto tab = window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB; }, 5);
        const auto statusBar
            = window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_STATUS_BAR; }, 3);
        if (!toolBar || !tab || !statusBar)
            return std::nullopt;
        const auto isButton
            = [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && !n.name().empty(); };
        const auto open = toolBar->find(
            [&](const Accessible& n) { return isButton(n) && n.name() == "Open Local File…"; }, 2);
        const auto disabled = toolBar->find(
            [&](const Accessible& n) { return isButton(n) && !n.has(ATSPI_STATE_ENABLED); }, 2);
        if (!open || !open->has(ATSPI_STATE_ENABLED) || !disabled)
            return std::nullopt;
        Look look;
        look.toolBar = grabPart(*toolBar, name + "-toolbar");
        look.open = grabPart(*open, name + "-open");
        look.disabled = grabPart(*disabled, name + "-disabled");
        look.disabledName = disabled->name();
        look.tab = grabPart(*tab, name + "-tab");
        look.statusBar = grabPart(*statusBar, name + "-statusbar");
        return look;
    }

    static testing::AssertionResult looksRight(const Look& look, bool dark)
    {
        const QRgb background = commonest(look.toolBar);
        const QRgb statusBackground = commonest(look.statusBar);
        const double open = inkContrast(look.open, background);
        const double disabled = inkContrast(look.disabled, background);
        const int closeSpread = closeButtonInkSpread(look.tab);
        std::ostringstream measures;
        measures << "toolbar background " << rgb(background) << ", Open icon at " << open
                 << " : 1, disabled \"" << look.disabledName << "\" at " << disabled << " : 1, status bar "
                 << rgb(statusBackground) << ", close button's inks spread over " << closeSpread
                 << " grey levels";
        if (isDarkColour(background) != dark)
            return testing::AssertionFailure()
                << "the toolbar is not " << (dark ? "dark" : "light") << ": " << measures.str();
        if (open < 4.5)
            return testing::AssertionFailure() << "the Open icon can hardly be seen: " << measures.str();
        if (disabled < 1.3 || disabled > open / 1.5)
            return testing::AssertionFailure()
                << "a disabled button does not look disabled: " << measures.str();
        if (isDarkColour(statusBackground) != dark)
            return testing::AssertionFailure()
                << "the status bar is not " << (dark ? "dark" : "light") << ": " << measures.str();
        if (closeSpread < 50)
            return testing::AssertionFailure() << "the tab's close button shows no cross: " << measures.str();
        return testing::AssertionSuccess() << measures.str();
    }

    // Waits until the window looks right for the scheme; the last look is kept.
    testing::AssertionResult comesToLookRight(bool dark, const std::string& name, std::optional<Look>& last)
    {
        testing::AssertionResult result = testing::AssertionFailure()
            << "the main window's parts are not found";
        waitUntil(
            [&] {
                last = look(name);
                if (last)
                    result = looksRight(*last, dark);
                return last && result;
            },
            Deadlines::reaction, std::chrono::milliseconds(300));
        return result << "; see " << name << "-*.png";
    }

    void writeSettings(int iconTheme)
    {
        std::filesystem::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <Options iconTheme=\""
                + std::to_string(iconTheme)
                + "\" />\n"
                  "</TonalrixSurveyor>\n");
    }
};

bool darkFor(const std::string& theme, unsigned desktopScheme)
{
    return theme == "dark" || (theme == "system" && desktopScheme == 1);
}

} // namespace

TEST_P(Appearance, LooksAtStartUpAsOnceChosenAndEveryChoiceCanBeSeen)
{
    const Case& c = GetParam();
    if (c.iconTheme >= 0)
        writeSettings(c.iconTheme);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const QJsonObject appearance = remote.result("appearance.get");
    ASSERT_EQ(appearance.value("theme").toString().toStdString(), c.theme) << remote.lastReply();
    const bool dark = darkFor(c.theme, c.desktopScheme);
    EXPECT_EQ(appearance.value("isDark").toBool(), dark) << remote.lastReply();

    std::optional<Look> atStart;
    EXPECT_TRUE(comesToLookRight(dark, "start", atStart)) << "at start-up";

    // Every choice at run time, the one of the settings last.
    std::vector<std::string> themes;
    for (const char* theme : { "light", "dark", "system" }) {
        if (theme != std::string(c.theme))
            themes.push_back(theme);
    }
    themes.push_back(c.theme);
    std::optional<Look> chosen;
    for (const std::string& theme : themes) {
        ASSERT_FALSE(
            remote.result("appearance.set", { { "theme", QString::fromStdString(theme) } }).isEmpty())
            << remote.lastReply();
        EXPECT_TRUE(comesToLookRight(darkFor(theme, c.desktopScheme), "chosen-" + theme, chosen))
            << "after choosing \"" << theme << "\"";
    }

    ASSERT_TRUE(atStart && chosen);
    EXPECT_LT(Pictures::differingFraction(atStart->toolBar, chosen->toolBar, 16), 0.002)
        << "the toolbar at start-up differs from the toolbar once \"" << c.theme << "\" is chosen; see "
        << "start-toolbar.png and chosen-" << c.theme << "-toolbar.png";
    EXPECT_LT(Pictures::differingFraction(atStart->statusBar, chosen->statusBar, 16), 0.002)
        << "the status bar at start-up differs; see start-statusbar.png and chosen-" << c.theme
        << "-statusbar.png";
    EXPECT_LT(Pictures::differingFraction(atStart->tab, chosen->tab, 16), 0.002)
        << "the tab at start-up differs; see start-tab.png and chosen-" << c.theme << "-tab.png";
}

INSTANTIATE_TEST_SUITE_P(Settings, Appearance, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
