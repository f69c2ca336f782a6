// The engine's copy of the active document's overlay items, over documents whose items an access
// double supplies.
#include "Engine/Documents/MarkerRecordsCopy.h"
#include "Engine/Documents/OverlayItemsAccess.h"
#include "EngineFixture.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class NoFilter : public OverlayItemsClipboard::FrequencyFilterCopy {
public:
    void clear() override { }
};

// Fills the slider place in the clipboard with nothing, so these tests can look at rulers and
// masks alone.
class NoSliders : public OverlayItemsClipboard::SliderSnapshot {
public:
    std::unique_ptr<SliderSnapshot> makeEmpty() const override { return std::make_unique<NoSliders>(); }
    void reset(int) override { }
    bool isPlacedInTime() const override { return false; }
    int sliderCount() const override { return 0; }
    float sliderBegin(int) const override { return 0.0f; }
    float sliderEnd(int) const override { return 0.0f; }
    void addSlider(const SliderSnapshot&, int, float, float) override { }
};

// A document's rulers: its frequency rulers and its amplitude rulers each hold one free ruler.
struct Items {
    RulerData frequency;
    RulerData amplitude;
    Options::ToneGeneratorOptions::Node node;
};

// Refers to the Items held by AccessDouble instead of copying them. Adding further documents does
// not move the entries of a std::map, so the reference holds until its own entry is erased.
class ItemsOf : public OverlayItemsAccess::Document {
public:
    ItemsOf(const Items& items, std::string name)
        : m_items(items)
        , m_name(std::move(name))
    {
    }
    const RulerData& amplitudeRulers() const override { return m_items.amplitude; }
    const Options::ToneGeneratorOptions::Node& resonanceNode() const override { return m_items.node; }
    void copyFrequencyFilter(OverlayItemsClipboard::FrequencyFilterCopy&) const override { }
    void takeSliderSnapshot(OverlayItemsClipboard::SliderSnapshot&) const override { }
    void copyMarkers(OverlayItemsClipboard::MarkerCopy&) const override { }
    FrameRange timeSelection() const override { return {}; }
    double secondsPerFrame() const override { return 1.0 / 48000.0; }
    const RulerData& frequencyRulers() const override { return m_items.frequency; }
    std::string displayName() const override { return m_name; }

private:
    const Items& m_items;
    std::string m_name;
};

// Keys its items by the session's address and logs the calls the engine makes. A test controls it
// through public members: items decides which documents have any, pending which hold an audio
// copy, and refusePaste whether a paste fails.
class AccessDouble : public OverlayItemsAccess {
public:
    std::unique_ptr<OverlayItemsClipboard> makeClipboard() const override
    {
        return std::make_unique<OverlayItemsClipboard>(
            std::make_unique<NoFilter>(), std::make_unique<NoSliders>(), std::make_unique<MarkerRecordsCopy>());
    }
    std::unique_ptr<Document> document(FileSession& window) const override
    {
        const auto found = items.find(&window);
        // Null is how a document without items is reported; a new session counts as one until
        // itemsOf() is called for it.
        if (found == items.end())
            return nullptr;
        return std::make_unique<ItemsOf>(found->second, "window " + std::to_string(window.windowId()));
    }
    const RulerData& sharedRulers() const override { return shared; }
    void dropPendingCopy(FileSession& window) override
    {
        // Logged even when the window had nothing pending, so the list shows each window the
        // engine asked about, in order.
        dropped.push_back(&window);
        pending.erase(&window);
    }
    bool hasPendingCopy(FileSession& window) const override { return pending.count(&window) != 0; }
    bool paste(FileSession& window, const OverlayItemsClipboard& record) override
    {
        if (refusePaste)
            return false;
        // Keeps the target and the mask, not the rulers. A refused paste returns earlier and
        // leaves no entry.
        pasted.push_back({ &window, record.mask() });
        return true;
    }

    // Each document given here has items.
    Items& itemsOf(FileSession* window, float frequency, float amplitude)
    {
        Items& made = items[window];
        made.frequency.freeRulers = { RulerData::Ruler { frequency } };
        made.amplitude.freeRulers = { RulerData::Ruler { amplitude } };
        return made;
    }

    std::map<const FileSession*, Items> items;
    RulerData shared;
    std::vector<FileSession*> dropped;
    std::set<const FileSession*> pending;
    std::vector<std::pair<FileSession*, uint32_t>> pasted;
    bool refusePaste = false;
};

// Gives each test an engine connected to the access double. The shared ruler's value, 999, is used
// by no document here, so finding it in a copy proves that it came from the shared set.
class OverlayItemsCopy : public EngineTest {
protected:
    OverlayItemsCopy()
    {
        makeEngine();
        engine.setOverlayItemsAccess(&access);
        access.shared.freeRulers = { RulerData::Ruler { 999.0f } };
    }
    // The engine sits in the base class and outlives access, so it must let go of the pointer
    // before that member is destroyed.
    ~OverlayItemsCopy() override { engine.setOverlayItemsAccess(nullptr); }

    AccessDouble access;
};

TEST_F(OverlayItemsCopy, TheActiveDocumentsItemsOfTheMaskReplaceTheCopyAndEveryAudioCopyGoes)
{
    DocumentDouble* first = newDocument();
    DocumentDouble* second = newDocument();
    // The two documents hold different values, so the copied rulers show which one was read. The
    // first is made the audio copy source while the second is active, to show that the source has
    // no say in the choice.
    access.itemsOf(first, 100.0f, 0.1f);
    access.itemsOf(second, 200.0f, 0.2f);
    engine.activateSession(second, false);
    impl().setCopySource(first);

    // Mask 1 brings both the frequency and the amplitude rulers.
    engine.copyOverlayItems(1);
    const OverlayItemsClipboard* copied = engine.overlayItems();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->mask(), 1u);
    ASSERT_EQ(copied->frequencyRulers().size(), 1u);
    EXPECT_EQ(copied->frequencyRulers()[0].value, 200.0f);
    ASSERT_EQ(copied->amplitudeRulers().size(), 1u);
    EXPECT_EQ(copied->amplitudeRulers()[0].value, 0.2f);
    EXPECT_EQ(access.dropped, (std::vector<FileSession*> { second, first })) << "the active document first";
    EXPECT_EQ(impl().copySource(), nullptr);

    // A copy of other kinds leaves no rulers behind.
    engine.copyOverlayItems(2);
    // The new mask replaces the old one: 2, not 1 and 2 combined as 3.
    EXPECT_EQ(engine.overlayItems()->mask(), 2u);
    EXPECT_TRUE(engine.overlayItems()->frequencyRulers().empty());
    EXPECT_TRUE(engine.overlayItems()->amplitudeRulers().empty());
}

TEST_F(OverlayItemsCopy, SynchronisedRulersComeFromTheSharedSetTheAmplitudeRulersStillFromTheDocument)
{
    DocumentDouble* window = newDocument();
    access.itemsOf(window, 100.0f, 0.5f);
    engine.getOptions().setSyncRulersAcrossWindows(true);

    // 15 sets the four lowest bits (1 + 2 + 4 + 8), and so includes the rulers' bit 1.
    engine.copyOverlayItems(15);
    // Switched back before the first ASSERT, since a failing one leaves the test at once and would
    // skip this.
    engine.getOptions().setSyncRulersAcrossWindows(false);
    const OverlayItemsClipboard* copied = engine.overlayItems();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->mask(), 15u);
    ASSERT_EQ(copied->frequencyRulers().size(), 1u);
    EXPECT_EQ(copied->frequencyRulers()[0].value, 999.0f);
    ASSERT_EQ(copied->amplitudeRulers().size(), 1u);
    EXPECT_EQ(copied->amplitudeRulers()[0].value, 0.5f);
}

TEST_F(OverlayItemsCopy, NothingHappensWithoutADocumentWithItems)
{
    engine.copyOverlayItems(15);
    EXPECT_EQ(engine.overlayItems(), nullptr) << "no document";

    DocumentDouble* withItems = newDocument();
    access.itemsOf(withItems, 100.0f, 0.5f);
    engine.copyOverlayItems(1);
    // A new document without items becomes the active one.
    ASSERT_NE(newDocument(), nullptr);
    // Set again so that the refused copy below has an audio source it could wrongly clear. Mask 4
    // differs from the earlier 1, so the mask tells which copy is held.
    impl().setCopySource(withItems);
    engine.copyOverlayItems(4);
    EXPECT_EQ(engine.overlayItems()->mask(), 1u) << "the earlier copy stays";
    EXPECT_EQ(impl().copySource(), withItems) << "the audio copy stays";
    // The single entry stems from the first copy, made when withItems was the one document; the
    // refused copy added none.
    EXPECT_EQ(access.dropped.size(), 1u);

    // Without the program's access nothing is copied, and the old copy is gone.
    engine.setOverlayItemsAccess(nullptr);
    EXPECT_EQ(engine.overlayItems(), nullptr);
    // This document still has items in the double, so the null result below comes from the missing
    // access and not from missing items.
    engine.activateSession(withItems, false);
    engine.copyOverlayItems(1);
    EXPECT_EQ(engine.overlayItems(), nullptr);
}

TEST_F(OverlayItemsCopy, TheCopyPastesIntoTheActiveDocumentUntilAudioIsCopied)
{
    DocumentDouble* source = newDocument();
    access.itemsOf(source, 100.0f, 0.5f);
    EXPECT_FALSE(engine.hasOverlayItemsToPaste()) << "nothing copied yet";
    engine.copyOverlayItems(7);
    ASSERT_TRUE(engine.hasOverlayItemsToPaste());

    // The new document becomes active and is therefore the target, though the copy was taken from
    // source. It has no items of its own, which a paste does not need.
    DocumentDouble* target = newDocument();
    ASSERT_TRUE(engine.pasteOverlayItems());
    using Paste = std::pair<FileSession*, uint32_t>;
    EXPECT_EQ(access.pasted, (std::vector<Paste> { { target, 7u } }));
    EXPECT_TRUE(engine.hasOverlayItemsToPaste()) << "the copy stays for further pastes";

    // Here the engine does have something to paste, so false is the access double's refusal passed
    // on.
    access.refusePaste = true;
    EXPECT_FALSE(engine.pasteOverlayItems());

    // A document that copies audio afterwards holds the newer copy.
    access.pending.insert(source);
    EXPECT_FALSE(engine.hasOverlayItemsToPaste());
    // Lifted first, so that the pending audio copy is the one reason left for failure. The count
    // of 1 then shows that the double accepted no second paste.
    access.refusePaste = false;
    EXPECT_FALSE(engine.pasteOverlayItems());
    EXPECT_EQ(access.pasted.size(), 1u);

    // A copy of no kind leaves nothing to paste.
    engine.copyOverlayItems(0);
    EXPECT_FALSE(engine.hasOverlayItemsToPaste());
}

} // namespace
