// The appearance as the user sees it, from the first frame of a fresh home on: the toolbar's icons
// stand out from its background and a disabled button from an enabled one, the tab's close button
// shows its cross and the status bar takes the palette of the rest. Each Appearance setting looks
// at start-up as it does once chosen at run time, whatever the desktop's own scheme; a desktop
// that answers after the start has stopped waiting for it still sets the look of "system".
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>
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
    // The portal answers the read at start-up this late: after the start has stopped waiting for it.
    int answerDelayMs = 0;
};

const Case cases[] = {
    { "DefaultIsDark", -1, 0, "dark" },
    { "Light", 1, 0, "light" },
    { "FollowingALightDesktop", 0, 0, "system" },
    { "DefaultIsDarkOnADarkDesktop", -1, 1, "dark" },
    { "LightOnADarkDesktop", 1, 1, "light" },
    { "FollowingADarkDesktop", 0, 1, "system" },
    { "FollowingADarkDesktopThatAnswersLate", 0, 1, "system", 2500 },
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

// Settings that hold the Appearance only (0 follow the system, 1 light, 2 dark).
void writeSettings(const TestWorld& world, int iconTheme)
{
    std::filesystem::create_directories(world.dataFolder());
    TestSupport::writeFile(world.dataFolder() / "UserSettings.tsy",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
        "  <Options iconTheme=\""
            + std::to_string(iconTheme)
            + "\" />\n"
              "</TonalrixSurveyor>\n");
}

class Appearance : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.desktopColorScheme = GetParam().desktopScheme;
        options.desktopAnswerDelayMs = GetParam().answerDelayMs;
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
        writeSettings(world(), c.iconTheme);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const bool dark = darkFor(c.theme, c.desktopScheme);
    // A late answer of the desktop comes after the window: the look follows it then.
    QJsonObject appearance;
    EXPECT_TRUE(waitUntil(
        [&] {
            appearance = remote.result("appearance.get");
            return appearance.value("isDark").toBool() == dark;
        },
        Deadlines::reaction))
        << remote.lastReply();
    ASSERT_EQ(appearance.value("theme").toString().toStdString(), c.theme) << remote.lastReply();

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

namespace {

// The whole main window, with a recording open and the vowel chart docked, drawn at a start in
// each Appearance and once that Appearance is chosen at run time from another: the same picture,
// and the dock's float and close buttons stand out from its title bar in each. One home, one start
// per Appearance: the picture of each start is what choosing that Appearance in the other starts
// must give.
struct Desktop {
    const char* name;
    unsigned scheme; // as Case::desktopScheme
};

const Desktop desktops[] = { { "OnALightDesktop", 0 }, { "OnADarkDesktop", 1 } };

struct Theme {
    const char* name; // as appearance.set names it
    int iconTheme;
};

const Theme themes[] = { { "light", 1 }, { "dark", 2 }, { "system", 0 } };

class AppearanceChoice : public RemoteProgramTest, public testing::WithParamInterface<Desktop> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.desktopColorScheme = GetParam().scheme;
        return options;
    }

    // What one moment of the window shows.
    struct Shown {
        QImage window;
        double floatContrast = 0;
        double closeContrast = 0;
        std::string titleBar; // the colour of the dock's title bar
    };

    // Starts the program in the Appearance with the recording open and the vowel chart docked.
    void startIn(const Theme& theme, const std::string& recording)
    {
        writeSettings(world(), theme.iconTheme);
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recording }));
        ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
        ASSERT_TRUE(waitUntilViews(std::string("views-") + theme.name, [](const QImage& views) {
            return Pictures::colourfulFraction(Pictures::spectrogram(views)) > Pictures::drawnSpectrogram;
        })) << "the spectrogram is not drawn; see views-" << theme.name << ".png";
        ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_VOWELCHART" } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(waitUntil([&] { return titleButton("Close").has_value(); }, Deadlines::reaction))
            << "the vowel chart's dock shows no Close button:\n" << describeWindows();
    }

    std::optional<Accessible> titleButton(const std::string& name) const
    {
        const auto window = mainWindow();
        if (!window)
            return std::nullopt;
        const auto dock = window->find(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_FRAME && n.name() == "Vowel Chart"; }, 1);
        if (!dock)
            return std::nullopt;
        return dock->find(
            [&](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == name; }, 2);
    }

    // The window once it has stopped changing with the spectrogram drawn, the pointer away from
    // it. Docking the vowel chart narrows the views, whose columns are then computed again: on a
    // loaded machine the spectrogram can stay black for longer than the window takes to stand still.
    std::optional<Shown> settled(const std::string& name)
    {
        const auto window = mainWindow();
        const auto extents = window ? window->extents() : std::nullopt;
        if (!extents)
            return std::nullopt;
        screen().moveTo(extents->x + extents->width + 20, extents->y + extents->height + 20);
        remote.result("app.waitIdle");
        QImage last = grabMainWindow(name);
        const bool still = waitUntil(
            [&] {
                // Drawn before the grab, so that the grab is drawn too.
                const bool drawn = Pictures::colourfulFraction(Pictures::spectrogram(grabViews(name + "-views")))
                    > Pictures::drawnSpectrogram;
                const QImage next = grabMainWindow(name);
                const bool same = Pictures::differingFraction(last, next, 0) == 0;
                last = next;
                return drawn && same;
            },
            Deadlines::reaction, std::chrono::milliseconds(500));
        if (!still)
            return std::nullopt;
        Shown shown;
        shown.window = last;
        const auto buttonContrast = [&](const std::string& button, std::string* background) {
            const auto found = titleButton(button);
            const auto area = found ? found->extents() : std::nullopt;
            if (!area)
                return 0.0;
            const QImage image
                = last.copy(QRect(area->x - extents->x, area->y - extents->y, area->width, area->height));
            image.save(QString::fromStdString((world().folder() / (name + "-" + button + ".png")).string()));
            const QRgb titleBar = commonest(image);
            if (background)
                *background = rgb(titleBar);
            return inkContrast(image, titleBar);
        };
        shown.floatContrast = buttonContrast("Float", nullptr);
        shown.closeContrast = buttonContrast("Close", &shown.titleBar);
        return shown;
    }
};

} // namespace

TEST_P(AppearanceChoice, DrawsTheWholeWindowAsAStartInItDoes)
{
    const std::string recording
        = writeRecording("voice.wav", TestSupport::harmonics(220.0, 48000.0, 4 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    std::map<std::string, Shown> atStart;
    std::vector<std::tuple<std::string, std::string, Shown>> chosen; // the theme, the start's, the window
    for (const Theme& start : themes) {
        ASSERT_NO_FATAL_FAILURE(startIn(start, recording));
        auto shown = settled(std::string("start-") + start.name);
        ASSERT_TRUE(shown) << "the window does not settle at a start in " << start.name;
        atStart[start.name] = *shown;
        for (const Theme& theme : themes) {
            if (&theme == &start)
                continue;
            ASSERT_FALSE(remote.result("appearance.set", { { "theme", theme.name } }).isEmpty())
                << remote.lastReply();
            const std::string name = std::string(theme.name) + "-from-" + start.name;
            shown = settled(name);
            ASSERT_TRUE(shown) << "the window does not settle once " << name;
            chosen.emplace_back(theme.name, start.name, *shown);
        }
    }

    const auto expectButtonsStandOut = [](const Shown& shown, const std::string& name) {
        EXPECT_GE(shown.floatContrast, 3.0) << "the dock's Float button can hardly be seen over its title bar "
                                            << shown.titleBar << "; see " << name << "-Float.png";
        EXPECT_GE(shown.closeContrast, 3.0) << "the dock's Close button can hardly be seen over its title bar "
                                            << shown.titleBar << "; see " << name << "-Close.png";
    };
    for (const auto& [theme, shown] : atStart)
        expectButtonsStandOut(shown, "start-" + theme);
    for (const auto& [theme, from, shown] : chosen) {
        const std::string name = theme + "-from-" + from;
        EXPECT_LT(Pictures::differingFraction(atStart[theme].window, shown.window, 16), 0.001)
            << "choosing \"" << theme << "\" in a start in \"" << from
            << "\" draws the window otherwise than a start in it; see start-" << theme << ".png and " << name
            << ".png";
        expectButtonsStandOut(shown, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, AppearanceChoice, testing::ValuesIn(desktops),
    [](const testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });
