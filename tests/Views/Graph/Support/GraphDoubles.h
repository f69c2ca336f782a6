#pragma once

#include "Rhi/Panes/RhiChildWindow.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// A view that records the events it receives (in its own coordinates) and what the layout pass
// told it.
class StubView : public RhiChildWindow {
public:
    StubView(MultiRhiWindow* pane, int id, QString kind);
    ~StubView() override;

    bool event(QEvent* event) override;
    RhiChildWindowInput* createInput() override { return nullptr; }
    bool hasVideoContent() override { return hasPicture; }

    QString kind;
    std::vector<QEvent::Type> events;
    std::vector<QPoint> positions;
    bool acceptMoves = true;
    // Takes moves as a view's input states do: consumed, the event left unaccepted.
    bool consumeMoves = false;
    bool hasPicture = false;
    bool laneForm = false;
    int frequencyScaleLength = -1;
    RhiChildWindow* amplitudeLink = nullptr;
    RhiChildWindow* companion = nullptr;
    RhiChildWindow* served = nullptr;
    bool floats = false;

    static int alive;
};

// Makes stub views and counts what it made.
class StubViewFactory : public GraphViewFactory {
public:
    StubView* make(MultiRhiWindow* pane, int item, const QString& kind);

    RhiChildWindow* createSpectrogram(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "spectrogram");
    }
    RhiChildWindow* createSpectrum(FileSession&, MultiRhiWindow* pane, int item, bool secondary) override
    {
        return make(pane, item, secondary ? "secondary spectrum" : "spectrum");
    }
    RhiChildWindow* createTimeRuler(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "time ruler");
    }
    RhiChildWindow* createTimeRulerTimeScale(
        FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* ruler) override;
    RhiChildWindow* createAmplitudeScale(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "amplitude scale");
    }
    RhiChildWindow* createWaveView(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "wave view");
    }
    RhiChildWindow* createWaveViewTimeScale(
        FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* wave) override;
    RhiChildWindow* createAmbitusView(FileSession&, MultiRhiWindow* pane, int item, int) override
    {
        return make(pane, item, "ambitus");
    }
    RhiChildWindow* createKeyboard(FileSession&, MultiRhiWindow* pane, int item, int) override
    {
        return make(pane, item, "keyboard");
    }
    RhiChildWindow* createFillerPanel(FileSession&, MultiRhiWindow* pane, int item, const QImage&) override
    {
        return make(pane, item, "filler");
    }
    RhiChildWindow* createFrequencyScale(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "frequency scale");
    }
    RhiChildWindow* createFreqViewTimeScale(
        FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* view) override;
    RhiChildWindow* createIntensityScale(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "intensity scale");
    }
    RhiChildWindow* createVideoView(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return make(pane, item, "video");
    }
    // Subsystems that have no views yet.
    RhiChildWindow* createWaveFilmstrip(FileSession&, MultiRhiWindow*, int) override { return nullptr; }
    RhiChildWindow* createTimeRulerFilmstrip(FileSession&, MultiRhiWindow*, int) override { return nullptr; }
    RhiChildWindow* createColorLegend(FileSession&, MultiRhiWindow*, int) override { return nullptr; }
    int ambitusWidth(FileSession&, int axis, bool) override { return axis == 0 ? 40 : 44; }

    void setAmplitudeScaleLink(RhiChildWindow* view, RhiChildWindow* scale) override;
    void setLaneForm(RhiChildWindow* scale) override;
    void setFrequencyScaleLength(RhiChildWindow* scale, int length) override;
    void setFrequencyScaleLink(RhiChildWindow*, RhiChildWindow*) override { }
    void setCompanion(RhiChildWindow* primary, RhiChildWindow* secondary) override;
    void beforePlacement(RhiChildWindow*, bool) override { }
    void setOrientationsDiffer(RhiChildWindow*, bool) override { }
    void applyScaleSetting(RhiChildWindow*, const LayoutItem&) override { }
    void setVideoFloating(RhiChildWindow* video, bool floats, bool) override;

    int made = 0;
};

// A small pane layout over the window layout manager: from the bottom up the time ruler (item 6
// under its time scale 34, border 8 on node 18 by timeRulerHeight2), then the wave view (item 52
// with its amplitude scale 48 and its time scale 56 below, border 6 on node 21 by waveViewHeight2)
// above the frequency region (item 13), which holds
// the keyboard, ambitus and frequency scale columns and the frequency views (border 9 on node 13
// by secondarySpectrumWidth in mode 3). Lanes split the wave view and time ruler rows evenly.
class TilingPaneLayout : public GraphPaneLayout {
public:
    uint32_t layoutPanes(const GraphPaneLayoutInput& input, WindowLayoutManager& manager) override;

    int runs = 0;
    // Item sizes forced after the layout (width, height), for minimum-size cases.
    std::map<int, QSize> forcedSizes;
};

class HostDouble : public GraphViewHost {
public:
    RhiMdiParentWindow* graphWindow() override { return window; }
    void activateDocumentWindow(int windowId) override { activated.push_back(windowId); }
    bool activatePaneAt(QPointF point) override
    {
        activationsAt.push_back(point);
        return false;
    }
    bool closeDocumentWindow(TrevalonGraphView*) override
    {
        ++closeRequests;
        return closes;
    }
    void setUICursor(int id) override { cursors.push_back(id); }
    bool saveBeforeClosing(TrevalonGraphView&) override
    {
        ++saveQuestions;
        return saveAnswer;
    }
    QRect sideRect() override { return side; }
    double documentAreaDevicePixelRatio() override { return 1.0; }
    void beginBusy() override { ++busy; }
    void endBusy() override { --busy; }
    // Writes for real unless a result is scripted.
    SaveResult writeAudioFile(TrevalonGraphView& view, const QString& path) override;
    SaveResult writeProject(TrevalonGraphView& view, const QString& path) override;
    void updateWindowTitle() override { ++titleUpdates; }

    int busy = 0;
    QStringList writes;
    std::optional<SaveResult> scriptedSave;
    int titleUpdates = 0;
    std::vector<int> activated;
    // The graph-window points of the pane activations asked for.
    std::vector<QPointF> activationsAt;
    int closeRequests = 0;
    // What closeDocumentWindow answers: whether the main window let the window close.
    bool closes = true;
    std::vector<int> cursors;
    int saveQuestions = 0;
    bool saveAnswer = true;
    QRect side { 0, 0, 120, 500 };
    RhiMdiParentWindow* window = nullptr;
};
