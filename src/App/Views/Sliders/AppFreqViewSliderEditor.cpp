/*
 * Answers a frequency view's questions about sliders and carries out its slider drags on the
 * slider data of the document behind the view. Each call looks that data up afresh, and a view
 * without a window session gets a neutral answer such as null, 0 or -1. A drag is bracketed by
 * beginEdit, which takes a snapshot, and endEdit, which hands it to one undoable command; in
 * between, the setters change the live sliders directly. The snapshot and the view being edited
 * are the only state kept here.
 */
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"

#include "App/Views/Session/WindowViewSession.h"
#include "Audio/Devices/DeviceContext.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"
#include "Guides/Sliders/Commands/SliderCommand.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Spectrum/SpectrumRecordPeaks.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Null both for a view with no session and for one whose session is of another kind, so one null
// test covers both.
WindowViewSession* windowSession(FrequencyView& view)
{
    return dynamic_cast<WindowViewSession*>(view.frequencySession());
}

}

AppFreqViewSliderEditor& AppFreqViewSliderEditor::instance()
{
    static AppFreqViewSliderEditor editor;
    return editor;
}

SliderData* AppFreqViewSliderEditor::sliderData(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    // The document hands out its sliders as a more general part, so this cast too can give null,
    // and callers must test for it.
    return session ? dynamic_cast<SliderData*>(session->handle().document().sliders()) : nullptr;
}

SliderLine* AppFreqViewSliderEditor::slider(FrequencyView& view, int index)
{
    SliderData* data = sliderData(view);
    return data ? data->sliderAt(index) : nullptr;
}

bool AppFreqViewSliderEditor::hitTest(FrequencyView& view, QPoint p, PointerTarget& target)
{
    SliderData* data = sliderData(view);
    if (!data || !data->options.showSliders)
        return false;
    DeviceContext& dc = view.drawingContext();
    // Lays the sliders out for this view first, because the hit test below works on that layout
    // with the same drawing context. Leaving it out would test the pointer against an older
    // layout.
    data->draw(dc, false);
    const SliderHarmonicRef hit = data->hitTest(p, dc);
    // Kinds outside the range from slider body to undertone handle count as a miss, and target is
    // then left as it was. The test relies on the order of the PointerTarget kinds.
    if (!hit.slider || hit.kind < PointerTarget::kSliderBody
        || hit.kind > PointerTarget::kSliderUndertoneHandle)
        return false;
    // An edge hit is also passed to the slider data, since dragEdge later names no slider and
    // leaves it to the data to know which edges move.
    if (hit.kind == PointerTarget::kSliderStartEdge || hit.kind == PointerTarget::kSliderEndEdge)
        data->hitEdges(p, dc);
    target.kind = hit.kind;
    target.subKind = hit.harmonic;
    target.index = hit.sliderIndex;
    target.object = hit.slider;
    return true;
}

int AppFreqViewSliderEditor::sliderCount(FrequencyView& view)
{
    SliderData* data = sliderData(view);
    return data ? data->lineCount() : 0;
}

int AppFreqViewSliderEditor::activeSlider(FrequencyView& view)
{
    SliderData* data = sliderData(view);
    return data ? data->currentSlider : -1;
}

void AppFreqViewSliderEditor::beginEdit(FrequencyView& view)
{
    SliderData* data = sliderData(view);
    if (!data)
        return;
    // There is one snapshot for all views, so beginning another edit before the first has ended
    // replaces it.
    data->takeSnapshot(m_before);
    m_editing = &view;
}

void AppFreqViewSliderEditor::endEdit(FrequencyView& view, int kind)
{
    WindowViewSession* session = windowSession(view);
    // Only the view that began the edit can end it; an endEdit without a beginEdit, or a second
    // one, runs no command.
    if (!session || m_editing != &view)
        return;
    m_editing.clear();
    SessionHandle& handle = session->handle();
    FileSessionImplementation& document = handle.document();
    // The callback can run after the view is gone, because the command holding this window goes
    // into the undo history. The QPointer then reads null and the redraw is skipped.
    auto window = std::make_shared<DocumentSliderEditWindow>(handle, [view = QPointer<FrequencyView>(&view)] {
        if (view)
            view->requestRedraw();
    });
    // The sliders already have their new values at this point, so the command is given the state
    // from before the drag.
    document.execute(new FileManagerCommands::SliderCommand(window, m_before, uint32_t(kind)));
}

float AppFreqViewSliderEditor::harmonicFrequency(FrequencyView& view, int index, int harmonic)
{
    SliderLine* line = slider(view, index);
    return line ? SliderHarmonicRef(index, line, harmonic).frequency() : 0.0f;
}

void AppFreqViewSliderEditor::setHarmonicFrequency(
    FrequencyView& view, int index, int harmonic, bool snap, float f)
{
    SliderData* data = sliderData(view);
    SliderLine* line = data ? data->sliderAt(index) : nullptr;
    if (!line)
        return;
    SliderHarmonicRef ref(index, line, harmonic);
    data->setHarmonicFrequency(ref, snap, f);
    // The flag is raised here, but the engine is not told; that takes a separate call to
    // notifyChanged.
    data->changed = true;
}

std::vector<float> AppFreqViewSliderEditor::harmonicFrequencies(FrequencyView& view, int index)
{
    std::vector<float> out;
    SliderLine* line = slider(view, index);
    if (!line)
        return out;
    // Harmonics run from the lowest undertone, numbered negatively, through 0 to the highest
    // overtone. With 2 undertones and 3 overtones, n goes from -2 to 3 and gives six frequencies,
    // with harmonic 0 at position 2.
    for (int n = -line->numUndertones; n <= line->numOvertones; ++n)
        out.push_back(SliderHarmonicRef(index, line, n).frequency());
    return out;
}

float AppFreqViewSliderEditor::fundamental(FrequencyView& view, int index)
{
    SliderLine* line = slider(view, index);
    return line ? line->frequency : 0.0f;
}

float AppFreqViewSliderEditor::overtoneLimit(FrequencyView& view, int index)
{
    SliderLine* line = slider(view, index);
    return line ? line->topOvertoneFrequency() : 0.0f;
}

float AppFreqViewSliderEditor::undertoneLimit(FrequencyView& view, int index)
{
    SliderLine* line = slider(view, index);
    return line ? line->lowestUndertoneFrequency() : 0.0f;
}

void AppFreqViewSliderEditor::resetOvertoneLimit(FrequencyView& view, int index)
{
    if (SliderData* data = sliderData(view)) {
        data->removeOvertones(data->sliderAt(index));
        data->changed = true;
    }
}

void AppFreqViewSliderEditor::resetUndertoneLimit(FrequencyView& view, int index)
{
    if (SliderData* data = sliderData(view)) {
        data->removeUndertones(data->sliderAt(index));
        data->changed = true;
    }
}

int AppFreqViewSliderEditor::sliderAtFraction(FrequencyView& view, float fraction)
{
    SliderData* data = sliderData(view);
    return data ? data->sliderIndexAtFraction(fraction) : -1;
}

std::vector<int> AppFreqViewSliderEditor::slidersAtFraction(FrequencyView& view, float fraction)
{
    std::vector<int> found;
    SliderData* data = sliderData(view);
    if (!data)
        return found;
    // The visible range is half-open and is clamped to the sliders that exist: with endVisible 8
    // and 5 sliders the loop stops before 5, and a firstVisible of -1 starts it at 0.
    const int end = std::min<int>(data->endVisible, int(data->sliders.size()));
    for (int i = std::max(data->firstVisible, 0); i < end; ++i) {
        const SliderLine& slider = data->sliders[size_t(i)];
        // Both ends are inclusive, so sliders covering 0.2 to 0.5 and 0.5 to 0.8 are both found at
        // 0.5.
        if (slider.extentStart <= fraction && fraction <= slider.extentEnd)
            found.push_back(i);
    }
    return found;
}

void AppFreqViewSliderEditor::setOvertoneLimit(FrequencyView& view, int index, float f)
{
    if (SliderData* data = sliderData(view)) {
        data->setOvertoneLimit(data->sliderAt(index), f);
        data->changed = true;
    }
}

void AppFreqViewSliderEditor::setUndertoneLimit(FrequencyView& view, int index, float f)
{
    if (SliderData* data = sliderData(view)) {
        data->setUndertoneLimit(data->sliderAt(index), f);
        data->changed = true;
    }
}

void AppFreqViewSliderEditor::setLimitDragValue(FrequencyView& view, float f)
{
    // Stores only the value of the limit being dragged; no slider is altered, so changed is not
    // raised.
    if (SliderData* data = sliderData(view))
        data->limitDragFrequency = f;
}

void AppFreqViewSliderEditor::setHighlight(FrequencyView& view, int index, uint32_t bits, bool on)
{
    // Touches only the given bits: flags 5 with bits 2 switched on become 7, and flags 5 with bits
    // 4 switched off become 1.
    if (SliderLine* line = slider(view, index))
        line->handleFlags = on ? (line->handleFlags | bits) : (line->handleFlags & ~bits);
}

void AppFreqViewSliderEditor::setDragMark(FrequencyView& view, int index, int mark)
{
    // The slider data marks a dragged slider as its hovered one with the grip as the part.
    SliderData* data = sliderData(view);
    SliderLine* line = data ? data->sliderAt(index) : nullptr;
    // A mark of 0 clears the hovered slider, though only when index names an existing slider.
    if (line)
        data->setHovered(mark ? line : nullptr, uint32_t(mark));
}

float AppFreqViewSliderEditor::lateralCentre(FrequencyView& view, int index)
{
    SliderLine* line = slider(view, index);
    // The midpoint of the slider's extent as a fraction: an extent from 0.2 to 0.6 gives 0.4.
    return line ? (line->extentStart + line->extentEnd) * 0.5f : 0.0f;
}

void AppFreqViewSliderEditor::setLateralCentre(FrequencyView& view, int index, float fraction)
{
    SliderData* data = sliderData(view);
    SliderLine* line = data ? data->sliderAt(index) : nullptr;
    if (!line)
        return;
    // Harmonic 0 stands for the slider as a whole here, since a sideways move is not about one
    // harmonic.
    SliderHarmonicRef ref(index, line, 0);
    data->moveSlider(ref, false, view.drawingContext(), fraction);
    data->changed = true;
}

void AppFreqViewSliderEditor::dragEdge(FrequencyView& view, float fraction)
{
    if (SliderData* data = sliderData(view)) {
        data->dragEdges(false, view.drawingContext(), fraction);
        data->changed = true;
    }
}

void AppFreqViewSliderEditor::endEdgeDrags(FrequencyView& view)
{
    if (SliderData* data = sliderData(view))
        data->endEdgeDrags();
}

// A result of 0 means there was no spectrum to snap to, so callers must not take it as a
// frequency.
float AppFreqViewSliderEditor::spectralPeak(FrequencyView& view, QPoint p, float f)
{
    WindowViewSession* session = windowSession(view);
    if (!session)
        return 0.0f;
    // The spectrum view snaps to the spectrum it shows, the spectrogram to the spectrum of the
    // pointer's time column.
    const SpectrumRecord* spectrum = nullptr;
    if (view.drawsSpectrum()) {
        spectrum = &session->analysis().spectrum().currentRecord();
    } else {
        // Time runs along the axis that frequency does not use: x when frequency is vertical,
        // otherwise y.
        const double seconds = view.timeMapping().pixelToValue(view.isFrequencyVertical() ? p.x() : p.y());
        // Seconds become the nearest sample frame, so 0.5 s at 44100 Hz is frame 22050. A pointer
        // before time zero gives a negative frame, which the next line raises to 0.
        const auto frame = static_cast<int32_t>(std::lround(seconds * session->sampleRate()));
        spectrum = session->analysis().spectrumAround(std::max(0, frame), session->documentLength());
    }
    if (!spectrum)
        return 0.0f;
    const SpectrumRecordPeaks peaks(*spectrum, session->sampleRate(), &view.frequencyAxis());
    return float(view.displayMode().snapToPeak(&peaks, 0.0, f));
}

void AppFreqViewSliderEditor::relayoutLabels(FrequencyView& view)
{
    if (SliderData* data = sliderData(view))
        data->drawLabelsAgain(view.drawingContext(), false);
}

void AppFreqViewSliderEditor::notifyChanged(FrequencyView& view)
{
    // The setters above do not call this themselves, so whoever changes sliders through them has
    // to call it for the engine to hear of it.
    if (WindowViewSession* session = windowSession(view))
        session->engine().notifySlidersChanged();
}
