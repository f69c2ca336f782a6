// Customize Toolbars, dragged with the pointer: a separator dragged from the available elements
// onto the current toolbar is inserted where it is dropped and leaves the current item as it
// was, so that "Delete current item." then removes what the user chose before, not another
// separator. The editor's tool tips wrap.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <algorithm>

namespace {

bool isShowing(const Accessible& node, AtspiRole role, const std::string& name)
{
    return node.role() == role && node.name() == name && node.showing();
}

class ToolbarEditorDrop : public RemoteProgramTest {
protected:
    void openTheEditor()
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
        // The command runs the editor modally: its reply comes once the editor has closed.
        ASSERT_TRUE(remote.send("action.trigger", { { "name", "ID_TOOLS_CUSTOMIZE_TOOLBARS" } }));
        ASSERT_TRUE(waitUntil([&] { return (editor = window("Customize Toolbars")).has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    // The editor's two lists, the available elements first.
    std::vector<Accessible> lists() const
    {
        return editor->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_LIST && n.showing(); });
    }
    std::vector<Accessible> items(const Accessible& list) const
    {
        std::vector<Accessible> found;
        for (const Accessible& child : list.children()) {
            if (child.role() == ATSPI_ROLE_LIST_ITEM)
                found.push_back(child);
        }
        return found;
    }
    std::vector<std::string> currentNames() const
    {
        std::vector<std::string> names;
        for (const Accessible& item : items(lists().at(1)))
            names.push_back(item.name());
        return names;
    }
    std::optional<Accessible> item(int list, const std::string& name) const
    {
        for (const Accessible& found : items(lists().at(size_t(list)))) {
            if (found.name() == name && found.showing())
                return found;
        }
        return std::nullopt;
    }
    std::vector<std::string> selectedNames() const
    {
        std::vector<std::string> names;
        for (const Accessible& found : items(lists().at(1))) {
            if (found.has(ATSPI_STATE_SELECTED))
                names.push_back(found.name());
        }
        return names;
    }
    long count(const std::string& name) const
    {
        const std::vector<std::string> names = currentNames();
        return std::count(names.begin(), names.end(), name);
    }
    void clickOn(const Accessible& node)
    {
        const auto place = node.extents();
        ASSERT_TRUE(place) << node.describe(0);
        screen().click(place->x + place->width / 2, place->y + place->height / 2);
    }

    // Drags the available element onto the upper half of the current toolbar's item, with the
    // pointer, until the toolbar holds one more of it.
    testing::AssertionResult dragOnto(const std::string& element, const std::string& target)
    {
        const long before = count(element);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto from = item(0, element);
            const auto onto = item(1, target);
            const auto source = from ? from->extents() : std::nullopt;
            const auto place = onto ? onto->extents() : std::nullopt;
            if (!source || !place)
                return testing::AssertionFailure() << "no \"" << element << "\" or \"" << target << "\"";
            screen().pressAndMove(source->x + source->width / 2, source->y + source->height / 2,
                place->x + place->width / 2, place->y + place->height / 4);
            screen().release();
            if (waitUntil([&] { return count(element) == before + 1; }, std::chrono::seconds(5)))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the toolbar holds " << testing::PrintToString(currentNames());
    }

    std::optional<Accessible> editor;
};

TEST_F(ToolbarEditorDrop, ADroppedSeparatorLeavesTheCurrentItemWhereTheUserPutIt)
{
    ASSERT_NO_FATAL_FAILURE(openTheEditor());
    const auto layout
        = editor->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing(); });
    ASSERT_TRUE(layout) << editor->describe(4);
    const std::string builtIn = layout->name();

    // The first edit of the built-in layout goes into an editable copy, which the editor then shows.
    ASSERT_TRUE(dragOnto("Spacer", "Redo"));
    ASSERT_TRUE(waitUntil([&] { return layout->name() != builtIn; }, Deadlines::reaction)) << layout->name();

    const auto undo = item(1, "Undo");
    ASSERT_TRUE(undo) << testing::PrintToString(currentNames());
    ASSERT_NO_FATAL_FAILURE(clickOn(*undo));
    ASSERT_TRUE(waitUntil([&] { return selectedNames() == std::vector<std::string> { "Undo" }; }, Deadlines::reaction))
        << testing::PrintToString(selectedNames());
    const long separators = count("Separator");
    ASSERT_TRUE(dragOnto("Separator", "Zoom Out"));
    EXPECT_EQ(selectedNames(), std::vector<std::string> { "Undo" });
    const std::vector<std::string> names = currentNames();
    const auto zoomOut = std::find(names.begin(), names.end(), "Zoom Out");
    ASSERT_NE(zoomOut, names.begin());
    EXPECT_EQ(*(zoomOut - 1), "Separator") << testing::PrintToString(names);

    // Delete removes the item the user chose.
    const auto remove = editor->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.description().find("Delete current item.") != std::string::npos; });
    ASSERT_TRUE(remove) << editor->describe(4);
    ASSERT_TRUE(remove->doAction());
    ASSERT_TRUE(waitUntil([&] { return count("Undo") == 0; }, Deadlines::reaction)) << testing::PrintToString(currentNames());
    EXPECT_EQ(count("Separator"), separators + 1);

    ASSERT_TRUE(screen().closeWindow(program().pid(), "Customize Toolbars"));
    EXPECT_TRUE(waitUntil([&] { return remote.replied(); }, Deadlines::reaction)) << describeWindows();
}

TEST_F(ToolbarEditorDrop, TheEditorsToolTipsWrap)
{
    ASSERT_NO_FATAL_FAILURE(openTheEditor());
    const auto floatable = editor->find(
        [](const Accessible& n) { return isShowing(n, ATSPI_ROLE_CHECK_BOX, "Toolbars are floatable"); });
    ASSERT_TRUE(floatable) << editor->describe(4);
    EXPECT_EQ(floatable->description(),
        "<span>Toolbars can be detached from the main window or docked at its other edges.</span>");
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Customize Toolbars"));
    EXPECT_TRUE(waitUntil([&] { return remote.replied(); }, Deadlines::reaction)) << describeWindows();
}

} // namespace
