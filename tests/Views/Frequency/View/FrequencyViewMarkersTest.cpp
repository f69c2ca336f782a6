// Marker changes reach the spectrogram and spectrum views: a change stored in the real marker
// database on a worker thread goes through the engine to the views, which redraw on their own
// thread; a view that is gone hears nothing.
#include "View/FrequencySessionDouble.h"

#include "EngineDoubles.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Lists/FileMarkerData.h"
#include "TestSupport/TempDir.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// The window's session with the engine's marker list, as the program's session forwards it.
class EngineWindowSession : public FrequencySessionDouble {
public:
    explicit EngineWindowSession(AppEngine& engine)
        : m_engine(engine)
    {
    }
    void addFileMarkerListener(FileMarkerListener* listener) override { m_engine.addFileMarkerListener(listener); }
    void removeFileMarkerListener(FileMarkerListener* listener) override
    {
        m_engine.removeFileMarkerListener(listener);
    }

private:
    AppEngine& m_engine;
};

// Counts the redraws a view asks for, and those asked off the view's thread.
struct Redraws {
    int count = 0;
    int offThread = 0;
};

template <class View> class Counting : public View {
public:
    template <class... Args>
    Counting(Redraws& redraws, Args&&... args)
        : View(std::forward<Args>(args)...)
        , m_redraws(redraws)
    {
    }
    void requestRedraw() override
    {
        if (QThread::currentThread() != this->thread())
            ++m_redraws.offThread;
        ++m_redraws.count;
        View::requestRedraw();
    }

private:
    Redraws& m_redraws;
};

// Registered after the views: tells when the engine has delivered a change.
struct Delivered : FileMarkerListener {
    void fileMarkerChanged(const FileMarkerChange&) override { ++count; }
    int count = 0;
};

class FrequencyViewMarkers : public ::testing::Test {
protected:
    FrequencyViewMarkers()
    {
        engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false));
        EXPECT_TRUE(db.openOrCreateFileMarkerDB(temp.file("tsyMetaData.db").string().c_str(), true));
        db.openNewAppInstance(nullptr);
        db.setMarkerChangeNotifier([this](const FileMarkerChange& change) { engine.notifyFileMarkersChanged(change); });
        path = temp.file("take.wav").string();
        TestSupport::writeFile(temp.file("take.wav"), "RIFF....");
        list.addFromDatabase(0, -100, FrameRange(0, 1000), "", FileMarker::DescriptionColor);
    }

    // Runs a database change on a worker thread, then lets the main thread's queue deliver it.
    void onWorker(const std::function<void()>& change)
    {
        const int before = delivered.count;
        std::thread worker(change);
        worker.join();
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered.count, before + 1);
    }
    void save() { db.updateFileInfo(fileId, path.c_str(), 48000, 1000, "", list); }

    AppEngine engine { false, true };
    TestSupport::TempDir temp;
    MarkerDB db;
    std::string path;
    FileMarkerData list { &db };
    int64_t fileId = 0;
    EngineWindowSession session { engine };
    Delivered delivered;
};

TEST_F(FrequencyViewMarkers, StoredChangesFromAWorkerRedrawTheViewsOnTheirThread)
{
    Redraws spectrogramRedraws;
    Redraws spectrumRedraws;
    auto spectrogram = std::make_unique<Counting<FrequencyViewSpectrogram>>(
        spectrogramRedraws, &session, static_cast<MultiRhiWindow*>(nullptr), 1);
    auto spectrum = std::make_unique<Counting<FrequencyViewSpectrum>>(
        spectrumRedraws, &session, false, static_cast<MultiRhiWindow*>(nullptr), 2);
    engine.addFileMarkerListener(&delivered);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        { "added",
            [this] {
                list.markers.emplace_back(0, db.nextTempId(), FrameRange(100, 200), "first", 0x00112233u, false);
                save();
            } },
        { "renamed",
            [this] {
                list.markers[1].setText("renamed");
                save();
            } },
        { "removed", [this] { db.deleteMarker(list.markers[1].id); } },
    };
    int expected = 0;
    for (const Step& step : steps) {
        onWorker(step.change);
        ++expected;
        EXPECT_EQ(spectrogramRedraws.count, expected) << step.what;
        EXPECT_EQ(spectrumRedraws.count, expected) << step.what;
    }
    EXPECT_EQ(spectrogramRedraws.offThread, 0);
    EXPECT_EQ(spectrumRedraws.offThread, 0);

    // Gone views have left the list: the next change reaches only the listener still there.
    spectrogram.reset();
    spectrum.reset();
    onWorker([this] { db.deleteFileEntries(fileId); });
    EXPECT_EQ(spectrogramRedraws.count, expected);
    EXPECT_EQ(spectrumRedraws.count, expected);
    engine.removeFileMarkerListener(&delivered);
}

TEST_F(FrequencyViewMarkers, ANotificationFromAnotherThreadIsRepostedToTheViewsThread)
{
    Redraws redraws;
    Counting<FrequencyViewSpectrogram> view(redraws, &session, static_cast<MultiRhiWindow*>(nullptr), 1);
    const std::function<void()> notifications[] = {
        [&view] { view.fileMarkersChanged(); },
        [&view] { view.fileMarkerChanged(FileMarkerChange()); },
        [&view] { view.fileMarkerSelectionChanged(); },
    };
    int expected = 0;
    for (const auto& notify : notifications) {
        std::thread worker(notify);
        worker.join();
        EXPECT_EQ(redraws.count, expected) << "the worker only posts";
        QCoreApplication::processEvents();
        EXPECT_EQ(redraws.count, ++expected);
        // On the view's own thread the redraw is immediate.
        notify();
        EXPECT_EQ(redraws.count, ++expected);
    }
    EXPECT_EQ(redraws.offThread, 0);
}

}
