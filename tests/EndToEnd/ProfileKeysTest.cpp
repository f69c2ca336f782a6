// The profile keys of saved settings profiles, as the Keyboard Shortcuts page shows them, stay
// with their profiles when the program is quit and started again in the same home, and a profile
// saved later takes a free key without moving the others.
#include "ShortcutsPageProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// What a profile shows: the scale of the frequency axis and whether the piano keyboard is beside
// the spectrogram.
struct Look {
    bool log;
    bool piano;
};
constexpr Look kLin { false, false };
constexpr Look kLog { true, true };
constexpr Look kLinPiano { false, true };
constexpr Look kLogBare { true, false };

std::string describe(const Look& look)
{
    return std::string(look.log ? "log" : "linear") + (look.piano ? " with piano" : " without piano");
}

struct ProfileKey {
    std::string profile;
    std::string key;
    Look look;
};

// The built-in layouts and three profiles saved in that order, each with the key that the page
// shows for it. The first key is the built-in time zoom's, which changes no look.
const std::vector<ProfileKey> kThreeSaved {
    { "Tonaspect Lin Layout", "Ctrl+Shift+1", kLin },
    { "Tonaspect Log Layout", "Ctrl+Shift+2", kLog },
    { "P4 a lin", "Ctrl+Shift+3", kLin },
    { "P4 b log", "Ctrl+Shift+4", kLog },
    { "P4 c lin piano", "Ctrl+Shift+5", kLinPiano },
};

class ProfileKeys : public ShortcutsPageProgramTest {
protected:
    void start()
    {
        if (m_voice.empty())
            m_voice = writeRecording(
                "voice.wav", TestSupport::harmonics(220.0, 48000.0, 4 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ m_voice }));
        ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    }

    // Quit as File > Exit does, and a start in the same home.
    void restart()
    {
        remote.call("app.quit");
        ASSERT_TRUE(waitForExit()) << describeWindows();
        ASSERT_NO_FATAL_FAILURE(start());
    }

    bool checked(const std::string& action)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            if (entry.toObject().value("name").toString().toStdString() == action)
                return entry.toObject().value("checked").toBool();
        }
        return false;
    }

    testing::AssertionResult shows(const Look& look, const std::string& grab)
    {
        const std::string scale = look.log ? "ID_TOOLBAR_SCALELOG" : "ID_TOOLBAR_SCALELINEAR";
        if (!waitUntil([&] { return checked(scale); }, Deadlines::reaction))
            return testing::AssertionFailure()
                << scale << " is not checked, as " << describe(look) << " asks";
        QImage shown;
        if (!Pictures::waitForSettled([&] { return grabMainWindow(grab); },
                [&](const QImage& window) {
                    return Pictures::whitePianoKey(window).has_value() == look.piano;
                },
                shown))
            return testing::AssertionFailure()
                << "the window does not show " << describe(look) << "; see " << grab << ".png";
        return testing::AssertionSuccess();
    }

    // The look given with the built-in layout's key and, when asked, the piano shown or hidden.
    void give(const Look& look)
    {
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow(look.log ? "Ctrl+Shift+2" : "Ctrl+Shift+1"));
        ASSERT_TRUE(shows(look.log ? kLog : kLin, "layout"));
        if (look.piano != look.log) {
            ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_PIANO" } }).isEmpty())
                << remote.lastReply();
            ASSERT_TRUE(shows(look, "given"));
        }
    }

    // Tools > Save Profile with the name typed in and the Save button: the live settings go into a
    // new profile.
    void saveAs(const std::string& name)
    {
        // The command runs the dialog modally; its reply comes once the dialog has closed.
        ASSERT_TRUE(remote.send("action.trigger", { { "name", "ID_TOOLS_SAVEPROFILES" } }));
        ASSERT_TRUE(waitUntil([&] { return window("Save Profile").has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto field = window("Save Profile")->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_TEXT && n.has(ATSPI_STATE_EDITABLE);
        });
        ASSERT_TRUE(field) << describeWindows();
        ASSERT_TRUE(field->setText(name) && field->text() == name) << field->text();
        ASSERT_TRUE(pressButton("Save Profile", "Write application settings to profile"));
        ASSERT_TRUE(acceptMessageBox("Profile Saved",
            "The current application settings were saved into the profile\n\"" + name + "\"."));
        ASSERT_TRUE(waitUntil([&] { return remote.replied(); }, Deadlines::reaction)) << describeWindows();
    }

    void saveThreeProfiles()
    {
        for (size_t i = 2; i < kThreeSaved.size(); ++i) {
            SCOPED_TRACE(kThreeSaved[i].profile);
            ASSERT_NO_FATAL_FAILURE(give(kThreeSaved[i].look));
            ASSERT_NO_FATAL_FAILURE(saveAs(kThreeSaved[i].profile));
        }
    }

    // The rows of the page's "Profiles" group: each profile with the key its row shows. Settings
    // closes again.
    std::map<std::string, std::string> keysOnThePage()
    {
        std::map<std::string, std::string> keys;
        [&] { ASSERT_NO_FATAL_FAILURE(openThePage()); }();
        bool inGroup = false;
        for (const Row& row : rows()) {
            if (inGroup)
                keys[row.command] = row.shortcut.name();
            inGroup = inGroup || row.command == "Profiles";
        }
        EXPECT_TRUE(screen().closeWindow(program().pid(), "Settings"));
        EXPECT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
            << describeWindows();
        return keys;
    }

    // The keys of the profiles and of the built-in time zoom.
    static std::map<std::string, std::string> keysOf(const std::vector<ProfileKey>& profiles)
    {
        std::map<std::string, std::string> keys { { "Standard Time Zoom", "Ctrl+Shift+0" } };
        for (const ProfileKey& profile : profiles)
            keys[profile.profile] = profile.key;
        return keys;
    }

    // What the window shows now, once its picture has settled.
    Look current()
    {
        QImage shown;
        Pictures::waitForSettled(
            [&] { return grabMainWindow("current"); }, [](const QImage&) { return true; }, shown);
        return { checked("ID_TOOLBAR_SCALELOG"), Pictures::whitePianoKey(shown).has_value() };
    }

    // Each key, pressed in the main window, shows its profile; the keys go in an order in which
    // each profile looks otherwise than the one shown before.
    void eachKeyAppliesItsProfile(const std::vector<ProfileKey>& profiles)
    {
        Look before = current();
        std::vector<ProfileKey> left = profiles;
        while (!left.empty()) {
            auto next = std::find_if(left.begin(), left.end(), [&](const ProfileKey& p) {
                return p.look.log != before.log || p.look.piano != before.piano;
            });
            ASSERT_NE(next, left.end()) << "no order shows a change for each key";
            SCOPED_TRACE(next->key + " of " + next->profile);
            ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow(next->key));
            EXPECT_TRUE(shows(next->look, "keyed"));
            before = next->look;
            left.erase(next);
        }
    }

    std::string userSettings()
    {
        std::ifstream file(world().dataFolder() / "UserSettings.tsy");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    std::string m_voice;
};

TEST_F(ProfileKeys, ThreeSavedProfilesKeepTheirKeysAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(saveThreeProfiles());
    EXPECT_EQ(keysOnThePage(), keysOf(kThreeSaved));
    ASSERT_NO_FATAL_FAILURE(eachKeyAppliesItsProfile(kThreeSaved));

    ASSERT_NO_FATAL_FAILURE(restart());
    const std::string settings = userSettings();
    for (size_t i = 2; i < kThreeSaved.size(); ++i)
        EXPECT_NE(
            settings.find("<Profile name=\"" + kThreeSaved[i].profile + "\" value=\"" + kThreeSaved[i].key),
            std::string::npos)
            << "the settings keep no key of " << kThreeSaved[i].profile;
    EXPECT_EQ(keysOnThePage(), keysOf(kThreeSaved)) << "after the restart";
    ASSERT_NO_FATAL_FAILURE(eachKeyAppliesItsProfile(kThreeSaved));
}

TEST_F(ProfileKeys, AProfileSavedAfterARestartTakesAFreeKeyWithoutMovingTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(saveThreeProfiles());
    ASSERT_NO_FATAL_FAILURE(restart());

    // Its name comes first among the profiles; its key is the first free one all the same.
    std::vector<ProfileKey> four = kThreeSaved;
    four.push_back({ "P4 0 log bare", "Ctrl+Shift+6", kLogBare });
    ASSERT_NO_FATAL_FAILURE(give(kLogBare));
    ASSERT_NO_FATAL_FAILURE(saveAs("P4 0 log bare"));
    ASSERT_NO_FATAL_FAILURE(eachKeyAppliesItsProfile(four));
    EXPECT_EQ(keysOnThePage(), keysOf(four));

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(keysOnThePage(), keysOf(four)) << "after the second restart";
    ASSERT_NO_FATAL_FAILURE(eachKeyAppliesItsProfile(four));
}

} // namespace
