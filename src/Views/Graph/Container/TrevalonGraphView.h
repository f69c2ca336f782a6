#pragma once

// The view container of one document window. It makes and deletes the window's analysis views
// (RHI child windows of one MultiRhiWindow pane) as the window layout asks, places them in the
// rectangles of its WindowLayoutManager, turns drags on pane borders into new ratios of
// Options::WindowLayout and hands other mouse input to the view under the pointer.
//
// Coordinates: the session's view rectangle, the layout manager's items, the child windows'
// geometry and the positions of the events that reach handlePaneEvent are all in the host
// widget's coordinates.
// Threads: main thread only. The destructor bumps the engine's update generation under its render
// mutex, so that the render thread drops a frame prepared with this window's drawables.
// Ownership: the host widget is the QObject parent; the container owns its pane (which deletes
// the views still in it), its frequency views and its layout states; the session belongs to the
// engine, the views of the slots to the pane.

#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Session/Views/MainView.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class AppEngine;
class FileSession;
class QWidget;
class RhiChildWindow;
class SessionHandle;
namespace Options {
class WindowLayout;
}

// An empty base that marks the layout part of the container.
class KGViewLayoutBase { };

class TrevalonGraphView : public QObject,
                          public MainView,
                          public KGViewLayoutBase,
                          public MultiRhiWindow::MultiOpenGLParentView {
public:
    static constexpr int itemCount = 95;

    // Layout items of the views.
    enum Item : int {
        FrequencyScaleItem = 0,
        SecondFrequencyScaleItem = 1,
        PrimaryFrequencyItem = 2,
        SecondaryFrequencyItem = 3,
        KeyboardItem = 4,
        AmbitusItem = 5,
        TimeRulerItem = 6,
        FreqViewTimeScaleItem = 7,
        IntensityScaleItem = 8,
        VideoItem = 12,
        Filler16Item = 16,
        TimeRulerAmplitudeScaleItem = 23,
        Filler24Item = 24,
        Filler33Item = 33,
        TimeRulerTimeScaleItem = 34,
        Filler37Item = 37,
        SpectrumKeyboardItem = 41,
        SpectrumAmbitusItem = 42,
        WaveAmplitudeScaleItem = 48,
        WaveViewItem = 52,
        WaveTimeScaleItem = 56,
        LaneTimeRulerItem = 57,
        LaneTimeRulerAmplitudeScaleItem = 60,
        ColorLegendItem = 89,
        Filler92Item = 92,
        WaveFilmstripItem = 93,
        TimeRulerFilmstripItem = 94,
    };
    static constexpr int laneWaveAmplitudeScaleItem(int row) { return WaveAmplitudeScaleItem + row; }
    static constexpr int laneWaveViewItem(int row) { return WaveViewItem + row; }
    static constexpr int laneTimeRulerItem(int row) { return LaneTimeRulerItem + row - 1; }
    static constexpr int laneTimeRulerAmplitudeScaleItem(int row)
    {
        return LaneTimeRulerAmplitudeScaleItem + row - 1;
    }

    // host becomes the parent; share null opens a new empty document, else a further window on
    // share's document. The engine makes the window's session and activates it.
    TrevalonGraphView(QWidget* host, FileSession* share);
    // The window of a session the engine already made (the main window makes its documents' sessions
    // first).
    TrevalonGraphView(QWidget* host, SessionHandle& session);
    ~TrevalonGraphView() override;

    FileSession* session() const { return m_session; }
    WindowLayoutManager& layoutManager() { return m_layout; }
    const WindowLayoutManager& layoutManager() const { return m_layout; }
    GuiControllerQt& inputController() { return m_controller; }
    // The number of the current layout state: 0 waiting, 1 dragging a border, 2 forwarding to a
    // child window.
    int layoutStateNumber() const;
    // The view of a layout item (the frequency views for items 2 and 3); null when none exists.
    RhiChildWindow* view(int item) const;
    bool primaryIsSpectrum() const { return m_primaryIsSpectrum; }
    // The session's view rectangle; empty without one.
    QRect viewRect() const;
    // Where the window shows its time ruler: 0 as the options say (the document layer keeps no
    // placement of its own).
    int timeRulerPlacement() const { return 0; }

    // MainView: document notifications.
    void onModifiedStateChanged() override { }
    void refreshTitle() override { }
    void requestRedraw() override { requestRepaint(); }
    void onDataChanged() override { }
    // Any thread: off the main thread the layout pass is queued to it.
    void onVideoGeometryChanged() override;
    void onWindowActivated() override { }
    bool saveOrCancel() override { return !queryClose(); }

    // MainView: window operations.
    RhiChildWindow* childWindowAt(QPoint point) override;
    void invalidateLayout() override;
    bool updateLayout(bool force) override;
    int sidePanelWidth(bool onlyWhenVertical) override;
    bool selectedViewsRect(uint32_t visibility, QRect& out, bool show) override;
    bool solveWindowSizeForSelectedViews(uint32_t visibility, int wantedWidth, int wantedHeight,
        int outerWidth, int outerHeight, int& outWidth, int& outHeight) override;
    void activateInMainWindow() override;
    void requestClose() override;
    void requestRepaint() override;
    MultiRhiWindow* multiWindow() override { return m_multiWindow; }
    bool getFlag() override { return m_flag; }
    void setCurrentFrequencyView(RhiChildWindow* view) override { m_currentFrequencyView = view; }
    RhiChildWindow* currentFrequencyView() const { return m_currentFrequencyView; }

    // MultiRhiWindow::MultiOpenGLParentView.
    bool handlePaneEvent(QEvent* event) override;
    QRect containerRect() const override;
    QRect currentViewOuterRect() const override;
    QRect paneRectPx(int index) const override;

    // Gives the forwarding state its target without switching to it.
    void deferToChildWindow(RhiChildWindow* child);
    const QRect* overlayRect() const { return &m_overlayRect; }
    // The outer rectangle of the spectrum view; (0, 0, -1, -1) without one.
    QRect spectrumViewRect() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    RhiChildWindow* floatingVideoViewAt(QPoint point) const;
    bool videoFloats() const { return m_videoFloats; }
    QPoint windowOrigin(int item) const;
    // False when the window must stay open.
    bool queryClose();
    bool isModified() const;
    void deleteAllViews();

    // Runs the pane layout for the view rectangle into a manager with a record; returns the
    // effective visibility word.
    uint32_t layoutPanes(Options::WindowLayout& record, WindowLayoutManager& manager, const QRect& rect);
    uint32_t layoutPanes(Options::WindowLayout& record, WindowLayoutManager& manager);
    // windowVisibility of the record without the guide columns the window does not show.
    uint32_t effectiveVisibility(const Options::WindowLayout& record) const;

    // The resize band of a border drag, in device-independent pixels; an empty one hides it.
    void showResizeOutline(double x, double y, double width, double height);

    // Search step of the size solver: the value near guess whose layout gives the chosen items the
    // size nearest to target along width (widthFlag) or height.
    using LayoutCallback = std::function<void(WindowLayoutManager&, int width, int height)>;
    int closestLayoutSize(
        const LayoutCallback& layout, bool widthFlag, int target, int guess, int otherDimension);

private:
    // The pane's view of this window for the graph window.
    class PaneSession : public RhiPaneSession {
    public:
        explicit PaneSession(TrevalonGraphView& owner)
            : m_owner(owner)
        {
        }
        QRect paneRect() const override { return m_owner.containerRect(); }
        bool selectionColumns(double&, double&) override { return false; }
        void clearSliderChanges() override { }
        std::vector<RhiPaneRuler>& rulers(int list) override { return m_rulers[list == 1 ? 1 : 0]; }
        bool rulerAxis(int, bool&, int&) override { return false; }
        double frequencyToPixel(int, double) override { return 0.0; }

    private:
        TrevalonGraphView& m_owner;
        std::array<std::vector<RhiPaneRuler>, 2> m_rulers;
    };

    enum class Kind {
        TimeRuler,
        TimeRulerTimeScale,
        AmplitudeScale,
        WaveView,
        WaveTimeScale,
        Ambitus,
        Keyboard,
        FrequencyScale,
        FreqViewTimeScale,
        IntensityScale,
        Video,
        WaveFilmstrip,
        TimeRulerFilmstrip,
        ColorLegend
    };

    // Makes the view of item when on and the item is not empty, else deletes it; places it.
    RhiChildWindow* ensureView(Kind kind, int item, bool on, RhiChildWindow* served = nullptr, int axis = 0);
    void deleteView(int item);
    void placeChildWindow(
        RhiChildWindow* view, int item, const QRect& rect, bool repaint, bool applyScale, bool minimum);
    void updateFrequencyViews(int displayMode);
    void updateFillerPanels(uint32_t visibility, bool hasSecondView);
    void ensureFiller(int item, bool on, const QImage& image);
    void dropTrackDependentViews();
    bool primaryAxisVertical() const;
    QRect itemRect(int item) const { return WindowLayoutManager::toQRect(m_layout.itemAtConst(item).rect); }
    int laneCount() const;
    TrevalonGraphView(QWidget* host, FileSession* session, bool activate);
    static AppEngine* engine();
    Options::WindowLayout* windowLayout() const;
    double devicePixelRatio() const;
    bool videoHasContent() const;

    // Set only while solveWindowSizeForSelectedViews runs.
    std::vector<int32_t>* m_idCollector = nullptr;
    // The window ids of the views the last solve chose.
    std::vector<int32_t> m_chosenIds;
    WindowLayoutManager m_layout { itemCount };
    QWidget* m_host;
    FileSession* m_session = nullptr;
    SessionHandle* m_handle = nullptr;
    PaneSession m_paneSession { *this };
    MultiRhiWindow* m_multiWindow = nullptr;
    RhiChildWindow* m_primary = nullptr;
    RhiChildWindow* m_secondary = nullptr;
    bool m_primaryIsSpectrum = false;
    std::array<QPointer<RhiChildWindow>, itemCount> m_views;
    // Lanes of tracks 0 and 1 and the identity of track 1's store; (-1, -1, none) at start.
    int m_trackLanes0 = -1;
    int m_trackLanes1 = -1;
    const void* m_track1Identity = nullptr;
    GuiControllerQt m_controller { false };
    bool m_flag = false;
    RhiChildWindow* m_currentFrequencyView = nullptr;
    int m_cachedWidth = -1;
    int m_cachedHeight = -1;
    bool m_videoFloats = false;
    bool m_videoFullWindow = false;
    QImage m_frameH;
    QImage m_frameV;
    QRect m_overlayRect;
};
