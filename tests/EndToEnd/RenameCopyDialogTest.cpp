// Rename / Copy asks for the name alone where the entries have no description or category to
// edit: on the Colormap Editor, Keyboard Shortcuts and Fonts and Colors pages and in the toolbar
// editor. The Fundamental Ranges page, whose presets have them, offers both fields too.
#include "RemoteProgramTest.h"

#include "Polling.h"

namespace {

bool isShowing(const Accessible& node, AtspiRole role, const std::string& name)
{
    return node.role() == role && node.name() == name && node.showing();
}

class RenameCopyDialog : public RemoteProgramTest {
protected:
    // Presses the showing "Rename / Copy" button of the window and checks the dialog that opens:
    // its name field, and its description and category fields shown or not; then cancels it.
    void expectTheDialog(const std::string& windowTitle, bool withDetails)
    {
        const std::optional<Accessible> owner = window(windowTitle);
        ASSERT_TRUE(owner) << describeWindows();
        const auto button = owner->find(
            [](const Accessible& n) { return isShowing(n, ATSPI_ROLE_PUSH_BUTTON, "Rename / Copy"); });
        ASSERT_TRUE(button) << owner->describe(6);
        ASSERT_TRUE(button->doAction());
        std::optional<Accessible> dialog;
        ASSERT_TRUE(
            waitUntil([&] { return (dialog = window("Rename / Copy Profile")).has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto shows = [&](const std::string& label) {
            return dialog->find([&](const Accessible& n) { return isShowing(n, ATSPI_ROLE_LABEL, label); })
                .has_value();
        };
        EXPECT_TRUE(shows("Name:")) << dialog->describe(4);
        EXPECT_EQ(shows("Description:"), withDetails) << dialog->describe(4);
        EXPECT_EQ(shows("Category:"), withDetails) << dialog->describe(4);
        ASSERT_TRUE(pressButton("Rename / Copy Profile", "Cancel"));
        ASSERT_TRUE(waitUntil([&] { return !window("Rename / Copy Profile").has_value(); }, Deadlines::reaction))
            << describeWindows();
    }
};

struct Page {
    const char* title;
    bool withDetails;
};

TEST_F(RenameCopyDialog, AsksForTheDescriptionAndCategoryOnlyWhereTheEntriesHaveThem)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    for (const Page& page : { Page { "Colormap Editor", false }, Page { "Keyboard Shortcuts", false },
             Page { "Fonts and Colors", false }, Page { "Fundamental Ranges", true } }) {
        SCOPED_TRACE(page.title);
        ASSERT_NO_FATAL_FAILURE(showSettingsPage(page.title));
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto settings = window("Settings");
                return settings
                    && settings->find([&](const Accessible& n) { return isShowing(n, ATSPI_ROLE_LABEL, page.title); });
            },
            Deadlines::reaction))
            << describeWindows();
        ASSERT_NO_FATAL_FAILURE(expectTheDialog("Settings", page.withDetails));
    }
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    SCOPED_TRACE("Customize Toolbars");
    // The command runs the editor modally: its reply comes once the editor has closed.
    ASSERT_TRUE(remote.send("action.trigger", { { "name", "ID_TOOLS_CUSTOMIZE_TOOLBARS" } }));
    ASSERT_TRUE(waitUntil([&] { return window("Customize Toolbars").has_value(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_NO_FATAL_FAILURE(expectTheDialog("Customize Toolbars", false));
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Customize Toolbars"));
    EXPECT_TRUE(waitUntil([&] { return remote.replied(); }, Deadlines::reaction)) << describeWindows();
}

} // namespace
