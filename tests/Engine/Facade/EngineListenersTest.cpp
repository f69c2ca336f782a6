/*
 * Checks how listeners join and leave the engine's lists: they register on construction with the
 * engine installed at that moment and drop out on destruction. The tests therefore turn on the
 * order in which the engine, its implementation and the listeners are made. Notifications and
 * device rescans then show who is still listed.
 */
#include "Core/Listeners/AppEngineListener.h"
#include "Core/Listeners/DeviceChangeListener.h"
#include "Core/Listeners/EngineListenerRegistry.h"
#include "DocumentDouble.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "EngineDoubles.h"

#include <gtest/gtest.h>

namespace {

struct Devices : DeviceChangeListener {
    void devicesChanged(bool list, bool format) override { calls.push_back({ list, format }); }
    std::vector<std::pair<bool, bool>> calls;
};

struct Both : AppEngineListener, DeviceChangeListener {
    void devicesChanged(bool, bool) override { ++devices; }
    void onSlidersChanged() override { ++sliders; }
    int devices = 0;
    int sliders = 0;
};

} // namespace

TEST(EngineListeners, ListenerMadeWithoutEngineHearsNothingAndLeavesNoTrace)
{
    // An engine left over from another test would register the early listener and spoil the
    // premise.
    ASSERT_EQ(EngineListenerRegistry::installed(), nullptr);
    auto early = std::make_unique<Both>();
    AppEngine engine(false, true);
    engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false));
    engine.notifySlidersChanged();
    EXPECT_EQ(early->sliders, 0);
    // Its destructor now runs with an engine present that never listed it, and must do no harm.
    early.reset();
    Both late;
    engine.notifySlidersChanged();
    EXPECT_EQ(late.sliders, 1);
}

TEST(EngineListeners, ListenerOfTwoListsIsInBothUntilDestroyed)
{
    AppEngine engine(false, true);
    engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false));
    auto both = std::make_unique<Both>();
    engine.notifySlidersChanged();
    engine.implementation()->rescanDevices();
    EXPECT_EQ(both->sliders, 1);
    EXPECT_EQ(both->devices, 1);
    // Adding it again keeps one entry.
    engine.addAppEngineListener(both.get());
    engine.notifySlidersChanged();
    EXPECT_EQ(both->sliders, 2);
    // Kept only as an address for the removal below; the object is gone by then and must not be
    // accessed.
    Both* gone = both.get();
    both.reset();
    // An entry left behind would make these calls reach a destroyed object.
    engine.notifySlidersChanged();
    engine.implementation()->rescanDevices();
    engine.removeAppEngineListener(gone); // absent: nothing happens
}

TEST(EngineListeners, SecondGlobalEngineLeavesTheFirstRegistered)
{
    AppEngine first(false, true);
    AppEngine second(false, true);
    EXPECT_EQ(AppEngine::current(), &first);
    EXPECT_EQ(EngineListenerRegistry::installed(), &first);
}

TEST(EngineListeners, DeviceListenersRegisteredEarlyAreIgnored)
{
    AppEngine engine(false, true);
    Devices early; // registered before the implementation: ignored
    engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false));
    EXPECT_TRUE(early.calls.empty());
    Devices devices;
    engine.implementation()->rescanDevices();
    ASSERT_EQ(devices.calls.size(), 1u);
    // A plain rescan reports a changed list and an unchanged format.
    EXPECT_EQ(devices.calls[0], std::make_pair(true, false));
}
