// Settings > Fonts and Colors in a fresh home: the built-in schemas in its Profile combo, read-only
// as built-ins are, and a colour changed in its grid or a schema chosen there reaching the views;
// Return in the grid's editor takes the typed value there, not as the main window's shortcut.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QColor>
#include <QJsonArray>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

bool isShowing(const Accessible& node, AtspiRole role, const std::string& name)
{
    return node.role() == role && node.name() == name && node.showing();
}

// The fraction of the pixels that the test accepts as the colour.
double fractionOf(const QImage& image, const std::function<bool(const QColor&)>& isColour)
{
    if (image.isNull())
        return 0;
    long long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += isColour(QColor(image.pixel(x, y))) ? 1 : 0;
    }
    return double(count) / (double(image.width()) * image.height());
}

bool isRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

bool isWhite(const QColor& c)
{
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

class FontsAndColors : public RemoteProgramTest {
protected:
    // Starts the program on a quiet tone, whose spectrogram is mostly the views' background.
    void startOnAQuietTone()
    {
        const std::string tone = writeRecording("tone.wav", TestSupport::sine(440.0, 48000, 96000, 0.01));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    }

    // Tools > Settings… and the page "Fonts and Colors" clicked in the page list; the page's
    // Profile combo once it shows.
    void openThePage()
    {
        ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
        ASSERT_TRUE(
            waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto entry = settings->find(
            [](const Accessible& n) { return isShowing(n, ATSPI_ROLE_LIST_ITEM, "Fonts and Colors"); });
        ASSERT_TRUE(entry) << settings->describe(3);
        ASSERT_NO_FATAL_FAILURE(clickOn(*entry));
        ASSERT_TRUE(waitUntil([&] { return findThePage(); }, Deadlines::reaction)) << settings->describe(4);
    }

    // The showing page headed "Fonts and Colors", and its combo.
    bool findThePage()
    {
        const auto isTitle
            = [](const Accessible& n) { return isShowing(n, ATSPI_ROLE_LABEL, "Fonts and Colors"); };
        page = settings->find([&](const Accessible& n) {
            return n.role() == ATSPI_ROLE_FRAME && n.showing() && n.find(isTitle, 1);
        });
        const auto isCombo
            = [](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing(); };
        combo = page ? page->find(isCombo) : std::nullopt;
        return combo.has_value();
    }

    std::optional<Accessible> control(AtspiRole role, const std::string& name) const
    {
        return page->find([&](const Accessible& n) { return isShowing(n, role, name); });
    }

    // The grid's value cell beside the showing row of that name.
    std::optional<Accessible> valueCellOf(const std::string& row) const
    {
        const auto grid
            = page->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_TREE && n.showing(); });
        if (!grid)
            return std::nullopt;
        const std::vector<Accessible> cells = grid->children();
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            if (isShowing(cells[i], ATSPI_ROLE_TABLE_CELL, row))
                return cells[i + 1];
        }
        return std::nullopt;
    }

    void clickOn(const Accessible& node)
    {
        const auto place = node.extents();
        ASSERT_TRUE(place) << node.describe(0);
        screen().click(place->x + place->width / 2, place->y + place->height / 2);
    }

    // The Background row opened (Right) and the editor of its red part open (a click), which takes
    // the keys that follow; the toolkit shows that editor to no accessibility client.
    void openTheRedEditor()
    {
        const auto name
            = page->find([](const Accessible& n) { return isShowing(n, ATSPI_ROLE_TABLE_CELL, "Background"); });
        ASSERT_TRUE(name) << page->describe(4);
        ASSERT_NO_FATAL_FAILURE(clickOn(*name));
        screen().pressKeys("Right");
        std::optional<Accessible> red;
        ASSERT_TRUE(waitUntil([&] { return (red = valueCellOf("Red")).has_value(); }, Deadlines::reaction))
            << page->describe(4);
        ASSERT_NO_FATAL_FAILURE(clickOn(*red));
    }

    // The page shows the schema with that background; closing the Settings window puts it in force,
    // and most of the views take the background's colour.
    void expectTheViewsToTake(
        const std::string& schema, const std::string& background, bool (*isColour)(const QColor&))
    {
        ASSERT_TRUE(waitUntil([&] { return combo->name() == schema; }, Deadlines::reaction))
            << combo->describe(2);
        const auto cell = valueCellOf("Background");
        ASSERT_TRUE(cell) << page->describe(4);
        EXPECT_EQ(cell->name(), background);
        ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
        ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
            << describeWindows();
        EXPECT_TRUE(
            waitUntilViews("after", [&](const QImage& views) { return fractionOf(views, isColour) > 0.3; }))
            << "the views do not take the background of " << schema << "; see after.png";
    }

    std::optional<Accessible> settings;
    std::optional<Accessible> page;
    std::optional<Accessible> combo;
};

TEST_F(FontsAndColors, TheProfileComboListsTheReadOnlyBuiltIns)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_NO_FATAL_FAILURE(openThePage());

    EXPECT_EQ(combo->name(), "Standard");
    std::vector<std::string> names;
    for (const Accessible& item :
        combo->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_LIST_ITEM; }))
        names.push_back(item.name());
    EXPECT_EQ(names, (std::vector<std::string> { "Standard", "Tonaspect Video", "White Background" }));

    // A built-in may be copied, not deleted, and stays read-only.
    const auto renameCopy = control(ATSPI_ROLE_PUSH_BUTTON, "Rename / Copy");
    const auto remove = control(ATSPI_ROLE_PUSH_BUTTON, "Delete");
    const auto readOnly = control(ATSPI_ROLE_CHECK_BOX, "Read-only");
    ASSERT_TRUE(renameCopy && remove && readOnly) << page->describe(3);
    EXPECT_TRUE(renameCopy->has(ATSPI_STATE_ENABLED));
    EXPECT_FALSE(remove->has(ATSPI_STATE_ENABLED));
    EXPECT_TRUE(readOnly->has(ATSPI_STATE_CHECKED));
    EXPECT_FALSE(readOnly->has(ATSPI_STATE_ENABLED));

    // The grid shows the current schema's fonts and colours.
    const auto scales = valueCellOf("Scales");
    const auto background = valueCellOf("Background");
    ASSERT_TRUE(scales && background) << page->describe(4);
    EXPECT_EQ(scales->name(), " Arial, 11 ");
    EXPECT_EQ(background->name(), " 6, 6, 6 ");
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

TEST_F(FontsAndColors, AColourChangedInTheGridReachesTheViews)
{
    ASSERT_NO_FATAL_FAILURE(startOnAQuietTone());
    const QImage before = settledViews("before", [](const QImage& views) { return !Pictures::plain(views); });
    ASSERT_FALSE(before.isNull()) << "the views do not settle; see before.png";
    ASSERT_LT(fractionOf(before, isRed), 0.01);

    ASSERT_NO_FATAL_FAILURE(openThePage());
    // The colour's red part takes the value typed into its editor.
    ASSERT_NO_FATAL_FAILURE(openTheRedEditor());
    screen().pressKeys("Ctrl+A");
    for (const char* key : { "2", "5", "5", "Tab" })
        screen().pressKeys(key);
    // Editing the read-only built-in makes a copy of it, which becomes current.
    ASSERT_NO_FATAL_FAILURE(expectTheViewsToTake("Standard1", " 255, 6, 6 ", isRed));
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

// The Settings window floats over the main window, whose shortcuts act in it too: Return, the
// default key of Play Selected Tones, confirms the value typed into the grid's editor instead.
// A key of the on-screen keyboard is selected first (Control-click), so that the command has a
// tone to play.
TEST_F(FontsAndColors, ReturnInTheGridsEditorTakesTheValueAndPlaysNoTones)
{
    ASSERT_NO_FATAL_FAILURE(startOnAQuietTone());
    QImage shown;
    Pictures::waitForSettled([&] { return grabMainWindow("window"); },
        [](const QImage& image) { return Pictures::whitePianoKey(image).has_value(); }, shown);
    const std::optional<QPoint> key = Pictures::whitePianoKey(shown);
    ASSERT_TRUE(key) << "no white key of the keyboard in the grab; see window.png";
    const auto main = mainWindow();
    const auto area = main ? main->extents() : std::nullopt;
    ASSERT_TRUE(area) << describeWindows();
    screen().clickWith("Ctrl", key->x() + area->x, key->y() + area->y);
    remote.call("app.waitIdle");
    const auto recorder = recordSink(48000);
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(openThePage());
    ASSERT_NO_FATAL_FAILURE(openTheRedEditor());
    screen().pressKeys("Ctrl+A");
    for (const char* key : { "2", "5", "5", "Return" })
        screen().pressKeys(key);
    // Taken at once, with no focus change to confirm it: editing the read-only built-in made a
    // copy of it, which became current.
    EXPECT_TRUE(waitUntil([&] {
        const auto background = valueCellOf("Background");
        return combo->name() == "Standard1" && background && background->name() == " 255, 6, 6 ";
    }, Deadlines::reaction)) << page->describe(4);
    // A tone started by the key would reach the sink well within a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(recorder->firstArrivalAtOrAbove(0.01f)) << "the tones played";

    // In the main window the key plays the tones.
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
    ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Return"));
    EXPECT_TRUE(waitUntil([&] { return recorder->firstArrivalAtOrAbove(0.01f).has_value(); }, Deadlines::reaction))
        << "Return in the main window played no tones; log:\n" << runLog();
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

TEST_F(FontsAndColors, ChoosingWhiteBackgroundLightensTheViews)
{
    ASSERT_NO_FATAL_FAILURE(startOnAQuietTone());
    const QImage before = settledViews("before", [](const QImage& views) { return !Pictures::plain(views); });
    ASSERT_FALSE(before.isNull()) << "the views do not settle; see before.png";
    ASSERT_LT(fractionOf(before, isWhite), 0.1);

    ASSERT_NO_FATAL_FAILURE(openThePage());
    // The page's Profile combo is the showing selector that lists the schemas; the remote picks
    // its entry as a click does.
    const QJsonArray selectors
        = remote.call("window.listSelectors", { { "target", "options" } }).value("result").toArray();
    QString control;
    int entry = -1;
    for (const QJsonValue& selector : selectors) {
        const QJsonArray items = selector.toObject().value("items").toArray();
        for (int i = 0; i < items.size(); ++i) {
            if (selector.toObject().value("visible").toBool()
                && items[i].toObject().value("text") == "White Background") {
                control = selector.toObject().value("control").toString();
                entry = i;
            }
        }
    }
    ASSERT_GE(entry, 0) << remote.lastReply();
    ASSERT_FALSE(
        remote.result("window.select", { { "target", "options" }, { "control", control }, { "item", entry } })
            .isEmpty())
        << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(expectTheViewsToTake("White Background", " 255, 255, 255 ", isWhite));
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
