/*
 * Checks how a ToneDispatcher spreads tone changes to one player per channel, to views, sources
 * and an observer, and how the sounding tones follow the selection lists of the active owner. The
 * fixture connects recording doubles to a dispatcher, the tests drive the dispatcher, and the
 * recordings are then compared. Views share one log, so the order of notices across views is
 * checked along with their content. Selecting and sounding are separate states: a selected tone
 * sounds only after playSelection, and from then on the two move together until stopAll.
 */
#include "ToneGenerator/Selection/ToneDispatcher.h"

#include "Audio/Midi/TonePlayer.h"
#include "ToneGenerator/Selection/ToneSelectionView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include <string>
#include <vector>

namespace {

// Keeps the order of the input, so comparing the result with a sorted list also checks the
// sorting. Frequencies are dropped and need their own check.
std::vector<int> ids(const std::vector<ToneSelection>& tones)
{
    std::vector<int> out;
    for (const ToneSelection& tone : tones)
        out.push_back(tone.id);
    return out;
}

// Adds one entry to played per setTones call, so its size counts the calls and back() is the list
// that was last made to sound.
class PlayerDouble : public TonePlayer {
public:
    void setTones(const std::vector<ToneSelection>& tones) override { played.push_back(ids(tones)); }
    void stopAll(bool immediate) override { stops.push_back(immediate); }
    void retrigger(const ToneSelection& tone) override { retriggered.push_back(tone.id); }
    void setVelocity(float) override { }

    std::vector<std::vector<int>> played;
    std::vector<bool> stops;
    std::vector<int> retriggered;
};

// The defaulted comparison checks owner by address, so two documents with equal lists still count
// as different owners.
struct Notice {
    std::string who;
    ToneSelectionLists* owner;
    int channel;
    int change;
    bool operator==(const Notice&) const = default;
};

class ViewDouble : public ToneSelectionView {
public:
    // Passing the dispatcher to the base class is what registers the view; the tests add no view
    // by hand. The log is held by reference and must outlive the view.
    ViewDouble(ToneDispatcher& dispatcher, std::string name, std::vector<Notice>& log)
        : ToneSelectionView(&dispatcher, nullptr)
        , m_name(std::move(name))
        , m_log(log)
    {
    }
    void onTonesChanged(ToneSelectionLists* owner, int channel, int change) override
    {
        // Logging comes before the callback for two reasons: notices caused by the callback land
        // behind this one, and the callback may destroy the view, after which no member may be
        // touched.
        m_log.push_back({ m_name, owner, channel, change });
        if (onNotice)
            onNotice();
    }
    bool applySelection(int, const std::vector<ToneSelection>& list, ToneSelectionLists*) override
    {
        offered.push_back(ids(list));
        return takesOffer;
    }

    std::function<void()> onNotice;
    std::vector<std::vector<int>> offered;
    bool takesOffer = false;

private:
    std::string m_name;
    std::vector<Notice>& m_log;
};

// Gets a bare call without owner, channel or change, so it can only count. Unlike a view it is
// added by hand, and the test removes it before the local object dies.
class LegacySource : public MidiInputSource {
public:
    void onTonesChanged() override { ++count; }
    int count = 0;
};

// Both kinds of event go into one list as text, which keeps their order. Losing the last tone of
// channel 1 reads "removed 1 empty".
class ObserverDouble : public ToneDispatcherObserver {
public:
    void onToneAdding(int channel) override { events.push_back("adding " + std::to_string(channel)); }
    void onToneRemoved(int channel, bool empty) override
    {
        events.push_back("removed " + std::to_string(channel) + (empty ? " empty" : ""));
    }
    std::vector<std::string> events;
};

// Channel 0 plays through keyboard and channel 1 through tones, so a tone sent to the wrong
// channel shows up in the wrong double. The log is a member so that it outlives the views created
// in the test bodies.
class ToneDispatcherTest : public ::testing::Test {
protected:
    ToneDispatcherTest()
    {
        dispatcher.setPlayer(0, &keyboard);
        dispatcher.setPlayer(1, &tones);
        dispatcher.setObserver(&observer);
    }

    // The frequency defaults to 440 whatever the id, so it says nothing about the id.
    static ToneSelection tone(int id, float hz = 440.0f) { return ToneSelection(id, 0, hz); }

    ToneDispatcher dispatcher;
    PlayerDouble keyboard;
    PlayerDouble tones;
    ObserverDouble observer;
    std::vector<Notice> log;
};

TEST_F(ToneDispatcherTest, AddedTonesSoundSortedAndTellEveryoneButTheSender)
{
    ViewDouble first(dispatcher, "first", log);
    ViewDouble second(dispatcher, "second", log);
    LegacySource keyboardView;
    dispatcher.addSource(&keyboardView);

    dispatcher.addTone(&first, 0, tone(60), true);
    dispatcher.addTone(&second, 0, tone(48), true);
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { 48, 60 }));
    // The player receives the whole sorted list on each add, not just the new tone.
    EXPECT_EQ(keyboard.played, (std::vector<std::vector<int>> { { 60 }, { 48, 60 } }));
    EXPECT_TRUE(tones.played.empty()); // each player gets exactly its channel's tones
    // Each view misses its own add: first sends 60 and only second hears of it, then the reverse
    // for 48. The owner is null because no document has been activated.
    EXPECT_EQ(log, (std::vector<Notice> { { "second", nullptr, 0, 1 }, { "first", nullptr, 0, 1 } }));
    EXPECT_EQ(keyboardView.count, 2);
    EXPECT_EQ(observer.events, (std::vector<std::string> { "adding 0", "adding 0" }));
    dispatcher.removeSource(&keyboardView);
}

TEST_F(ToneDispatcherTest, ASoundingIdIsRetriggeredAndKeepsItsEntry)
{
    ViewDouble view(dispatcher, "view", log);
    dispatcher.addTone(nullptr, 0, tone(60, 440.0f), true);
    log.clear();
    // The id alone decides that this is a repeat. The entry keeps 440 Hz although 880 is passed,
    // and the player gets a retrigger in place of a second setTones.
    dispatcher.addTone(nullptr, 0, tone(60, 880.0f), true);
    EXPECT_EQ(keyboard.retriggered, (std::vector<int> { 60 }));
    EXPECT_FLOAT_EQ(dispatcher.selection(0).at(0).frequency, 440.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(keyboard.played.size(), 1u);
}

TEST_F(ToneDispatcherTest, ANestedAddOfTheSameIdIsIgnored)
{
    ViewDouble view(dispatcher, "view", log);
    int nested = 0;
    view.onNotice = [&] {
        // Only the first notice adds tones. Adding 62 sends a notice of its own, which finds the
        // counter at 1 and stops the recursion.
        if (nested++ == 0) {
            dispatcher.addTone(nullptr, 0, tone(60), true); // the id being added
            dispatcher.addTone(nullptr, 0, tone(62), true); // another id proceeds
        }
    };
    // The view is notified while 60 is still being added. The inner add of 60 must not turn into a
    // retrigger, while the inner add of 62 must go through.
    dispatcher.addTone(nullptr, 0, tone(60), true);
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { 60, 62 }));
    EXPECT_TRUE(keyboard.retriggered.empty());

    view.onNotice = nullptr;
    dispatcher.addTone(nullptr, 0, tone(60), true); // the guard was released
    EXPECT_EQ(keyboard.retriggered, (std::vector<int> { 60 }));
}

TEST_F(ToneDispatcherTest, RemovingTellsTheObserverOnlyWhenSomethingWent)
{
    dispatcher.addTone(nullptr, 1, tone(1000), true);
    dispatcher.addTone(nullptr, 1, tone(1001), true);
    observer.events.clear();
    // Id 5 is not sounding, so this remove changes nothing and stays unreported.
    dispatcher.removeTone(nullptr, 1, tone(5), true);
    EXPECT_TRUE(observer.events.empty());
    dispatcher.removeTone(nullptr, 1, tone(1000), true);
    // The last argument only governs the player: the observer still hears of this remove. Had it
    // been played, the last list would be empty instead of { 1001 }.
    dispatcher.removeTone(nullptr, 1, tone(1001), false);
    EXPECT_EQ(observer.events, (std::vector<std::string> { "removed 1", "removed 1 empty" }));
    EXPECT_EQ(tones.played.back(), (std::vector<int> { 1001 })); // the silent remove played nothing
}

TEST_F(ToneDispatcherTest, TheSoundingSelectionFollowsSelectingAndKeepsHeldKeys)
{
    ToneSelectionLists document;
    document.activate(dispatcher);
    ViewDouble view(dispatcher, "view", log);

    dispatcher.setSelected(nullptr, 0, tone(60), true);
    EXPECT_TRUE(dispatcher.selection(0).empty()); // selected, not sounding
    EXPECT_EQ(log.back(), (Notice { "view", &document, 0, 0 }));

    dispatcher.playSelection();
    EXPECT_EQ(keyboard.played.back(), (std::vector<int> { 60 }));
    // The notice carries 5 in its channel field, the same value that notifyAll sends.
    EXPECT_EQ(log.back(), (Notice { "view", &document, 5, 0 }));

    log.clear();
    // With the selection sounding, selecting a key also makes it sound. Both effects share one
    // notice, whose change is now 1 where plain selecting gave 0.
    dispatcher.setSelected(nullptr, 0, tone(64), true);
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { 60, 64 }));
    EXPECT_EQ(log, (std::vector<Notice> { { "view", &document, 0, 1 } })); // a single notification

    dispatcher.removeTone(nullptr, 0, tone(60), true); // a released key that is selected
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { 60, 64 }));

    // Deselecting is what silences the key, since releasing it above left it sounding.
    dispatcher.setSelected(nullptr, 0, tone(60), false);
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { 64 }));
    EXPECT_EQ(keyboard.played.back(), (std::vector<int> { 64 }));

    dispatcher.stopAll(false);
    EXPECT_FALSE(dispatcher.selectionSounds());
    EXPECT_TRUE(dispatcher.selection(0).empty());
    EXPECT_EQ(keyboard.stops.back(), false);
}

// Asking with a null owner gives the same tones as asking with the active one; lists that are not
// active get an empty answer.
TEST_F(ToneDispatcherTest, OtherDocumentsSeeNothingSounding)
{
    ToneSelectionLists active;
    ToneSelectionLists other;
    active.activate(dispatcher);
    dispatcher.addTone(nullptr, 0, tone(60), true);
    EXPECT_EQ(dispatcher.tones(&active, 0).size(), 1u);
    EXPECT_EQ(dispatcher.tones(nullptr, 0).size(), 1u);
    EXPECT_TRUE(dispatcher.tones(&other, 0).empty());

    // Releasing lists that are not the current owner must leave the owner alone, otherwise a
    // closing document could cut off the active one.
    dispatcher.releaseOwner(&other);
    EXPECT_EQ(dispatcher.owner(), &active);
    dispatcher.releaseOwner(&active);
    EXPECT_EQ(dispatcher.owner(), nullptr);
}

TEST_F(ToneDispatcherTest, ChangingTheOwnerSoundsItsSelectionOnlyWhileTheSelectionSounds)
{
    ToneSelectionLists first;
    ToneSelectionLists second;
    first.lists[1] = { tone(1000) };
    second.lists[1] = { tone(1002), tone(1003) };
    first.activate(dispatcher);
    EXPECT_TRUE(dispatcher.selection(1).empty());
    dispatcher.playSelection();
    EXPECT_EQ(ids(dispatcher.selection(1)), (std::vector<int> { 1000 }));
    // No second playSelection is needed: the sounding state survives the change of owner, so {
    // 1000 } is replaced by { 1002, 1003 } at once.
    second.activate(dispatcher);
    EXPECT_EQ(ids(dispatcher.selection(1)), (std::vector<int> { 1002, 1003 }));
    EXPECT_EQ(tones.played.back(), (std::vector<int> { 1002, 1003 }));
}

TEST_F(ToneDispatcherTest, GivenSelectedTonesReplaceTheOwnersListAndSoundWithTheSelection)
{
    dispatcher.setSelectedTones(1, { tone(1002) });
    EXPECT_TRUE(dispatcher.selectedTones().empty()) << "nothing holds a selection without an owner";

    ToneSelectionLists document;
    document.activate(dispatcher);
    ViewDouble view(dispatcher, "view", log);
    document.lists[1] = { tone(1000) };
    // Unsorted input with 1003 given twice ends as { 1001, 1003 }. The test leaves open which of
    // the two frequencies for 1003 survives.
    dispatcher.setSelectedTones(1, { tone(1003), tone(1001), tone(1003, 500.0f) });
    EXPECT_EQ(ids(document.lists[1]), (std::vector<int> { 1001, 1003 })) << "sorted, each id once";
    EXPECT_EQ(log.back(), (Notice { "view", &document, 1, 0 }));
    EXPECT_TRUE(dispatcher.selection(1).empty()) << "selected, not sounding";

    dispatcher.playSelection();
    EXPECT_EQ(tones.played.back(), (std::vector<int> { 1001, 1003 }));
    dispatcher.resetSelection();
    EXPECT_TRUE(document.lists[1].empty());
    dispatcher.releaseOwner(&document);
}

TEST_F(ToneDispatcherTest, ApplySelectionOffersTheListUntilAViewTakesIt)
{
    ToneSelectionLists document;
    document.activate(dispatcher);
    ViewDouble first(dispatcher, "first", log);
    ViewDouble second(dispatcher, "second", log);
    ViewDouble third(dispatcher, "third", log);
    second.takesOffer = true;
    document.lists[1] = { tone(1001), tone(1004) };
    log.clear();

    // Views are asked in the order of their creation. The first declines, the second accepts and
    // ends the search; third, the sender, gets neither an offer nor a notice.
    dispatcher.applySelection(&third, 1, &document);
    EXPECT_EQ(first.offered.size(), 1u);
    EXPECT_EQ(second.offered.size(), 1u);
    EXPECT_TRUE(third.offered.empty());
    EXPECT_EQ(tones.played.back(), (std::vector<int> { 1001, 1004 }));
    EXPECT_EQ(log, (std::vector<Notice> { { "first", &document, 1, 0 }, { "second", &document, 1, 0 } }));

    // These lists do not belong to the active owner, so the last played list stays { 1001, 1004 }
    // and id 1 is never heard.
    ToneSelectionLists stranger;
    stranger.lists[1] = { tone(1) };
    dispatcher.applySelection(nullptr, 1, &stranger);
    EXPECT_EQ(tones.played.back(), (std::vector<int> { 1001, 1004 }));
}

TEST_F(ToneDispatcherTest, MarkedNoteNotifiesOnlyOnChange)
{
    ViewDouble view(dispatcher, "view", log);
    dispatcher.setMarkedNote(45);
    dispatcher.setMarkedNote(45);
    EXPECT_EQ(dispatcher.focusNote(), 45);
    EXPECT_EQ(log, (std::vector<Notice> { { "view", nullptr, 3, 0 } }));
}

TEST_F(ToneDispatcherTest, AViewUnregistersWhenDestroyedAndMayLeaveDuringANotification)
{
    auto leaving = std::make_unique<ViewDouble>(dispatcher, "leaving", log);
    ViewDouble staying(dispatcher, "staying", log);
    ViewDouble* raw = leaving.get();
    // The view destroys itself in the middle of the round. The dispatcher must neither call it
    // again nor skip the view behind it, and the second round shows that it is unregistered.
    raw->onNotice = [&] { leaving.reset(); };
    dispatcher.notifyAll(7);
    EXPECT_EQ(log, (std::vector<Notice> { { "leaving", nullptr, 5, 7 }, { "staying", nullptr, 5, 7 } }));
    log.clear();
    dispatcher.notifyAll(8);
    EXPECT_EQ(log, (std::vector<Notice> { { "staying", nullptr, 5, 8 } }));
}

TEST_F(ToneDispatcherTest, EngineNotesUseTheirNoteNumberAsIdAndStayInRange)
{
    dispatcher.setNoteTone(0, 57, true);
    dispatcher.setNoteTone(0, 10000, true); // remote control may send anything
    const std::vector<ToneSelection> sounding = dispatcher.selection(0);
    ASSERT_EQ(sounding.size(), 2u);
    EXPECT_EQ(sounding[0].id, 57);
    EXPECT_EQ(sounding[1].id, ToneSelection::kMaxNote);
    EXPECT_TRUE(std::isfinite(sounding[1].frequency));
    dispatcher.removeNoteTone(0, 57, true);
    EXPECT_EQ(ids(dispatcher.selection(0)), (std::vector<int> { ToneSelection::kMaxNote }));

    // Dropping the players leaves the sounding list intact, so adding 40 brings it to two entries,
    // 40 and kMaxNote.
    dispatcher.clearPlayers();
    EXPECT_EQ(dispatcher.channelPlayer(0), nullptr);
    dispatcher.setNoteTone(0, 40, true); // without a player nothing is called
    EXPECT_EQ(dispatcher.selection(0).size(), 2u);
}

TEST_F(ToneDispatcherTest, ExclusiveSelectionDeselectsTheOthers)
{
    ToneSelectionLists document;
    document.activate(dispatcher);
    dispatcher.setToneSelected(nullptr, 0, tone(40), true, false);
    dispatcher.setToneSelected(nullptr, 0, tone(41), true, false);
    // The last argument makes the selection exclusive: 40 and 41 piled up without it, and now only
    // 42 remains.
    dispatcher.setToneSelected(nullptr, 0, tone(42), true, true);
    EXPECT_EQ(ids(dispatcher.selectedTones()), (std::vector<int> { 42 }));
    dispatcher.clearSelection(false);
    EXPECT_TRUE(dispatcher.selectedTones().empty());
}

TEST(ToneSelectionTest, NotesAndPitchBendStayInRange)
{
    // With twelve notes to the octave, note 10000 would lie over 800 octaves up, while a float
    // overflows to infinity after about 128 doublings. The note therefore has to be limited before
    // the frequency is computed.
    EXPECT_TRUE(std::isfinite(ToneSelection::fromNote(1, 10000).frequency));
    EXPECT_FLOAT_EQ(ToneSelection::fromNote(1, -5).frequency, ToneSelection::fromNote(1, 0).frequency);
    struct Case {
        float hz;
        int bend;
    };
    const double semitone = std::exp2(1.0 / 12.0);
    // The second case is 40 cents above 440 Hz: with 8192 steps for 200 cents, 40 / 200 * 8192 is
    // 1638.4, which gives 1638. The last two stop at -8192, the bottom of the 14-bit bend range,
    // even for 0 Hz, whose logarithm is minus infinity.
    for (const Case& c : {
             Case { 440.0f, 0 },
             Case { float(440.0 * std::exp2(40.0 / 1200.0)), 1638 },
             Case { 1.0f, -8192 }, // far below C0: no wrap to a positive bend
             Case { 0.0f, -8192 },
         }) {
        EXPECT_EQ(ToneSelection(1, 0, c.hz).pitchBend(), c.bend) << c.hz;
    }
    // A full semitone up is the next note itself, so the bend returns to about 0; measured from
    // the old note it would be 4096. The tolerance of 1 absorbs the rounding to float.
    EXPECT_NEAR(ToneSelection(1, 0, float(440.0 * semitone)).pitchBend(), 0, 1);
}

} // namespace
