// The main window's copy commands of overlay items, run on the program's own window with a real
// document and its slider data: what each command puts into the engine's copy, that a copy of
// overlay items replaces a pending audio copy, the sliders of a time selection, and the paste of
// the copy into another document with undo, of the markers too.
#include "App/Documents/AppOverlayItemsAccess.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerRecordsCopy.h"
#include "Engine/Facade/FileMarkerListener.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "ProgramSliders.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Follows overlay items from one document through the engine's copy into another.
// openDocumentWithItems() fills a document with known rulers, a filter band, sliders and markers;
// trigger() runs a copy command, and filter(), sliders() and markers() open up the engine's copy
// for the checks. The paste tests then look at the target's slider data or markers, and undo the
// paste. Audio and overlay items compete for the same paste: the kind copied last is the one that
// is pasted.
constexpr int kRate = 16000;

using ProgramSliders::slider;
using ProgramSliders::slidersOf;

// Connects the engine to the access object through which it reaches the slider data of documents.
// The connection is made in the constructor, before a test calls start().
class OverlayItemsCopyCommands : public ProgramWindowFixture {
protected:
    OverlayItemsCopyCommands()
        : ProgramWindowFixture(Sliders::Program)
    {
        engine.setOverlayItemsAccess(&access);
    }
    // The access object belongs to this fixture while the engine comes from the base and lives
    // longer, so the engine must let go of it here.
    ~OverlayItemsCopyCommands() override { engine.setOverlayItemsAccess(nullptr); }

    // A 4 s document whose slider data holds a frequency ruler, an amplitude ruler, one filter
    // band and two sliders (placed in time when temporal is set).
    SessionHandle* openDocumentWithItems(bool temporal, const char* name = "items.wav")
    {
        const auto wav = temp.file(name);
        ProgramWindowTest::writeTone(wav, 4.0);
        SessionHandle* session = openDocument(wav);
        if (!session)
            return nullptr;
        // The session hands out its slider data by a base type. A failed cast returns null, which
        // the callers' assertion reports as a failed setup.
        auto* sliders = dynamic_cast<SliderData*>(session->document().sliders());
        if (!sliders)
            return nullptr;
        sliders->rulers.freeRulers = { RulerData::Ruler { 440.0f } };
        sliders->amplitudeRulers.freeRulers = { RulerData::Ruler { 0.25f } };
        sliders->frequencyFilter.addFilter(300.0f, 600.0f);
        // The same times are given in both modes. With temporal set they place the sliders at 0.5
        // to 1.5 s and 2.5 to 3 s, and the tests on selection and pasting rely on these places.
        SliderDataSnapshot snapshot(temporal);
        snapshot.addSlider(slider(220.0f, 0.5f, 1.5f));
        snapshot.addSlider(slider(330.0f, 2.5f, 3.0f));
        sliders->restoreSnapshot(snapshot);
        // The file's description, a point at 0.5 s and a range from 2.5 s to 3 s.
        session->document().setMarkers({ marker(FrameRange(0, 4 * kRate), "notes", FileMarker::DescriptionColor),
            marker(FrameRange(kRate / 2, kRate / 2), "breath"), marker(FrameRange(5 * kRate / 2, 3 * kRate), "high") });
        return session;
    }

    // A range whose start equals its end stands for a point in time. The id keeps its default
    // value.
    static FileMarkerRecord marker(FrameRange range, const char* text, uint32_t color = 0x0000FF00u)
    {
        FileMarkerRecord record;
        record.range = range;
        record.text = text;
        record.color = color;
        return record;
    }

    // The action states are refreshed first, since a disabled action would ignore trigger(). Being
    // enabled is part of what is tested here, so it is not forced.
    void trigger(int id)
    {
        window->updateActions();
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->isEnabled()) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }

    // The static_cast is valid because the copy was made through AppOverlayItemsAccess, which the
    // fixture installed. The engine must hold a copy: overlayItems() is used without a check for
    // null, so tests assert it first.
    const AppOverlayItemsAccess::FilterCopy& filter() const
    {
        return static_cast<const AppOverlayItemsAccess::FilterCopy&>(
            engine.overlayItems()->frequencyFilter());
    }
    const SliderDataSnapshot& sliders() const
    {
        return static_cast<const AppOverlayItemsAccess::SnapshotCopy&>(engine.overlayItems()->sliders()).data;
    }
    const MarkerRecordsCopy& markers() const
    {
        return static_cast<const MarkerRecordsCopy&>(engine.overlayItems()->markers());
    }

    // Declared before the access object, whose function returns a reference to it, so it is
    // destroyed after that object.
    RulerData sharedRulers;
    AppOverlayItemsAccess access { engine, [this]() -> const RulerData& { return sharedRulers; } };
};

TEST_F(OverlayItemsCopyCommands, EachCommandCopiesItsKindsOfTheActiveDocument)
{
    start();
    ASSERT_NE(openDocumentWithItems(false), nullptr);
    // The mask has one bit per kind: 1 for rulers, 2 for filters, 4 for sliders and 8 for markers.
    // All frequency items are 1 + 2 + 4 = 7, and with the markers 15.
    struct Case {
        int id;
        uint32_t mask;
    };
    const Case cases[] = {
        { ActionID::ID_COPY_RULERS, 1 },
        { ActionID::ID_COPY_FILTERS, 2 },
        { ActionID::ID_COPY_SLIDERS, 4 },
        { ActionID::ID_COPY_ALL_FREQUENCY_ITEMS, 7 },
        { ActionID::ID_COPY_MARKERS, 8 },
        { ActionID::ID_COPY_ALL_OVERLAY_ITEMS, 15 },
    };
    // All commands run on the same document one after another, so every round also shows that the
    // new copy replaced the last one: a kind whose bit is not set must be empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        trigger(c.id);
        const OverlayItemsClipboard* copied = engine.overlayItems();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->mask(), c.mask);
        const bool rulers = c.mask & 1;
        ASSERT_EQ(copied->frequencyRulers().size(), rulers ? 1u : 0u);
        ASSERT_EQ(copied->amplitudeRulers().size(), rulers ? 1u : 0u);
        if (rulers) {
            EXPECT_EQ(copied->frequencyRulers()[0].value, 440.0f);
            EXPECT_EQ(copied->amplitudeRulers()[0].value, 0.25f);
        }
        ASSERT_EQ(filter().data.filters.size(), (c.mask & 2) ? 1u : 0u);
        if (c.mask & 2) {
            EXPECT_EQ(filter().data.filters[0].lowerFrequency, 300.0f);
            EXPECT_EQ(filter().data.filters[0].upperFrequency, 600.0f);
        }
        ASSERT_EQ(sliders().entries.size(), (c.mask & 4) ? 2u : 0u);
        if (c.mask & 4)
            EXPECT_EQ(sliders().entries[1].frequency, 330.0f);
        // The file's description stays with its file.
        ASSERT_EQ(markers().records.size(), (c.mask & 8) ? 2u : 0u);
        if (c.mask & 8)
            EXPECT_EQ(markers().records[1].text, "high");
    }
}

TEST_F(OverlayItemsCopyCommands, SlidersPlacedInTimeAreCutToTheSelection)
{
    start();
    SessionHandle* session = openDocumentWithItems(true);
    ASSERT_NE(session, nullptr);
    // The selection runs from 1 s to 2 s. The slider from 0.5 to 1.5 s is cut to 1.0 to 1.5 s, and
    // the one that starts at 2.5 s is dropped.
    session->setSelection(FrameRange(kRate, 2 * kRate));
    trigger(ActionID::ID_COPY_SLIDERS);
    ASSERT_NE(engine.overlayItems(), nullptr);
    const SliderDataSnapshot& copied = sliders();
    EXPECT_TRUE(copied.temporal);
    ASSERT_EQ(copied.entries.size(), 1u) << "the slider after the selection is left out";
    EXPECT_EQ(copied.entries[0].frequency, 220.0f);
    EXPECT_FLOAT_EQ(copied.entries[0].begin, 1.0f);
    EXPECT_FLOAT_EQ(copied.entries[0].end, 1.5f);
}

TEST_F(OverlayItemsCopyCommands, ACopyOfOverlayItemsDropsThePendingAudioCopy)
{
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* session = openDocumentWithItems(false);
    ASSERT_NE(session, nullptr);
    trigger(ActionID::ID_COPY_AUDIO_ONLY);
    // Makes sure that there is an audio copy to lose; without it the check for null after the next
    // command would prove nothing.
    ASSERT_NE(session->document().copyBuffer(), nullptr);

    trigger(ActionID::ID_COPY_RULERS);
    EXPECT_EQ(session->document().copyBuffer(), nullptr);
    ASSERT_NE(engine.overlayItems(), nullptr);
    EXPECT_EQ(engine.overlayItems()->mask(), 1u);
}

TEST_F(OverlayItemsCopyCommands, PasteGivesTheCopiedItemsToAnotherDocumentWithUndo)
{
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* source = openDocumentWithItems(true, "source.wav");
    ASSERT_NE(source, nullptr);
    trigger(ActionID::ID_COPY_ALL_FREQUENCY_ITEMS);

    const auto wav = temp.file("target.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    SessionHandle* target = openDocument(wav);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target, source);
    SliderData& sliders = slidersOf(*target);
    // The target's own slider covers 0 to 1 s and so overlaps the copied one, which begins at 0.5
    // s. The paste has to replace it, and undo has to bring it back.
    SliderDataSnapshot own(true);
    own.addSlider(slider(500.0f, 0.0f, 1.0f));
    sliders.restoreSnapshot(own);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_PASTE));
    trigger(ActionID::ID_EDIT_PASTE);

    ASSERT_EQ(sliders.rulers.freeRulers.size(), 1u);
    EXPECT_EQ(sliders.rulers.freeRulers[0].value, 440.0f);
    ASSERT_EQ(sliders.amplitudeRulers.freeRulers.size(), 1u);
    ASSERT_EQ(sliders.frequencyFilter.filters.size(), 1u);
    EXPECT_EQ(sliders.frequencyFilter.filters[0].lowerFrequency, 300.0f);
    // The pasted sliders replace the one they overlap; the one after the 2 s document is left out.
    ASSERT_EQ(sliders.sliders.size(), 1u);
    EXPECT_FLOAT_EQ(sliders.sliders[0].frequency, 220.0f);
    EXPECT_EQ(target->endFrame(), 2 * kRate) << "no audio is pasted";

    // A single undo takes back rulers, filter and sliders together, so the paste is one step for
    // the user.
    target->undo();
    EXPECT_TRUE(sliders.rulers.freeRulers.empty());
    EXPECT_TRUE(sliders.frequencyFilter.filters.empty());
    ASSERT_EQ(sliders.sliders.size(), 1u);
    EXPECT_FLOAT_EQ(sliders.sliders[0].frequency, 500.0f);

    // Audio copied afterwards is what pastes next.
    trigger(ActionID::ID_COPY_AUDIO_ONLY);
    EXPECT_FALSE(engine.hasOverlayItemsToPaste());
    // The target is still the active document and has no selection, so its own 2 s are copied and
    // pasted back into it: 2 + 2 = 4 s. The rulers stay empty, as the older copy of items no
    // longer counts.
    trigger(ActionID::ID_EDIT_PASTE);
    EXPECT_EQ(target->endFrame(), 4 * kRate);
    EXPECT_TRUE(sliders.rulers.freeRulers.empty());
}

// Counts the notifications that a document's markers changed.
struct MarkerListener : FileMarkerListener {
    void fileMarkersChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(OverlayItemsCopyCommands, CopyMarkersPastesTheMarkersIntoAnotherDocumentWithUndo)
{
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* source = openDocumentWithItems(true, "source.wav");
    ASSERT_NE(source, nullptr);
    trigger(ActionID::ID_COPY_MARKERS);

    const auto wav = temp.file("target.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    SessionHandle* target = openDocument(wav);
    ASSERT_NE(target, nullptr);
    FileSessionImplementation& document = target->document();
    document.setMarkers({ marker(FrameRange(kRate, 3 * kRate / 2), "own") });
    // Registered after the target's own marker is set, so the count starts with the paste.
    MarkerListener listener;
    engine.addFileMarkerListener(&listener);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_PASTE));
    trigger(ActionID::ID_EDIT_PASTE);

    // The point at 0.5 s joins the document's own marker; the range after its 2 s is left out.
    const std::vector<FileMarkerRecord>& pasted = document.markers();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0].text, "breath");
    EXPECT_EQ(pasted[0].range, FrameRange(kRate / 2, kRate / 2));
    EXPECT_LT(pasted[0].id, 0) << "a temporary id";
    EXPECT_EQ(pasted[1].text, "own");
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(target->endFrame(), 2 * kRate) << "no audio is pasted";
    EXPECT_TRUE(document.isModified());

    target->undo();
    ASSERT_EQ(document.markers().size(), 1u);
    EXPECT_EQ(document.markers()[0].text, "own");
    target->redo();
    EXPECT_EQ(document.markers().size(), 2u);
    // One notification each for the paste, the undo and the redo.
    EXPECT_EQ(listener.changes, 3);
    // Three, because the description counts in the source although it was not copied.
    EXPECT_EQ(source->document().markers().size(), 3u) << "the source keeps its markers";
    // The listener is a local object, so the engine must drop its pointer before the test returns.
    engine.removeFileMarkerListener(&listener);
}

} // namespace
