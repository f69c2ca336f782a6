// The note-name and window-layout commands of a document window: sharp or flat accidentals, the
// transcription tool and the reset of the window layout.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Update kinds for requestUpdate: the first follows a change of note names, the second the reset
// of the ranges.
constexpr int kDisplayUpdate = 2;
constexpr int kScaleUpdate = 4;
// The reset window shows C2 to C8 and ten seconds around the playback cursor.
constexpr double kResetLowestHz = 65.0;
constexpr double kResetHighestHz = 4186.0;
constexpr double kResetSeconds = 10.0;

} // namespace

// Flips a flag in the shared converter, so it applies to all windows. The sliders' labels are
// invalidated separately, before the display update is requested.
void TrevalonGraphView::OnUseSharpAccidental()
{
    AppEngine* app = engine();
    if (!app)
        return;
    FrequencyConverter& notes = FrequencyConverter::getInstance();
    notes.useSharpAccidental = !notes.useSharpAccidental;
    SliderCommandTarget* target = SliderCommandTarget::current();
    if (NoteSliderPart* sliders = m_handle ? m_handle->document().sliders() : nullptr; target && sliders)
        target->invalidateLabels(*sliders);
    app->requestUpdate(kDisplayUpdate, false);
}

void TrevalonGraphView::OnUpdateUseSharpAccidental(QAction* action)
{
    action->setCheckable(true);
    action->setChecked(FrequencyConverter::getInstance().useSharpAccidental);
}

void TrevalonGraphView::OnUseTranscribeTool()
{
    AppEngine* app = engine();
    if (!app)
        return;
    // The tool writes notes along the pitch track: it shows first.
    if (!app->getOptions().analyzerDisplayType().isPitchDisplayed())
        OnDisplayPitchOnSpectrogram();
    // Null when there is no primary view or it is not a FrequencyView; then only the actions are
    // refreshed.
    if (auto* view = dynamic_cast<FrequencyView*>(m_primary))
        view->toggleTranscribeTool();
    refreshActions();
}

void TrevalonGraphView::OnUpdateUseTranscribeTool(QAction* action)
{
    auto* view = dynamic_cast<FrequencyView*>(m_primary);
    action->setCheckable(true);
    action->setChecked(view && view->isTranscribeToolActive());
}

// Resets the record, the amplitude and both ranges before it asks for a layout, so the next pass
// already reads the default values.
void TrevalonGraphView::OnViewResetWindowLayout()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    options.windowLayout.setDefaults();
    options.maxAmplitude = 1.0;
    if (AppEngineImplementation* implementation = app->implementation()) {
        // Starts from the engine's present scale, so that only its range is replaced before it is
        // committed.
        LinLogConverter scale(implementation->frequencyScale());
        scale.setRange(true, kResetLowestHz, kResetHighestHz);
        app->commitFrequencyRangeChange(scale);
    }
    if (m_session && m_session->sampleRate() > 0) {
        // At 44100 Hz ten seconds are 441000 frames. The sum is done in 64 bits and narrowed only
        // after the clamp.
        const auto length = static_cast<int64_t>(std::llround(kResetSeconds * m_session->sampleRate()));
        const int64_t cursor = std::max(0, m_session->playbackCursor());
        // Centres the range on the cursor but keeps it from starting before 0: at 44100 Hz a
        // cursor of 1000000 gives 779500 to 1220500, and one of 100000 gives 0 to 441000. The
        // upper limit keeps start + length within 32 bits.
        const int64_t start = std::clamp<int64_t>(cursor - length / 2, 0, int64_t(INT32_MAX) - length);
        m_session->setViewRange(
            FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(start + length)));
    }
    requestViewLayoutUpdate("window layout reset");
    app->requestUpdate(kScaleUpdate, false);
}
