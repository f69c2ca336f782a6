// The Line Properties dialog of a colour swatch in the Settings window (Navigation > Pointer &
// Selection, the time cursor line): a width typed into its Line Width field and Return is taken
// as the line's width, shown in the swatch's tip, and Return presses no button of the dialog.
// Before, Return also pressed Pick Color…, which opened the colour chooser over it.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <optional>
#include <string>

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class LineProperties : public RemoteProgramTest {
protected:
    // The first showing swatch of the time cursor line on the Navigation page.
    std::optional<Accessible> swatch() const
    {
        const std::optional<Accessible> settings = window("Settings");
        return settings ? settings->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_LABEL && n.showing()
                && contains(
                    n.description(), "Click&nbsp;to&nbsp;edit&nbsp;<b>Time&nbsp;Cursor&nbsp;Line</b>");
        })
                        : std::nullopt;
    }

    bool swatchTells(const std::string& width) const
    {
        const std::optional<Accessible> found = swatch();
        return found
            && contains(found->description(), "Current&nbsp;width:&nbsp;<b>" + width + "&nbsp;px</b>");
    }
};

TEST_F(LineProperties, ReturnInTheWidthFieldTakesTheWidthAndPressesNoButton)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("options.show", { { "pageId", 13 }, { "tab", 0 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return swatchTells("1.0"); }, Deadlines::reaction)) << describeWindows();
    const auto place = swatch()->extents();
    ASSERT_TRUE(place);
    screen().click(place->x + 10, place->y + place->height / 2);

    const std::string title = "Line Properties - Time Cursor Line";
    std::optional<Accessible> width;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> dialog = window(title);
            width = dialog
                ? dialog->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_SPIN_BUTTON; })
                : std::nullopt;
            return width.has_value();
        },
        Deadlines::reaction))
        << describeWindows();
    const auto field = width->extents();
    ASSERT_TRUE(field);
    screen().click(field->x + field->width / 2, field->y + field->height / 2);
    ASSERT_TRUE(waitUntil([&] { return width->has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
        << window(title)->describe(4);
    screen().pressKeys("Ctrl+A");
    screen().pressKeys("4");
    screen().pressKeys("Return");

    EXPECT_TRUE(waitUntil([&] { return swatchTells("4.0"); }, Deadlines::reaction)) << describeWindows();
    // No colour chooser waits: the program settles with no modal window open.
    EXPECT_TRUE(remote.call("app.waitIdle").contains("result")) << remote.lastReply();
    EXPECT_FALSE(window("Pick Color for Time Cursor Line")) << describeWindows();
    EXPECT_TRUE(window(title)) << "the dialog closed: " << describeWindows();
    EXPECT_EQ(width->text(), "4.0");
}

} // namespace
