// The tool windows opened over a document's views show on the screen what they draw: they stand
// above the main window, and the views' OpenGL drawing does not cover them.
#include "Pictures.h"
#include "Polling.h"
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"

#include <QRect>

namespace {

struct Case {
    const char* name;
    const char* menu;
    const char* item;
    const char* title;
    const char* grabTarget; // what window.grab calls the window
};

class ToolWindows : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    // The share of the window's place on the screen that differs from what the program draws
    // for the window itself; both grabs are saved in the test's folder.
    double differenceFromItsDrawing(const Accessible::Rect& place, const std::string& name)
    {
        const QImage onScreen = screen()
                                    .grab(QRect(place.x, place.y, place.width, place.height))
                                    .convertToFormat(QImage::Format_RGB32);
        onScreen.save(QString::fromStdString((world().folder() / (name + "-screen.png")).string()));
        const std::string path = (world().folder() / (name + "-drawn.png")).string();
        if (remote
                .result("window.grab",
                    { { "target", GetParam().grabTarget }, { "path", QString::fromStdString(path) } })
                .isEmpty())
            return 1.0;
        const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        // The dark grey of the pages stands out from black by more than this.
        return Pictures::differingFraction(onScreen, drawn, 24);
    }
};

TEST_P(ToolWindows, ShowWhatTheyDrawOverTheViews)
{
    const std::string path = writeRecording("sine.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.5));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    ASSERT_TRUE(choose(GetParam().menu, GetParam().item)) << describeWindows();
    std::optional<Accessible::Rect> place;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto window = this->window(GetParam().title);
            place = window ? window->extents() : std::nullopt;
            return place && place->width > 0 && place->height > 0;
        },
        Deadlines::reaction))
        << describeWindows();
    // The window lies over the views, which the graph window draws through OpenGL.
    const auto views = viewsArea();
    ASSERT_TRUE(views);
    ASSERT_TRUE(QRect(place->x, place->y, place->width, place->height)
                    .intersects(QRect(views->x, views->y, views->width, views->height)));

    // The views draw anew beneath it.
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_TOOLS_ZOOMIN" } }).isEmpty())
        << remote.lastReply();

    // A caret or a spin box's hover may differ between the two; a window hidden or drawn black
    // differs almost whole.
    EXPECT_TRUE(
        waitUntil([&] { return differenceFromItsDrawing(*place, "window") < 0.05; }, Deadlines::reaction))
        << "the screen does not show the window; see window-screen.png and window-drawn.png";
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(, ToolWindows,
    testing::Values(Case { "Settings", "Tools", "Settings…", "Settings", "options" },
        Case { "SoundGenerator", "Edit", "Open Sound Generator…", "Generate Sound", "modeless" },
        Case { "SetSelection", "Edit", "Set Selection…", "Set Selection", "modeless" },
        Case { "ExportAudio", "File", "Export Audio…", "Export Audio", "modeless" },
        Case { "ExportImage", "File", "Export Image…", "Export Image", "modeless" }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
