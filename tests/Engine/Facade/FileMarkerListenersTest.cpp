/*
 * Checks how an engine passes file marker changes to its registered listeners: order, duplicates,
 * removal during a call, nested calls and calls from another thread. Recorders append to one log
 * shared by the test, so a single comparison covers both who was told and in which sequence.
 * Listeners are registered as raw pointers, so one that is destroyed early must be removed first.
 * A change reported off the main thread arrives only once the main thread processes its events.
 */
#include "EngineDoubles.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "Engine/Facade/FileMarkerListener.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Logs each change it hears as its name and the marker id, and runs an optional action inside.
struct Recorder : FileMarkerListener {
    // The log is kept as a pointer and has to outlive the recorder; several recorders share one
    // log so that their entries interleave in call order.
    Recorder(std::string name, std::vector<std::string>& log)
        : name(std::move(name))
        , log(&log)
    {
    }
    void fileMarkerChanged(const FileMarkerChange& change) override
    {
        log->push_back(name + " " + std::to_string(change.marker.id));
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offMainThread;
        // Runs after the entry is logged, so whatever the action triggers would show up behind
        // this listener's own line.
        if (during)
            during();
    }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> during;
    int offMainThread = 0;
};

FileMarkerChange removed(int64_t markerId)
{
    FileMarkerChange change;
    change.kind = FileMarkerChange::Kind::Removed;
    change.marker.id = markerId;
    return change;
}

class FileMarkerListeners : public ::testing::Test {
protected:
    // The last test leaves this call out and expects its engine to tell listeners nothing.
    FileMarkerListeners() { engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false)); }

    AppEngine engine { false, true };
    std::vector<std::string> log;
};

TEST_F(FileMarkerListeners, EveryListenerHearsEachChangeOnceInRegistrationOrder)
{
    Recorder a("a", log);
    Recorder b("b", log);
    engine.addFileMarkerListener(&a);
    engine.addFileMarkerListener(&b);
    // A second registration of the same pointer must not count: otherwise the log would read a 7,
    // b 7, a 7.
    engine.addFileMarkerListener(&a);
    engine.notifyFileMarkersChanged(removed(7));
    EXPECT_EQ(log, (std::vector<std::string> { "a 7", "b 7" }));

    log.clear();
    engine.removeFileMarkerListener(&a);
    engine.removeFileMarkerListener(&a); // absent: nothing happens
    engine.notifyFileMarkersChanged(removed(8));
    EXPECT_EQ(log, (std::vector<std::string> { "b 8" }));
}

TEST_F(FileMarkerListeners, AListenerRemovedDuringTheCallIsNotToldAndARepeatedCallIsDropped)
{
    Recorder a("a", log);
    auto b = std::make_unique<Recorder>("b", log);
    Recorder c("c", log);
    for (Recorder* listener : { &a, b.get(), &c })
        engine.addFileMarkerListener(listener);
    // The first one removes and destroys the second, and reports another change from inside.
    a.during = [&] {
        // Removal comes before the reset because the engine holds a plain pointer to b. The engine
        // is in the middle of telling its listeners here, and c, registered behind b, must still
        // get its turn.
        engine.removeFileMarkerListener(b.get());
        b.reset();
        // Reported while change 1 is still being told. If it were delivered, a would hear it and
        // run this same action again, without end; the log therefore must not contain 99.
        engine.notifyFileMarkersChanged(removed(99));
    };
    engine.notifyFileMarkersChanged(removed(1));
    EXPECT_EQ(log, (std::vector<std::string> { "a 1", "c 1" }));

    // The guard is down again afterwards.
    a.during = nullptr;
    log.clear();
    engine.notifyFileMarkersChanged(removed(2));
    EXPECT_EQ(log, (std::vector<std::string> { "a 2", "c 2" }));
}

TEST_F(FileMarkerListeners, AChangeFromAnotherThreadIsToldOnTheMainThread)
{
    Recorder a("a", log);
    engine.addFileMarkerListener(&a);
    std::thread worker([this] { engine.notifyFileMarkersChanged(removed(5)); });
    // The main thread handles no events while it waits here, so the log is certain to be still
    // empty at the next check, and the change is delivered by processEvents() below.
    worker.join();
    EXPECT_TRUE(log.empty()) << "nothing runs on the worker";
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string> { "a 5" }));
    EXPECT_EQ(a.offMainThread, 0);
}

TEST(FileMarkerListenersWithoutEngine, NothingIsKeptOrTold)
{
    AppEngine bare(false, false);
    std::vector<std::string> log;
    Recorder a("a", log);
    bare.addFileMarkerListener(&a);
    bare.notifyFileMarkersChanged(removed(1));
    bare.removeFileMarkerListener(&a);
    EXPECT_TRUE(log.empty());
}

}
