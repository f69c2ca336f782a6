/*
 * Gives the engine's copy and paste of overlay items a way into a window's document. For a copy,
 * makeClipboard creates a record with this program's own part types, and document returns a reader
 * that fills them from the slider data, the markers and the tone generator. A paste becomes an
 * OverlayPasteEdit that the document executes. The downcasts between these steps hold because
 * records come from makeClipboard.
 */
#include "App/Documents/AppOverlayItemsAccess.h"

#include "App/Documents/OverlayPasteEdit.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerRecordsCopy.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Operations/FileSessionOperations.h"

#include <utility>

namespace {

using FilterCopy = AppOverlayItemsAccess::FilterCopy;
using SnapshotCopy = AppOverlayItemsAccess::SnapshotCopy;

// Reads one window's overlay items. It holds only references, so it must be used while the window,
// its slider data and the tone generator's node stay in place; document() makes a new one at each
// call.
class WindowItems : public OverlayItemsAccess::Document {
public:
    WindowItems(const SessionHandle& window, const SliderData& sliders,
        const Options::ToneGeneratorOptions::Node& node)
        : m_window(window)
        , m_sliders(sliders)
        , m_node(node)
    {
    }

    const RulerData& amplitudeRulers() const override { return m_sliders.amplitudeRulers; }
    const Options::ToneGeneratorOptions::Node& resonanceNode() const override { return m_node; }
    void copyFrequencyFilter(OverlayItemsClipboard::FrequencyFilterCopy& target) const override
    {
        // The static cast needs a target made by makeClipboard, as do the casts in the two methods
        // below; a part of another type would be undefined behaviour.
        static_cast<FilterCopy&>(target).data = m_sliders.frequencyFilter;
    }
    void takeSliderSnapshot(OverlayItemsClipboard::SliderSnapshot& target) const override
    {
        m_sliders.takeSnapshot(static_cast<SnapshotCopy&>(target).data);
    }
    // Every marker but the file's description, which belongs to its file.
    void copyMarkers(OverlayItemsClipboard::MarkerCopy& target) const override
    {
        auto& copy = static_cast<MarkerRecordsCopy&>(target);
        // Markers are added to what the copy already holds; nothing is cleared here.
        for (const FileMarkerRecord& marker : m_window.document().markers())
            if (marker.color != FileMarker::DescriptionColor)
                copy.records.push_back(marker);
        // The frame duration goes along with the markers, since the document pasted into may have
        // another one.
        copy.secondsPerFrame = m_window.frameDuration();
    }
    FrameRange timeSelection() const override { return m_window.selection(); }
    double secondsPerFrame() const override { return m_window.frameDuration(); }
    // The slider data's plain "rulers" are the frequency rulers; the amplitude rulers have a
    // member of their own.
    const RulerData& frequencyRulers() const override { return m_sliders.rulers; }
    std::string displayName() const override { return m_window.displayName().toUtf8().toStdString(); }

private:
    const SessionHandle& m_window;
    const SliderData& m_sliders;
    const Options::ToneGeneratorOptions::Node& m_node;
};

} // namespace

void AppOverlayItemsAccess::SnapshotCopy::addSlider(
    const SliderSnapshot& source, int i, float begin, float end)
{
    // Copies the whole entry and replaces only its time range: an entry of 1.0 to 2.0 added with
    // 5.0 and 6.0 keeps its other values, and the source stays as it was. The index i must lie
    // between 0 and the source's sliderCount() - 1.
    SliderSnapshotEntry entry = static_cast<const SnapshotCopy&>(source).data.entries[size_t(i)];
    entry.begin = begin;
    entry.end = end;
    data.addSlider(entry);
}

AppOverlayItemsAccess::AppOverlayItemsAccess(
    AppEngine& engine, std::function<const RulerData&()> sharedRulers)
    : m_engine(engine)
    , m_sharedRulers(std::move(sharedRulers))
{
}

std::unique_ptr<OverlayItemsClipboard> AppOverlayItemsAccess::makeClipboard() const
{
    return std::make_unique<OverlayItemsClipboard>(
        std::make_unique<FilterCopy>(), std::make_unique<SnapshotCopy>(), std::make_unique<MarkerRecordsCopy>());
}

std::unique_ptr<OverlayItemsAccess::Document> AppOverlayItemsAccess::document(FileSession& window) const
{
    auto* handle = dynamic_cast<SessionHandle*>(&window);
    const auto* sliders = handle ? dynamic_cast<const SliderData*>(handle->document().sliders()) : nullptr;
    // The implementation is checked here because the tone generator is reached through it below.
    if (!sliders || !m_engine.implementation())
        return nullptr;
    return std::make_unique<WindowItems>(
        *handle, *sliders, m_engine.implementation()->toneGenerator().settings().currentNode());
}

void AppOverlayItemsAccess::dropPendingCopy(FileSession& window)
{
    FileSessionOperations::ResetCopyCommand reset;
    reset.apply(window);
}

bool AppOverlayItemsAccess::hasPendingCopy(FileSession& window) const
{
    auto* handle = dynamic_cast<SessionHandle*>(&window);
    // A window that is not a SessionHandle counts as having no pending copy.
    return handle && handle->document().copyBuffer();
}

bool AppOverlayItemsAccess::paste(FileSession& window, const OverlayItemsClipboard& record)
{
    auto* handle = dynamic_cast<SessionHandle*>(&window);
    std::unique_ptr<OverlayPasteEdit> edit
        = handle ? OverlayPasteEdit::make(m_engine, handle->document(), handle->windowId(), record) : nullptr;
    if (!edit)
        return false;
    // The document takes ownership of the edit and runs it, so the pointer is released and must
    // not be used afterwards.
    handle->document().execute(edit.release());
    return true;
}
