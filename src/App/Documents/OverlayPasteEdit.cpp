/*
 * Carries out the paste of overlay items as an undoable edit on one document. OverlayPasteEdit
 * pairs the engine's paste command with a DocumentTarget, through which the command reads,
 * replaces and restores the document's items and announces the changes. make checks that the
 * document and engine can take a paste, the constructor links the two objects, and doCommand and
 * undo then simply pass on to the command.
 */
#include "App/Documents/OverlayPasteEdit.h"

#include "App/Documents/AppOverlayItemsAccess.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/PasteOverlayItemsCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"

namespace {

using AppFilter = AppOverlayItemsAccess::FilterCopy;
using AppSnapshot = AppOverlayItemsAccess::SnapshotCopy;

// The document's side of the paste. The slider data is looked up at each step: the document may
// replace it.
class DocumentTarget : public OverlayPasteTarget {
public:
    DocumentTarget(AppEngine& engine, FileSessionImplementation& document)
        : m_engine(engine)
        , m_document(document)
    {
    }

    RulerData& rulerData(int which) override
    {
        // 0 selects the frequency rulers; every other value selects the amplitude rulers.
        return which == 0 ? sliders().rulers : sliders().amplitudeRulers;
    }
    Options::ToneGeneratorOptions::Node& toneNode() override
    {
        return m_engine.implementation()->toneGenerator().settings().currentNode();
    }

    std::unique_ptr<FilterCopy> copyFrequencyFilter() const override
    {
        // The filter is copied by value, so later changes to the document's filter do not reach
        // the copy.
        auto copy = std::make_unique<AppFilter>();
        copy->data = sliders().frequencyFilter;
        return copy;
    }
    std::unique_ptr<FilterCopy> copyOf(const FilterCopy& filter) const override
    {
        auto copy = std::make_unique<AppFilter>();
        copy->data = static_cast<const AppFilter&>(filter).data;
        return copy;
    }
    void setFrequencyFilter(const FilterCopy& filter) override
    {
        FrequencyFilterData& bands = sliders().frequencyFilter;
        bands = static_cast<const AppFilter&>(filter).data;
        // The flag is derived from the bands, so it is worked out again after they are replaced as
        // a whole.
        bands.updateHasEnabledFilters();
    }

    std::unique_ptr<Snapshot> takeSliderSnapshot() const override
    {
        auto snapshot = std::make_unique<AppSnapshot>();
        sliders().takeSnapshot(snapshot->data);
        return snapshot;
    }
    std::unique_ptr<Snapshot> copyOf(const Snapshot& snapshot) const override
    {
        auto copy = std::make_unique<AppSnapshot>();
        // The cast relies on the snapshot being one of this program's type, as those from
        // takeSliderSnapshot and makeClipboard are.
        copy->data = static_cast<const AppSnapshot&>(snapshot).data;
        return copy;
    }
    // Sliders placed in time are kept in time order.
    void finalizeSnapshot(Snapshot& snapshot) const override
    {
        static_cast<AppSnapshot&>(snapshot).data.sortEntries();
    }
    void restoreSliderSnapshot(const Snapshot& snapshot) override
    {
        sliders().restoreSnapshot(static_cast<const AppSnapshot&>(snapshot).data);
    }

    const std::vector<FileMarkerRecord>& markers() const override { return m_document.markers(); }
    void setMarkers(const std::vector<FileMarkerRecord>& markers) override
    {
        m_document.setMarkers(markers);
        m_document.setModified();
    }

    double durationSeconds() const override
    {
        const FileManager& store = m_document.primaryStore();
        const uint32_t rate = store.getSampleRate();
        // For example, 441000 frames at 44100 per second give 10 seconds. A rate of 0 gives a
        // duration of 0 instead of a division by zero.
        return rate > 0 ? double(store.getEndFrame()) / double(rate) : 0.0;
    }
    double secondsPerFrame() const override
    {
        const uint32_t rate = m_document.primaryStore().getSampleRate();
        return rate > 0 ? 1.0 / double(rate) : 0.0;
    }

    void invalidateSliders() override
    {
        // Only marks the data as changed and the document as modified; the engine's listeners are
        // told separately, through deliverPendingChange.
        sliders().invalidateAll();
        sliders().changed = true;
        m_document.setModified();
    }
    void deliverPendingChange() override { m_engine.notifySlidersChanged(); }
    // The views of every window of the document show the slider data; the engine's update
    // redraws them.
    void requestViewUpdate(int /*windowId*/) override { m_engine.requestUpdate(1, false); }
    void frequencyFilterChanged(int /*windowId*/) override { m_engine.notifyFiltersChanged(); }

private:
    // Dereferenced without a test: make has refused documents without SliderData, and the document
    // must go on keeping data of that type while the edit exists.
    SliderData& sliders() const { return *dynamic_cast<SliderData*>(m_document.sliders()); }

    AppEngine& m_engine;
    FileSessionImplementation& m_document;
};

} // namespace

std::unique_ptr<OverlayPasteEdit> OverlayPasteEdit::make(
    AppEngine& engine, FileSessionImplementation& document, int windowId, const OverlayItemsClipboard& record)
{
    // These checks are what DocumentTarget's unchecked accesses to the slider data and the tone
    // generator rest on.
    if (!dynamic_cast<SliderData*>(document.sliders()) || !engine.implementation())
        return nullptr;
    // The constructor is private, so std::make_unique cannot call it. Nothing is pasted yet; that
    // waits for doCommand.
    return std::unique_ptr<OverlayPasteEdit>(
        new OverlayPasteEdit(std::make_unique<DocumentTarget>(engine, document), windowId, record));
}

// The command is given a reference to the target. m_target is declared before m_paste, so it is
// built first and destroyed last; swapping the members would pass on a target that does not exist
// yet.
OverlayPasteEdit::OverlayPasteEdit(
    std::unique_ptr<OverlayPasteTarget> target, int windowId, const OverlayItemsClipboard& record)
    : m_target(std::move(target))
    , m_paste(std::make_unique<FileManagerCommands::PasteOverlayItemsCommand>(*m_target, windowId, record))
{
}

// Defined here, where both member types are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
OverlayPasteEdit::~OverlayPasteEdit() = default;

void OverlayPasteEdit::doCommand()
{
    m_paste->doCommand();
}

void OverlayPasteEdit::undo()
{
    m_paste->undo();
}

std::string OverlayPasteEdit::name() const
{
    return m_paste->name();
}
