// Tiling the document windows and moving tabs between the panes, with a video and two recordings
// open, twice round: the program keeps running, every step is drawn, the views' textures are
// written only inside themselves, and the sanitizers report nothing.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "RichDocuments.h"

#include <QColor>
#include <QJsonArray>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

class Tiling : public RemoteProgramTest {
protected:
    // Waits until two grabs of the views a moment apart show the same, so that the step's layout
    // has been drawn.
    bool settles(const std::string& name)
    {
        QImage last;
        QImage now;
        return waitUntil([&] {
            last = std::exchange(now, grabViews(name));
            return !now.isNull() && Pictures::differingFraction(last, now, 48) < 0.001;
        }, Deadlines::reaction, std::chrono::milliseconds(500));
    }
};

// The pane of each open document by its path, and whether its tab is the one its pane shows.
std::map<std::string, std::pair<int, bool>> panesOf(const QJsonArray& sessions)
{
    std::map<std::string, std::pair<int, bool>> panes;
    for (const QJsonValue& entry : sessions) {
        const QJsonObject session = entry.toObject();
        panes[session.value("path").toString().toStdString()]
            = { session.value("pane").toInt(-1), session.value("isVisible").toBool() };
    }
    return panes;
}

TEST_F(Tiling, DocumentsSideBySideAreSideBySideAgainWhenTheNextRunReopensThem)
{
    const std::string mono = RichDocuments::writeMono(world().folder());
    const std::string stereo = RichDocuments::writeStereo(world().folder());
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ mono, stereo }));
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_WINDOW_TILEVERTICALLY" } }).isEmpty())
        << remote.lastReply();
    std::map<std::string, std::pair<int, bool>> before;
    ASSERT_TRUE(waitUntil([&] {
        before = panesOf(remote.call("session.list").value("result").toArray());
        return before.size() == 2 && before[mono].first != before[stereo].first && before[mono].second
            && before[stereo].second;
    },
        Deadlines::reaction))
        << "not side by side: " << remote.lastReply();

    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    std::map<std::string, std::pair<int, bool>> after;
    EXPECT_TRUE(waitUntil(
        [&] { return (after = panesOf(remote.call("session.list").value("result").toArray())) == before; },
        Deadlines::start))
        << "reopened as " << remote.lastReply();
}

TEST_F(Tiling, SideBySideTheTabRowCarriesTheDividerBetweenThePanes)
{
    ASSERT_NO_FATAL_FAILURE(startWithDocuments(
        { RichDocuments::writeMono(world().folder()), RichDocuments::writeStereo(world().folder()) }));
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_WINDOW_TILEVERTICALLY" } }).isEmpty())
        << remote.lastReply();

    // The two tab bars side by side under the panes, and the gap between them.
    std::vector<Accessible::Rect> bars;
    ASSERT_TRUE(waitUntil(
        [&] {
            bars.clear();
            const auto window = mainWindow();
            if (!window)
                return false;
            for (const Accessible& bar : window->findAll(
                     [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB_LIST && n.showing(); }))
                if (const auto extents = bar.extents())
                    bars.push_back(*extents);
            std::sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            return bars.size() == 2 && bars[0].y == bars[1].y && bars[0].x + bars[0].width < bars[1].x;
        },
        Deadlines::reaction))
        << describeWindows();
    const int gapStart = bars[0].x + bars[0].width;
    const int gapEnd = bars[1].x;
    ASSERT_GE(gapEnd - gapStart, 3) << "the divider's edges and middle";

    // A settled picture of the row and of the panes above it: each column of the gap is, all
    // the way down the row, the colour the divider has above it.
    const int above = 24;
    const QRect area(gapStart - 4, bars[0].y - above, gapEnd - gapStart + 8, above + bars[0].height);
    const int rowTop = above;
    QImage picture;
    const auto divided = [&](const QImage& grab) {
        for (int x = 4; x < 4 + gapEnd - gapStart; ++x) {
            const QRgb divider = grab.pixel(x, rowTop / 2);
            for (int y = rowTop; y < grab.height(); ++y)
                if (grab.pixel(x, y) != divider)
                    return false;
        }
        return true;
    };
    const bool settled = Pictures::waitForSettled(
        [&] {
            const QImage grab = screen().grab(area);
            grab.save(QString::fromStdString((world().folder() / "tab-row-gap.png").string()));
            return grab;
        },
        divided, picture);
    ASSERT_FALSE(picture.isNull());
    std::string columns;
    for (int x = 4; x < 4 + gapEnd - gapStart; ++x)
        columns += " " + QColor(picture.pixel(x, rowTop / 2)).name().toStdString() + "/"
            + QColor(picture.pixel(x, rowTop + 2)).name().toStdString();
    EXPECT_TRUE(settled) << "divider above / tab row, column by column:" << columns
                         << "; see tab-row-gap.png";
    // The divider has its edges and its middle: not one plain colour.
    EXPECT_NE(picture.pixel(4, rowTop / 2), picture.pixel(5, rowTop / 2)) << columns;
}

TEST_F(Tiling, TilingAndMovingTabsWithAVideoOpenKeepsTheProgramRunning)
{
    const std::string video = RichDocuments::writeVideo(world().folder());
    ASSERT_FALSE(video.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ RichDocuments::writeStereo(world().folder()), video,
        RichDocuments::writeMono(world().folder()) }));

    // Each way into and out of the panes: moving a tab between them, and out of the single pane
    // (which tiles side by side), side by side right after stacked, and back to one pane.
    const char* const steps[] = { "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEVERTICALLY", "ID_WINDOW_MOVETABTOOTHERPANE", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_TILING_OFF", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_TILEVERTICALLY", "ID_WINDOW_TILING_OFF" };
    for (int round = 1; round <= 2; ++round) {
        int step = 0;
        for (const char* action : steps) {
            const std::string name = "round" + std::to_string(round) + "-" + std::to_string(++step);
            SCOPED_TRACE(name + " " + action);
            EXPECT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
            ASSERT_FALSE(remote.result("app.waitIdle").isEmpty())
                << "no answer after " << action << ": " << program().describeEnd();
            EXPECT_TRUE(settles(name)) << "the views do not settle";
            ASSERT_TRUE(program().running()) << program().describeEnd();
        }
    }
    EXPECT_EQ(runLog().find("updateRect out of bounds"), std::string::npos) << "a texture update out of bounds";
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally()) << program().describeEnd();
    EXPECT_EQ(RichDocuments::sanitizerReport(world().folder() / "program-1.out"), "");
}

} // namespace
