// The input device's volume from the program's start on: the toolbar's input-volume slider shows
// the volume the device has, Volume Decrease Input and Volume Increase Input change the device's
// volume (read back with pactl), and a volume set by another program shows on the slider.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

class InputVolume : public RemoteProgramTest {
protected:
    // The percentage of the default source's first channel, as pactl reports it; -1 when pactl
    // does not answer.
    int sourceVolume()
    {
        // Each answer in a file of its own.
        const std::string name = "source-volume-" + std::to_string(++m_reads);
        const std::unique_ptr<ChildProcess> pactl
            = world().startSoundClient({ "pactl", "get-source-volume", "tsv_source" }, name);
        if (!pactl->waitForExit(Deadlines::reaction) || !pactl->exitedNormally() || pactl->exitCode() != 0)
            return -1;
        std::ifstream out(world().folder() / (name + ".out"));
        std::stringstream text;
        text << out.rdbuf();
        std::smatch match;
        const std::string answer = text.str();
        if (!std::regex_search(answer, match, std::regex(R"((\d+)%)")))
            return -1;
        return std::stoi(match[1].str());
    }

    // The main window's sliders: tool tip and value, for a failure's message.
    std::string sliders() const
    {
        std::string text;
        if (const auto main = mainWindow()) {
            for (const Accessible& slider :
                main->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_SLIDER; }, 30))
                text += "\"" + slider.description() + "\" " + std::to_string(slider.value().value_or(-1)) + "\n";
        }
        return text;
    }

    std::optional<double> sliderValue() const
    {
        const auto main = mainWindow();
        if (!main)
            return std::nullopt;
        const auto slider = main->find(
            [](const Accessible& n) {
                return n.role() == ATSPI_ROLE_SLIDER && n.showing()
                    && n.description().rfind("Input Volume for", 0) == 0;
            },
            30);
        return slider ? slider->value() : std::nullopt;
    }

private:
    int m_reads = 0;
};

TEST_F(InputVolume, TheProgramShowsAndSetsTheInputDevicesVolume)
{
    ASSERT_TRUE(world().pactl({ "set-source-volume", "tsv_source", "60%" }));
    // The toolbar layout that holds the input volume slider.
    writeUserSettings("<ToolbarSchemaTable current=\"Standard\" />\n");
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    ASSERT_TRUE(waitUntil([&] { return sliderValue() == 60.0; }, Deadlines::reaction))
        << "the input volume slider shows " << sliderValue().value_or(-1) << ", not the device's 60 %; the sliders:\n"
        << sliders();

    ASSERT_TRUE(triggerAction("ID_VOLUME_DECREASEINPUT"));
    int lowered = -1;
    EXPECT_TRUE(waitUntil([&] { return (lowered = sourceVolume()) >= 0 && lowered < 60; }, Deadlines::reaction))
        << "Volume Decrease Input leaves the device at " << lowered << " %";
    ASSERT_TRUE(triggerAction("ID_VOLUME_INCREASEINPUT"));
    int raised = -1;
    EXPECT_TRUE(waitUntil([&] { return (raised = sourceVolume()) > lowered; }, Deadlines::reaction))
        << "Volume Increase Input leaves the device at " << raised << " % after " << lowered << " %";

    // Another program sets the volume: the slider follows.
    ASSERT_TRUE(world().pactl({ "set-source-volume", "tsv_source", "30%" }));
    EXPECT_TRUE(waitUntil([&] { return sliderValue() == 30.0; }, Deadlines::reaction))
        << "the input volume slider shows " << sliderValue().value_or(-1) << " after the device went to 30 %";
}

} // namespace
