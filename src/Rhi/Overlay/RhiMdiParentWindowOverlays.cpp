// The graph window's overlay models and records: creation and styles of the
// models, the text and lane header records of a frame and their conversion
// into model content.
#include "Profiles/FontTable.h"
#include "Rhi/Overlay/GestureHelpModel.h"
#include "Rhi/Overlay/GestureHelpModelBadge.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"

#include <QThread>

namespace {

// Creates the overlay models, routes their signals to the window and the video host, and turns the
// records collected during a frame into model content. createOverlayModels comes first; until then
// there is nothing for the synchronise functions to fill. Those functions compute plain values
// from the records and pass them to writeModels, which applies them on the window's own thread.
// resetFrameRecords empties the records, pane rectangles and holes so that the next frame can
// collect anew.
constexpr int kTextFontEntry = FontTable::TextDisplay;
constexpr int kReadOutColorEntry = 16;
constexpr int kTextColorEntry = 2;
constexpr int kPlaceholderColorEntry = 69;

} // namespace

void RhiMdiParentWindow::createOverlayModels()
{
    m_textOverlay = new TextOverlayModel(this);
    for (size_t pane = 0; pane < 2; ++pane) {
        auto* pip = new PipOverlayModel(this);
        m_pipOverlay[pane] = pip;
        connect(pip, &PipOverlayModel::resizeRequested, this, [this](double width, double height) {
            // Both panes share this one size. It is stored in the host as well, and the update
            // lets synchronizePipOverlays place the video with it in the next frame.
            m_pipSize = QSizeF(width, height);
            RhiVideoHost::instance().storeFloatingVideoSize(m_pipSize);
            requestUpdate();
        });
        connect(pip, &PipOverlayModel::resizeBegan, this, [this](int mode) {
            // The mode stays set after the resize ends; m_pipResizing tells whether it counts.
            m_pipResizeMode = mode;
            m_pipResizing = true;
            requestUpdate();
        });
        connect(pip, &PipOverlayModel::resizeEnded, this, [this] {
            m_pipResizing = false;
            requestUpdate();
        });
    }
    for (size_t pane = 0; pane < 2; ++pane)
        m_laneHeaders[pane] = new LaneHeaderModel(this);
    for (size_t pane = 0; pane < 2; ++pane) {
        auto* controls = new VideoControlsModel(this);
        m_videoControls[pane] = controls;
        // The handlers capture the pane index and not the view, because synchronizeVideoControls
        // may assign another target in any frame.
        const int index = int(pane);
        connect(controls, &VideoControlsModel::togglePlayRequested, this,
            [] { RhiVideoHost::instance().togglePlay(); });
        // The signal gives seconds first and seekVideo takes them second. The two types convert
        // into each other silently, so a swapped call would still compile.
        connect(controls, &VideoControlsModel::seekRequested, this,
            [this](double seconds, bool interactive) { seekVideo(interactive, seconds); });
        connect(controls, &VideoControlsModel::skipRequested, this,
            [this](int direction) { skipVideo(direction); });
        connect(controls, &VideoControlsModel::stepRequested, this, [this, index](int frames) {
            if (RhiChildWindow* target = m_videoTargets[size_t(index)].data())
                target->stepFrames(frames);
        });
        connect(controls, &VideoControlsModel::toggleMaximizedRequested, this,
            [this] { toggleVideoMaximized(); });
        connect(controls, &VideoControlsModel::togglePreviewRequested, this,
            [] { RhiVideoHost::instance().togglePreview(); });
        connect(controls, &VideoControlsModel::menuRequested, this,
            [this, index](double x, double y) { showVideoMenu(index, 27, x, y); });
        connect(controls, &VideoControlsModel::speedMenuRequested, this,
            [this, index](double x, double y) { showVideoMenu(index, 28, x, y); });
    }
    // A stored size counts only when both dimensions are positive. Otherwise m_pipSize is left
    // alone, and synchronizePipOverlays picks the default if it is still unset.
    const QSizeF stored = RhiVideoHost::instance().storedFloatingVideoSize();
    if (stored.width() > 0 && stored.height() > 0)
        m_pipSize = stored;
    m_gestureHelp = new GestureHelpModel(this);
    // The badge works on the help model, so the model has to be created first.
    m_gestureBadge = std::make_unique<GestureHelpModelBadge>(m_gestureHelp.data());
    m_staffToolbar = new StaffToolbarModel(this);
}

void RhiMdiParentWindow::applyOverlayStyles()
{
    for (const QPointer<VideoControlsModel>& controls : m_videoControls)
        if (controls)
            controls->applyStyle();
    for (const QPointer<LaneHeaderModel>& lanes : m_laneHeaders)
        if (lanes)
            lanes->applyStyle();

    const FontData& font = FontTable::getFont(kTextFontEntry);
    // The order of the colours follows the list numbers given to addTextRecord: the style at index
    // i applies to the records of list i.
    const QColor colors[OverlayRecords::kListCount] = { ColorTable::getQColor(kReadOutColorEntry),
        ColorTable::getQColor(kTextColorEntry), QColor(208, 208, 208) };
    for (int list = 0; list < OverlayRecords::kListCount; ++list) {
        OverlayTextStyle style;
        style.color = colors[list];
        // The conversion through int drops any fraction of the font size.
        style.fontSize = double(int(font.size));
        style.fontFace = QString::fromStdString(font.face);
        style.bold = font.bold;
        m_records.setTextStyle(list, style);
    }
    // Kept here so that synchronizePipOverlays can hand the colour over each frame without a table
    // lookup.
    m_placeholderColor = ColorTable::getQColor(kPlaceholderColorEntry);
}

TextOverlayModel* RhiMdiParentWindow::textOverlayModel() const
{
    return m_textOverlay.data();
}

LaneHeaderModel* RhiMdiParentWindow::laneHeaderModel(int pane) const
{
    // The mask keeps the index within the two panes: 2 leads to pane 0 and 3 to pane 1.
    return m_laneHeaders[size_t(pane & 1)].data();
}

PipOverlayModel* RhiMdiParentWindow::pipOverlayModel(int pane) const
{
    return m_pipOverlay[size_t(pane & 1)].data();
}

VideoControlsModel* RhiMdiParentWindow::videoControlsModel(int pane) const
{
    return m_videoControls[size_t(pane & 1)].data();
}

GestureHelpModel* RhiMdiParentWindow::gestureHelpModel() const
{
    return m_gestureHelp.data();
}

StaffToolbarModel* RhiMdiParentWindow::staffToolbarModel() const
{
    return m_staffToolbar.data();
}

QRectF RhiMdiParentWindow::toLogical(const QRect& rectPx) const
{
    return OverlayRecords::toLogical(rectPx, m_devicePixelRatio);
}

// Runs the write at once on the window's own thread and queues it from any other. A queued write
// may run after the frame's data has been rebuilt, so the callers capture their values by copy and
// test each model pointer again inside the write.
void RhiMdiParentWindow::writeModels(std::function<void()> write)
{
    if (QThread::currentThread() == thread())
        write();
    else
        QMetaObject::invokeMethod(this, std::move(write), Qt::QueuedConnection);
}

void RhiMdiParentWindow::addTextRecord(int list, QPoint position, const QString& text, RhiChildWindow* view,
    bool fitToClip, int paneIndex, const QRect& clipRect)
{
    m_records.addTextRecord(list, position, text, view, fitToClip, paneIndex, clipRect);
}

void RhiMdiParentWindow::addLaneHeaderRecord(const LaneHeaderRecord& record)
{
    m_records.addLaneHeaderRecord(record);
}

void RhiMdiParentWindow::synchronizeTextOverlays()
{
    if (!m_textOverlay)
        return;
    OverlayRecords::Frame frame;
    frame.devicePixelRatio = m_devicePixelRatio;
    frame.windowSize = QSizeF(width(), height());
    frame.paneRects = m_paneRects;
    // The holes and the maximised flags are those last set by synchronizePipOverlays, which has to
    // run earlier in the frame for the text to match the current video position.
    frame.holes = m_pipHoles;
    frame.paneVideoMaximized = m_paneVideoMaximized;
    frame.cursorInfoOn = RhiVideoHost::instance().cursorInfoOn();
    // The entries are computed while the capture is built, on the calling thread; just the
    // finished list travels to the model.
    writeModels([model = m_textOverlay, items = m_records.textOverlayEntries(frame)] {
        if (model)
            model->setItems(items);
    });
}

void RhiMdiParentWindow::synchronizeLaneHeaders()
{
    // The lanes of both panes are built in one go from the records, with the same pixel ratio that
    // placed them.
    writeModels([models = m_laneHeaders, lanes = m_records.laneHeaderEntries(m_devicePixelRatio)] {
        for (size_t pane = 0; pane < 2; ++pane)
            if (models[pane])
                models[pane]->setLanes(lanes[pane]);
    });
}

void RhiMdiParentWindow::resetFrameRecords()
{
    m_visiblePanes.clear();
    m_records.clear();
    m_paneRects = { QRect(0, 0, 0, 0), QRect(0, 0, 0, 0) };
    m_pipHoles = { QRectF(), QRectF() };
    // The text is emptied at once, without writeModels. The lane header models are left as they
    // are here and change with the next synchronizeLaneHeaders.
    if (m_textOverlay)
        m_textOverlay->setItems(QVariantList());
}
