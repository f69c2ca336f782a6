// Space typed into a number field of a window over the main window stays in the field: in the
// sound generator's window and on the Settings window's playback page the document does not
// start playing, while Space in the main window itself does.
#include "RemoteProgramTest.h"


#include <algorithm>

namespace {

class DialogSpace : public RemoteProgramTest {
protected:
    bool playing() { return remote.result("transport.status").value("playing").toBool(); }

    // Clicks into the spin button and presses Space at the start of its number, then types a 1
    // there: once the 1 shows in the field, the Space before it has been handled too.
    testing::AssertionResult spaceInto(const Accessible& field)
    {
        const auto box = field.extents();
        if (!box)
            return testing::AssertionFailure() << "the field has no place on the screen";
        screen().click(box->x + box->width / 3, box->y + box->height / 2);
        if (!waitUntil([&] { return field.has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the field takes no focus";
        const std::string before = field.text();
        screen().pressKeys("Home");
        screen().pressKeys("space");
        screen().pressKeys("1");
        // The field may keep the blank (its number is read without blanks) or refuse it.
        const auto withoutBlanks = [](std::string text) {
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            return text;
        };
        if (!waitUntil([&] { return withoutBlanks(field.text()) == "1" + withoutBlanks(before); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the typed 1 does not show: \"" << field.text() << "\" (before \""
                                               << before << "\")";
        return testing::AssertionSuccess();
    }

    // The first spin button of the window whose accessible name, or that of the label before it,
    // holds the text.
    std::optional<Accessible> spinButton(const Accessible& window, const std::string& label)
    {
        std::optional<Accessible> found;
        bool afterLabel = false;
        window.find([&](const Accessible& node) {
            if (node.role() == ATSPI_ROLE_LABEL)
                afterLabel = node.name().find(label) != std::string::npos;
            if (node.role() == ATSPI_ROLE_SPIN_BUTTON && node.showing()
                && (afterLabel || node.name().find(label) != std::string::npos))
                found = node;
            return found.has_value();
        }, 30);
        return found;
    }
};

TEST_F(DialogSpace, SpaceInANumberFieldOfAWindowOverTheMainWindowStartsNoPlayback)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    // Space is the playback key of the main window.
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("space"));
    ASSERT_TRUE(waitUntil([&] { return playing(); }, Deadlines::reaction)) << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.stop").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return !playing(); }, Deadlines::reaction)) << remote.lastReply();

    ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
    std::optional<Accessible> generator;
    ASSERT_TRUE(waitUntil([&] { return (generator = window("Generate Sound")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto breathiness = spinButton(*generator, "White Noise");
    ASSERT_TRUE(breathiness) << generator->describe(14);
    EXPECT_TRUE(spaceInto(*breathiness));
    EXPECT_FALSE(playing()) << "Space in the sound generator's White Noise field";

    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Playback"));
    std::optional<Accessible> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto speed = spinButton(*settings, "Playback Speed");
    ASSERT_TRUE(speed) << settings->describe(16);
    EXPECT_TRUE(spaceInto(*speed));
    EXPECT_FALSE(playing()) << "Space in the Settings window's Playback Speed field";
}

} // namespace
