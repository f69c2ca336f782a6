#pragma once

class FileSession;
class MultiRhiWindow;
class QImage;
class RhiChildWindow;
struct LayoutItem;

// Makes the views of a document window and carries the few calls the layout pass makes on them.
// Each view is made as an RHI child window of the pane (it adds itself to the pane's child list)
// with its layout item as window id; a kind the program does not have yet gives null. The program
// installs one factory at start-up; without one a window has no views.
// Threads: main thread only. The views belong to the caller (the pane deletes what remains).
class GraphViewFactory {
public:
    virtual ~GraphViewFactory() = default;

    static GraphViewFactory* current();
    // Null uninstalls.
    static void install(GraphViewFactory* factory);

    virtual RhiChildWindow* createSpectrogram(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createSpectrum(
        FileSession& session, MultiRhiWindow* pane, int item, bool secondary)
        = 0;
    virtual RhiChildWindow* createTimeRuler(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createTimeRulerTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* timeRuler)
        = 0;
    virtual RhiChildWindow* createAmplitudeScale(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createWaveView(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createWaveViewTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* waveView)
        = 0;
    virtual RhiChildWindow* createAmbitusView(FileSession& session, MultiRhiWindow* pane, int item, int axis)
        = 0;
    virtual RhiChildWindow* createKeyboard(FileSession& session, MultiRhiWindow* pane, int item, int axis)
        = 0;
    virtual RhiChildWindow* createFillerPanel(
        FileSession& session, MultiRhiWindow* pane, int item, const QImage& image)
        = 0;
    virtual RhiChildWindow* createFrequencyScale(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createFreqViewTimeScale(
        FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* frequencyView)
        = 0;
    virtual RhiChildWindow* createIntensityScale(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createVideoView(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createWaveFilmstrip(FileSession& session, MultiRhiWindow* pane, int item) = 0;
    virtual RhiChildWindow* createTimeRulerFilmstrip(FileSession& session, MultiRhiWindow* pane, int item)
        = 0;
    virtual RhiChildWindow* createColorLegend(FileSession& session, MultiRhiWindow* pane, int item) = 0;

    // The size across a frequency axis of that axis' ambitus view (its size calculator's), for the
    // axis running vertically or horizontally as the window layout puts it.
    virtual int ambitusWidth(FileSession& session, int axis, bool vertical) = 0;

    // Links of the layout pass; scale null clears a link.
    virtual void setAmplitudeScaleLink(RhiChildWindow* view, RhiChildWindow* scale) = 0;
    // The lane form of an amplitude scale hides its labels.
    virtual void setLaneForm(RhiChildWindow* amplitudeScale) = 0;
    virtual void setFrequencyScaleLength(RhiChildWindow* frequencyScale, int length) = 0;
    virtual void setFrequencyScaleLink(RhiChildWindow* frequencyView, RhiChildWindow* frequencyScale) = 0;
    virtual void setCompanion(RhiChildWindow* primary, RhiChildWindow* secondary) = 0;
    virtual void beforePlacement(RhiChildWindow* frequencyView, bool flag) = 0;
    virtual void setOrientationsDiffer(RhiChildWindow* frequencyView, bool differ) = 0;
    // Copies the item's scale setting into a scale window (nothing for other views).
    virtual void applyScaleSetting(RhiChildWindow* view, const LayoutItem& item) = 0;
    // The video view floats over the other views (placements 0 and 5); fullWindow marks 5.
    virtual void setVideoFloating(RhiChildWindow* videoView, bool floats, bool fullWindow) = 0;
};
