// The resonance path nodes of the vowel chart: with nodes on the chart and none of them selected,
// Delete Resonance Path Node is offered and deletes the last node, as the tone generator keeps
// them in the settings that the quit writes.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QJsonArray>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class VowelChartNodes : public RemoteProgramTest {
protected:
    // Whether action.list shows the command enabled.
    bool enabled(const QString& name)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            const QJsonObject action = entry.toObject();
            if (action.value("name").toString() == name)
                return action.value("enabled").toBool();
        }
        return false;
    }

    // The resonance path nodes of the tone generator in the settings file.
    int savedNodes()
    {
        std::ifstream in(world().dataFolder() / "UserSettings.tsy", std::ios::binary);
        const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        const size_t begin = text.find("<ToneGeneratorOptions ");
        const size_t end = text.find("</ToneGeneratorOptions>", begin);
        if (begin == std::string::npos || end == std::string::npos)
            return -1;
        int count = 0;
        for (size_t at = text.find("<Node ", begin); at != std::string::npos && at < end;
             at = text.find("<Node ", at + 1))
            ++count;
        return count;
    }
};

TEST_F(VowelChartNodes, DeleteNodeWithNoneSelectedDeletesTheLastNode)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    ASSERT_TRUE(triggerAction("ID_VIEW_VOWELCHART"));
    // The dock takes its size in steps after it shows: the clicks wait until it has kept it.
    std::optional<Accessible::Rect> chart;
    int unchanged = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto dock = vowelChartDock("tone.wav");
            const auto extents = dock ? dock->extents() : std::nullopt;
            const bool same = extents && chart && extents->width == chart->width && extents->height == chart->height;
            unchanged = same ? unchanged + 1 : 0;
            chart = extents;
            return unchanged >= 3 && chart->width > 100 && chart->height > 200;
        },
        Deadlines::reaction, std::chrono::milliseconds(300)))
        << describeWindows();
    const auto at = [&](double x, double y) {
        return std::pair { chart->x + int(x * chart->width), chart->y + int(y * chart->height) };
    };

    ASSERT_TRUE(triggerAction("ID_VOWELCHART_ADDNODES"));
    for (const auto& [x, y] : { at(0.4, 0.3), at(0.6, 0.45), at(0.5, 0.6) })
        screen().click(x, y);
    ASSERT_TRUE(triggerAction("ID_VOWELCHART_ADDNODES"));
    // A press on the chart's empty bottom edge selects no node.
    const auto [emptyX, emptyY] = at(0.1, 0.96);
    screen().click(emptyX, emptyY);

    EXPECT_TRUE(waitUntil([&] { return enabled("ID_VOWELCHART_DELETENODE"); }, Deadlines::reaction))
        << "Delete Resonance Path Node stays disabled with three nodes and none selected";
    ASSERT_TRUE(triggerAction("ID_VOWELCHART_DELETENODE"));

    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_EQ(savedNodes(), 2);
}

} // namespace
