#pragma once

#include "App/Views/Video/WindowVideoViews.h"
#include "Views/Graph/Container/GraphViewFactory.h"

#include <map>
#include <memory>

class SessionHandle;
class WindowViewSession;

// The program's view factory: makes the views of a document window over the window's
// WindowViewSession, one per handle, shared by the views and kept while any of them lives: the
// spectrogram, the spectra, the wave view, the time ruler, the amplitude, frequency, intensity
// and time scales, the staff view, the keyboard, the colour legend and filler panels; its
// WindowVideoViews make the video views; the wave and time-ruler filmstrips show the document's
// video. Nothing is made for a session that is not a document window. Of the layout links, a
// frequency view linked to its frequency scale draws its background lines of the scale-tick type
// at the scale's labelled ticks.
// Threads: main thread only.
class WindowViewFactory : public GraphViewFactory {
public:
    WindowViewFactory();
    ~WindowViewFactory() override;

    // The window session of a handle while one of its views lives; null otherwise.
    WindowViewSession* existingSession(FileSession& session);
    // The video views of the windows and their players.
    WindowVideoViews& videoViews() { return m_videoViews; }

    RhiChildWindow* createSpectrogram(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createSpectrum(
        FileSession& session, MultiRhiWindow* pane, int item, bool secondary) override;
    RhiChildWindow* createTimeRuler(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createTimeRulerTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* timeRuler) override;
    RhiChildWindow* createAmplitudeScale(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createWaveView(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createWaveViewTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* waveView) override;
    RhiChildWindow* createAmbitusView(
        FileSession& session, MultiRhiWindow* pane, int item, int axis) override;
    RhiChildWindow* createKeyboard(FileSession& session, MultiRhiWindow* pane, int item, int axis) override;
    RhiChildWindow* createFillerPanel(
        FileSession& session, MultiRhiWindow* pane, int item, const QImage& image) override;
    RhiChildWindow* createFrequencyScale(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createFreqViewTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* frequencyView) override;
    RhiChildWindow* createIntensityScale(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createVideoView(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createWaveFilmstrip(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createTimeRulerFilmstrip(FileSession& session, MultiRhiWindow* pane, int item) override;
    RhiChildWindow* createColorLegend(FileSession& session, MultiRhiWindow* pane, int item) override;

    int ambitusWidth(FileSession& session, int axis, bool vertical) override;

    void setAmplitudeScaleLink(RhiChildWindow* view, RhiChildWindow* scale) override;
    void setLaneForm(RhiChildWindow* amplitudeScale) override;
    void setFrequencyScaleLength(RhiChildWindow* frequencyScale, int length) override;
    void setFrequencyScaleLink(RhiChildWindow* frequencyView, RhiChildWindow* frequencyScale) override;
    void setCompanion(RhiChildWindow* primary, RhiChildWindow* secondary) override;
    void beforePlacement(RhiChildWindow* frequencyView, bool flag) override;
    void setOrientationsDiffer(RhiChildWindow* frequencyView, bool differ) override;
    void applyScaleSetting(RhiChildWindow* view, const LayoutItem& item) override;
    void setVideoFloating(RhiChildWindow* videoView, bool floats, bool fullWindow) override;

private:
    // The handle's shared window session, made on first use; null for a session that is no handle.
    std::shared_ptr<WindowViewSession> sessionFor(FileSession& session);

    std::map<SessionHandle*, std::weak_ptr<WindowViewSession>> m_sessions;
    WindowVideoViews m_videoViews;
};
