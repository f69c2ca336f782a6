/*
 * Checks how listener objects attach to an option set and in what order its notifications reach
 * them. A listener joins the registered KalventGraphOptions while it is being constructed and
 * leaves it when destroyed, so these tests steer registration mainly through scopes and
 * declaration order. The recorders append a word to the shared g_calls vector, and comparing that
 * vector checks both who was called and in which order. It has to be emptied before a notification
 * whose result is compared on its own.
 */
#include "Settings/Options/OptionsChangeListener.h"
#include "Settings/Options/AmplitudeChangeListener.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/OutputZoomListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Options::KalventGraphOptions;

std::vector<std::string> g_calls;

class Recorder : public Options::OptionsChangeListener {
public:
    explicit Recorder(std::string name)
        : m_name(std::move(name))
    {
    }
    void optionsChanged() override { g_calls.push_back(m_name); }

private:
    std::string m_name;
};

class ZoomRecorder : public Options::OutputZoomListener {
public:
    void colorMapRangeChanged() override { g_calls.push_back("colorMap"); }
    void normalizedSpectrumRangeChanged() override { g_calls.push_back("normalized"); }
};

// Like a view that hears all three: the option-change base is not its first base.
class View : public Options::AmplitudeChangeListener,
             public Options::OutputZoomListener,
             public Options::OptionsChangeListener {
public:
    void amplitudeChanged() override { g_calls.push_back("amplitude"); }
    void optionsChanged() override { g_calls.push_back("view"); }
};

class OptionListenersTest : public testing::Test {
protected:
    // The vector is a namespace-scope variable that outlives a single test, so entries left by an
    // earlier test would otherwise appear in the next comparison.
    void SetUp() override { g_calls.clear(); }

    // Constructing with true makes this the registered instance. As a fixture member it exists
    // before the listeners in a test body and outlives them, so their destructors still find it.
    KalventGraphOptions options { true };
};

TEST_F(OptionListenersTest, ListenersRegisterForTheirLifetime)
{
    ASSERT_EQ(KalventGraphOptions::registered(), &options);
    {
        View view;
        EXPECT_EQ(options.optionsChangeListeners().size(), 1u);
        EXPECT_EQ(options.outputZoomListeners().size(), 1u);
        EXPECT_EQ(options.amplitudeListeners().size(), 1u);
    }
    EXPECT_TRUE(options.optionsChangeListeners().empty());
    EXPECT_TRUE(options.outputZoomListeners().empty());
    EXPECT_TRUE(options.amplitudeListeners().empty());
}

TEST_F(OptionListenersTest, NotificationsFollowRegistrationOrderAndSkipTheSender)
{
    Recorder a("A");
    Recorder b("B");
    Recorder c("C");
    options.notifyOptionsChanged(&a);
    EXPECT_EQ(g_calls, (std::vector<std::string> { "B", "C" }));

    g_calls.clear();
    options.notifyOptionsChanged(nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string> { "A", "B", "C" }));

    g_calls.clear();
    View view;
    // The cast gives the address of the view's OptionsChangeListener base, which is not its first
    // base. That entry is recognised as the sender, so "view" is missing from the result although
    // the view is registered last.
    options.notifyOptionsChanged(static_cast<Options::OptionsChangeListener*>(&view));
    EXPECT_EQ(g_calls, (std::vector<std::string> { "A", "B", "C" }));
}

TEST_F(OptionListenersTest, AddingTwiceKeepsOneEntryAndRemovingKeepsTheOrder)
{
    Recorder a("A");
    auto b = std::make_unique<Recorder>("B");
    Recorder c("C");
    // The constructor has already registered a, so this call is a duplicate, and the null after it
    // is ignored: the count stays at 3 for A, B and C.
    options.addOptionsChangeListener(&a);
    options.addOptionsChangeListener(nullptr);
    EXPECT_EQ(options.optionsChangeListeners().size(), 3u);
    b.reset();
    options.removeOptionsChangeListener(&a); // and again by its destructor: nothing happens then
    options.notifyOptionsChanged(nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string> { "C" }));
}

TEST_F(OptionListenersTest, SyncRulersTellsEveryoneOnlyOnAChange)
{
    Recorder a("A");
    Recorder b("B");
    // The flag is already false in a new option set, so this assignment is no change and nobody is
    // told. The later switch to true notifies both recorders, as there is no sender to skip.
    options.setSyncRulersAcrossWindows(false);
    EXPECT_TRUE(g_calls.empty());
    options.setSyncRulersAcrossWindows(true);
    EXPECT_TRUE(options.syncRulersAcrossWindows);
    EXPECT_EQ(g_calls, (std::vector<std::string> { "A", "B" }));
}

TEST_F(OptionListenersTest, OutputZoomAndAmplitudeNotifications)
{
    ZoomRecorder zoom;
    View view;
    options.notifyColorMapRangeChanged();
    options.notifyFrequencyRangeChanged(); // neither overrides it
    options.notifyNormalizedSpectrumRangeChanged();
    options.notifyAmplitudeChanged();
    EXPECT_EQ(g_calls, (std::vector<std::string> { "colorMap", "normalized", "amplitude" }));
}

TEST(OptionListenersWithoutOptionsTest, NoRegisteredInstanceMeansNoRegistration)
{
    g_calls.clear();
    ASSERT_EQ(KalventGraphOptions::registered(), nullptr);
    // No option set is registered at this point, so this recorder joins no list, and it is not
    // picked up when one appears later. That is why only "late" is recorded below.
    auto early = std::make_unique<Recorder>("early");
    {
        KalventGraphOptions options(true);
        Recorder late("late");
        options.notifyOptionsChanged(nullptr);
        EXPECT_EQ(g_calls, (std::vector<std::string> { "late" }));
        // A scratch option set gets no listeners.
        KalventGraphOptions scratch(false);
        Recorder another("another");
        EXPECT_TRUE(scratch.optionsChangeListeners().empty());
        // The two entries are late and another: the second still went to options although scratch
        // was the most recently constructed set.
        EXPECT_EQ(options.optionsChangeListeners().size(), 2u);
    }
    early.reset(); // its option set is gone; nothing to remove it from
    EXPECT_EQ(KalventGraphOptions::registered(), nullptr);
}

} // namespace
