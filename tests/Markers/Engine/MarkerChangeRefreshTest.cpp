// Committed marker changes bring the active window's views up to date through the engine; a
// change that fails refreshes nothing.
#include "../Database/MarkerDbFixture.h"

#include "DocumentDouble.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Markers/Lists/FileMarkerData.h"

#include <functional>
#include <memory>
#include <string>

namespace {

class MarkerChangeRefresh : public MarkerDbFixture {
protected:
    MarkerChangeRefresh()
    {
        auto factory = std::make_unique<DocumentFactoryDouble>(engine);
        engine.createImplementation(std::move(factory), std::make_unique<FakeAudioFactory>(false));
    }

    void SetUp() override
    {
        ASSERT_TRUE(open());
        db.openNewAppInstance(nullptr);
        db.setMarkerChangeNotifier(
            [this](const FileMarkerChange& change) { engine.notifyFileMarkersChanged(change); });
        document = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
        ASSERT_NE(document, nullptr);
        engine.activateSession(document, false);
    }

    // A saved list of one marker over a file of the temp folder; its id goes to fileId.
    void saveList(int64_t& fileId, const std::string& name)
    {
        list.clear();
        list.addFromDatabase(0, -100, FrameRange(0, 1000), "", FileMarker::DescriptionColor);
        list.markers.emplace_back(0, db.nextTempId(), FrameRange(10, 20), "m", 0x00112233u, false);
        db.updateFileInfo(fileId, makeFile(name).c_str(), 48000, 1000, "", list);
    }

    // The analysis passes the engine's refresh ran over the active document during the change; its
    // views' inputs were asked for their updates as often.
    int passesDuring(const std::function<void()>& change)
    {
        const int before = document->analysisPasses;
        const int refreshesBefore = document->markerRefreshes;
        change();
        EXPECT_EQ(document->markerRefreshes - refreshesBefore, document->analysisPasses - before);
        return document->analysisPasses - before;
    }

    AppEngine engine { false, true };
    DocumentDouble* document = nullptr;
    FileMarkerData list { &db };
};

TEST_F(MarkerChangeRefresh, EachCommittedChangeRefreshesTheActiveWindow)
{
    int64_t fileId = 0;
    EXPECT_EQ(passesDuring([&] { saveList(fileId, "a.wav"); }), 1);
    ASSERT_GT(fileId, 0);
    const int64_t markerId = list.markers[1].id;
    EXPECT_EQ(passesDuring([&] { db.deleteMarker(markerId); }), 1);
    int64_t other = 0;
    saveList(other, "b.wav");
    EXPECT_EQ(passesDuring([&] { db.deleteFileEntries(other); }), 1);
}

TEST_F(MarkerChangeRefresh, AFailedChangeRefreshesNothing)
{
    int64_t fileId = 0;
    saveList(fileId, "a.wav");
    const int64_t markerId = list.markers[1].id;
    db.deleteMarker(markerId);
    EXPECT_EQ(passesDuring([&] { db.deleteMarker(markerId); }), 0) << "the marker is gone already";
    int64_t missing = 0;
    EXPECT_EQ(passesDuring([&] {
        db.updateFileInfo(missing, temp.file("none.wav").string().c_str(), 48000, 1000, "", list);
    }),
        0);
}

} // namespace
