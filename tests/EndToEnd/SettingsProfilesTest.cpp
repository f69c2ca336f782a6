// Settings profiles in a fresh home, where a user meets them: the toolbar's profile selector offers
// the built-in profiles, of which "Standard Time Zoom" shows ten seconds, the profile keys of the
// Standard shortcut set apply their profiles, Save Profile writes a named profile that the selector
// then lists and applies, its Advanced button leads on to "Profile Settings", and a profile
// exported from there opens as a file in another home: it joins the list and is applied.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <cmath>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const std::string linLayout = "Tonaspect Lin Layout";
const std::string logLayout = "Tonaspect Log Layout";
const std::string timeZoom = "Standard Time Zoom";

bool isEditableText(const Accessible& node)
{
    return node.role() == ATSPI_ROLE_TEXT && node.has(ATSPI_STATE_EDITABLE);
}

class SettingsProfiles : public FileDialogsProgramTest {
protected:
    // The two built-in layouts differ in what a user sees: the log layout has a logarithmic
    // frequency scale and the piano keyboard beside the spectrogram, the lin layout a linear
    // scale and no keyboard.
    testing::AssertionResult showsLayout(const std::string& layout, const std::string& grab)
    {
        const bool log = layout == logLayout;
        const std::string scale = log ? "ID_TOOLBAR_SCALELOG" : "ID_TOOLBAR_SCALELINEAR";
        if (!waitUntil([&] { return checked(scale); }, Deadlines::reaction))
            return testing::AssertionFailure() << scale << " is not checked: " << remote.lastReply();
        QImage shown;
        if (!Pictures::waitForSettled([&] { return grabMainWindow(grab); },
                [&](const QImage& window) { return Pictures::whitePianoKey(window).has_value() == log; },
                shown))
            return testing::AssertionFailure() << "the window " << (log ? "shows no" : "shows a")
                                               << " piano keyboard; see " << grab << ".png";
        return testing::AssertionSuccess();
    }

    bool checked(const std::string& action)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            if (entry.toObject().value("name").toString().toStdString() == action)
                return entry.toObject().value("checked").toBool();
        }
        return false;
    }

    // Triggers the command through remote control without waiting for the reply: the command
    // runs a modal dialog, and the reply comes once it has closed.
    testing::AssertionResult triggerModal(const std::string& action, const std::string& title)
    {
        if (!remote.send("action.trigger", { { "name", QString::fromStdString(action) } }))
            return testing::AssertionFailure() << "the request was not sent";
        if (!waitUntil([&] { return window(title).has_value(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "no \"" << title << "\" window:\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    testing::AssertionResult commandReturned()
    {
        if (!waitUntil([&] { return remote.replied(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the command has not returned:\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    // The voice in the lin layout, and Save Profile open with the name typed into its name field.
    void saveTheLinLayoutAs(const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+1"));
        ASSERT_TRUE(showsLayout(linLayout, "lin"));
        ASSERT_TRUE(triggerModal("ID_TOOLS_SAVEPROFILES", "Save Profile"));
        ASSERT_TRUE(nameTheProfile(name));
    }

    // Types the name into the Save Profile dialog's name field, which first proposes "User Profile".
    testing::AssertionResult nameTheProfile(const std::string& name)
    {
        const std::optional<Accessible> dialog = window("Save Profile");
        const auto field = dialog ? dialog->find(isEditableText) : std::nullopt;
        if (!field)
            return testing::AssertionFailure() << "no name field:\n" << describeWindows();
        if (field->text() != "User Profile")
            return testing::AssertionFailure() << "the name field proposes \"" << field->text() << "\"";
        if (!field->setText(name) || field->text() != name)
            return testing::AssertionFailure() << "the name field holds \"" << field->text() << "\"";
        return testing::AssertionSuccess();
    }

    // The toolbar's profile selector: the main window's combo whose first row is "Settings Profiles".
    std::optional<Accessible> profileSelector() const
    {
        const auto window = mainWindow();
        if (!window)
            return std::nullopt;
        for (const Accessible& combo : window->findAll(
                 [](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing(); })) {
            const std::vector<std::string> rows = comboRows(combo);
            if (!rows.empty() && rows.front() == "Settings Profiles")
                return combo;
        }
        return std::nullopt;
    }
    // A profile row of the selector carries the name indented by two blanks.
    bool selectorListsNow(const std::string& name) const
    {
        const auto combo = profileSelector();
        const std::vector<std::string> rows = combo ? comboRows(*combo) : std::vector<std::string>();
        return std::find(rows.begin(), rows.end(), "  " + name) != rows.end();
    }
    bool selectorLists(const std::string& name)
    {
        return waitUntil([&] { return selectorListsNow(name); }, Deadlines::reaction);
    }
    std::string selectorRows() const
    {
        const auto combo = profileSelector();
        return combo ? testing::PrintToString(comboRows(*combo)) : describeWindows();
    }

    // Opens the selector with the pointer and clicks the profile's row.
    testing::AssertionResult chooseInTheSelector(const std::string& name)
    {
        const auto combo = profileSelector();
        const auto area = combo ? combo->extents() : std::nullopt;
        if (!area)
            return testing::AssertionFailure() << "no profile selector:\n" << describeWindows();
        screen().click(area->x + area->width / 2, area->y + area->height / 2);
        std::optional<Accessible::Rect> row;
        waitUntil(
            [&] {
                const auto item = combo->find(
                    [&](const Accessible& n) {
                        return n.role() == ATSPI_ROLE_LIST_ITEM && n.name() == "  " + name && n.showing();
                    },
                    3);
                row = item ? item->extents() : std::nullopt;
                return row && row->width > 0 && row->height > 0;
            },
            Deadlines::reaction);
        if (!row)
            return testing::AssertionFailure()
                << "the selector shows no row \"" << name << "\": " << selectorRows();
        screen().click(row->x + row->width / 2, row->y + row->height / 2);
        return testing::AssertionSuccess();
    }

    std::string userSettings()
    {
        std::ifstream file(world().dataFolder() / "UserSettings.tsy");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

struct ProfileKey {
    const char* chord;
    const std::string* layout;
};

TEST_F(SettingsProfiles, TheProfileKeysOfTheStandardSetApplyTheirProfiles)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    // The Keyboard Shortcuts page gives the profiles the keys in name order: the time zoom
    // Ctrl+Shift+0 (below), the lin layout Ctrl+Shift+1, the log layout Ctrl+Shift+2. Each key
    // takes the other's layout back.
    for (const ProfileKey& key : { ProfileKey { "Ctrl+Shift+1", &linLayout },
             ProfileKey { "Ctrl+Shift+2", &logLayout }, ProfileKey { "Ctrl+Shift+1", &linLayout } }) {
        SCOPED_TRACE(key.chord);
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow(key.chord));
        EXPECT_TRUE(showsLayout(*key.layout, "after-key"));
    }
    // Remote control reaches the same command.
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_PROFILES_PROFILE02" } }).isEmpty())
        << remote.lastReply();
    EXPECT_TRUE(showsLayout(logLayout, "after-command"));
}

TEST_F(SettingsProfiles, AFreshHomeOffersTheBuiltInProfilesOfWhichTheTimeZoomShowsTenSeconds)
{
    // Half a minute of voice, longer than the time zoom shows.
    const std::string voice = writeRecording(
        "long voice.wav", TestSupport::harmonics(220.0, 48000.0, 30 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice }));
    ASSERT_TRUE(waitForTitle("long voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();

    // The built-in profiles by category, each category's in the order of the built-in settings.
    const std::vector<std::string> offered { "Settings Profiles", "Presets", "  " + timeZoom, "Window Layouts",
        "  " + logLayout, "  " + linLayout };
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto combo = profileSelector();
            return combo && comboRows(*combo) == offered;
        },
        Deadlines::reaction))
        << selectorRows();

    const auto shownSeconds = [&] {
        const QJsonObject view = remote.result("view.get");
        return view.value("spectrogramEndSec").toDouble() - view.value("spectrogramStartSec").toDouble();
    };
    const auto showsTenSeconds = [&] {
        return waitUntil([&] { return std::abs(shownSeconds() - 10.0) < 0.25; }, Deadlines::reaction);
    };
    // The whole file shown, which opens at ten seconds.
    const auto zoomOutFully = [&] {
        return !remote.result("action.trigger", { { "name", "ID_VIEW_ZOOMOUTFULLY" } }).isEmpty()
            && waitUntil([&] { return shownSeconds() > 20.0; }, Deadlines::reaction);
    };
    ASSERT_TRUE(zoomOutFully()) << "the view shows " << shownSeconds() << " s: " << remote.lastReply();
    ASSERT_TRUE(chooseInTheSelector(timeZoom));
    EXPECT_TRUE(showsTenSeconds()) << "the view shows " << shownSeconds() << " s";

    // Its profile key, the first of the Standard set, gives the same range again.
    ASSERT_TRUE(zoomOutFully()) << "the view shows " << shownSeconds() << " s: " << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+0"));
    EXPECT_TRUE(showsTenSeconds()) << "the view shows " << shownSeconds() << " s";
}

TEST_F(SettingsProfiles, SaveProfileWritesANamedProfileThatTheSelectorListsAndApplies)
{
    ASSERT_NO_FATAL_FAILURE(saveTheLinLayoutAs("Linear Voice"));
    ASSERT_TRUE(pressButton("Save Profile", "Write application settings to profile"));
    EXPECT_TRUE(acceptMessageBox(
        "Profile Saved", "The current application settings were saved into the profile\n\"Linear Voice\"."));
    ASSERT_TRUE(commandReturned());
    EXPECT_FALSE(window("Save Profile").has_value()) << describeWindows();
    EXPECT_NE(userSettings().find("<SettingsSchema name=\"Linear Voice\""), std::string::npos)
        << "the user settings hold no profile \"Linear Voice\"";
    ASSERT_TRUE(selectorLists("Linear Voice")) << selectorRows();
    EXPECT_EQ(profileSelector()->name(), "Settings Profiles");

    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+2"));
    ASSERT_TRUE(showsLayout(logLayout, "log"));
    ASSERT_TRUE(chooseInTheSelector("Linear Voice"));
    EXPECT_TRUE(showsLayout(linLayout, "chosen"));

    // The new profile takes the first free profile key of the Standard set at once.
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+2"));
    ASSERT_TRUE(showsLayout(logLayout, "log-again"));
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+3"));
    EXPECT_TRUE(showsLayout(linLayout, "keyed"));
}

TEST_F(SettingsProfiles, TheAdvancedButtonLeadsToProfileSettingsWhoseExportOpensAsAFileInAnotherHome)
{
    ASSERT_NO_FATAL_FAILURE(saveTheLinLayoutAs("Linear Voice"));
    ASSERT_TRUE(pressButton("Save Profile", "Advanced Profile Settings…"));
    ASSERT_TRUE(waitUntil([&] { return window("Profile Settings").has_value(); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_FALSE(window("Save Profile").has_value()) << describeWindows();
    // The manager shows the profile just named; its Save Profile stores the live settings in it.
    const std::optional<Accessible> manager = window("Profile Settings");
    const auto name = manager->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_TEXT && n.text() == "Linear Voice"; });
    EXPECT_TRUE(name.has_value()) << manager->describe(8);
    ASSERT_TRUE(pressButton("Profile Settings", "Save Profile"));
    ASSERT_TRUE(acceptMessageBox(
        "Profile Saved", "The current settings were saved into the profile\n\"Linear Voice\"."));

    const fs::path exported = world().folder() / "Linear Voice.tqxp";
    ASSERT_TRUE(pressButton("Profile Settings", "Export"));
    ASSERT_TRUE(chooseInTheFileDialog(exported, "Export File"));
    ASSERT_TRUE(acceptMessageBox("Profile Exported",
        "The profile \"Linear Voice\" was written to the file\n\"" + exported.string() + "\"."));
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Profile Settings"));
    ASSERT_TRUE(commandReturned());
    ASSERT_TRUE(fs::exists(exported));
    ASSERT_TRUE(selectorLists("Linear Voice")) << selectorRows();

    // Another home knows no such profile; opening the file adds it and applies it.
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_TRUE(showsLayout(logLayout, "fresh"));
    ASSERT_TRUE(selectorLists(linLayout)) << selectorRows();
    ASSERT_FALSE(selectorListsNow("Linear Voice")) << selectorRows();
    ASSERT_TRUE(openThroughTheDialog(exported.string()));
    EXPECT_TRUE(
        acceptMessageBox("Profile Applied", "The settings from the profile \"Linear Voice\" were applied."));
    EXPECT_TRUE(showsLayout(linLayout, "opened"));
    EXPECT_TRUE(selectorLists("Linear Voice")) << selectorRows();
    EXPECT_EQ(mainWindowTitle(), "voice.wav - Tonaspect Video");
}

// The list of "Types of settings to store" in the window of that title: the text of each row.
std::vector<std::string> partsRows(const Accessible& window)
{
    const auto list = window.find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_LIST && n.showing()
            && n.find([](const Accessible& item) { return item.role() == ATSPI_ROLE_LIST_ITEM; }, 1);
    });
    std::vector<std::string> rows;
    if (list) {
        for (const Accessible& item : list->children()) {
            if (item.role() == ATSPI_ROLE_LIST_ITEM)
                rows.push_back(item.name());
        }
    }
    return rows;
}

// Each row names its part, followed by ": " and what the profile holds of it when it holds some.
testing::AssertionResult namesTheParts(
    const std::vector<std::string>& rows, const std::vector<std::string>& titles)
{
    bool named = rows.size() == titles.size();
    for (size_t i = 0; named && i < rows.size(); ++i)
        named = rows[i] == titles[i] || rows[i].rfind(titles[i] + ": ", 0) == 0;
    if (named)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rows " << testing::PrintToString(rows)
                                       << " do not name the parts " << testing::PrintToString(titles);
}

TEST_F(SettingsProfiles, BothPartsListsNameTheirPartsInOrder)
{
    const std::vector<std::string> managerParts { "Time Zoom", "Inner Window Layout", "Analyzer Settings",
        "Analyzer View", "Spectrum Colormap", "Frequency Scale", "Rulers and Filters", "Slider Settings",
        "Slider Layout", "Fundamental Ranges", "Statistics Panel", "Fonts and Colors", "Toolbars",
        "Outer Window Layout", "Pointer & Selection" };
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_TRUE(triggerModal("ID_TOOLS_SAVEPROFILES", "Save Profile"));
    EXPECT_TRUE(namesTheParts(partsRows(*window("Save Profile")),
        std::vector<std::string>(managerParts.begin(), managerParts.begin() + 12)));

    // The advanced button saves "User Profile" and leads on to the profile manager.
    ASSERT_TRUE(pressButton("Save Profile", "Advanced Profile Settings…"));
    ASSERT_TRUE(waitUntil([&] { return window("Profile Settings").has_value(); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_TRUE(namesTheParts(partsRows(*window("Profile Settings")), managerParts));
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Profile Settings"));
    EXPECT_TRUE(commandReturned());
}

} // namespace
