// The video view's commands: orientation, zoom, frame steps and skips of the active document
// window's video view, its maximised placement, the filmstrips and the hiding of the video view,
// and the preparations of the video view's context menu (rotation editor, placement menu, Fit
// Frame to Video). Without an active document window or its video view they do nothing.
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Profiles/ActionID.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"
#include "Video/View/VideoViewBase.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidgetAction>

#include <cmath>

namespace {

using Layout = Options::WindowLayout;

// Returns the engine only when its implementation exists too, so callers may use implementation()
// without testing it again.
AppEngine* liveEngine()
{
    AppEngine* e = AppEngine::current();
    return e && e->implementation() ? e : nullptr;
}

// The active document window, when it has a view container.
SessionHandle* activeWindow()
{
    AppEngine* e = liveEngine();
    if (!e || !e->hasActiveSession())
        return nullptr;
    // A current session of another type gives null here and is treated like no active window.
    auto* handle = dynamic_cast<SessionHandle*>(e->getCurrentSession());
    return handle && handle->viewListener() ? handle : nullptr;
}

// The action is made checkable first, since an action shows its check mark only while it is
// checkable.
void showCheck(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
}

// Changes the window layout and asks for a layout update.
template <typename Change> void changeLayout(Change change)
{
    // The change is applied in place to the live options, so the update requested afterwards
    // already finds the new values. Without an engine the change is not run at all.
    AppEngine* e = liveEngine();
    if (!e)
        return;
    change(e->getOptions().windowLayout);
    e->requestUpdate(3, false);
}

// Takes a pointer to member so that one function reads whichever layout flag the caller names;
// without an engine the flag reads as false.
bool layoutFlag(bool Layout::*field)
{
    AppEngine* e = liveEngine();
    return e && e->getOptions().windowLayout.*field;
}

} // namespace

// Looked up afresh on each call, so commands follow the window that is active at that moment. Null
// when the window, the host or the view is missing, which callers must test.
VideoViewBase* MainWindow::activeVideoView() const
{
    SessionHandle* window = activeWindow();
    MainWindowVideoHost* host = MainWindowVideoHost::current();
    return window && host ? host->videoViewOf(*window) : nullptr;
}

// Chooses where an angle is kept: in the program-wide video options while the view shows a live
// source and the document has no rotation of its own, otherwise in the document. The view itself
// is not changed here; callers do that.
void MainWindow::storeVideoRotation(double angle)
{
    AppEngine* e = liveEngine();
    SessionHandle* window = activeWindow();
    VideoViewBase* view = activeVideoView();
    MainWindowVideoHost* host = MainWindowVideoHost::current();
    // An angle within 360 degrees either way counts as the document's own, so 0 and -90 do, while
    // a value such as 1000 means none is set.
    const bool documentHasOne = window && std::fabs(window->videoRotation()) <= 360.0;
    if (e && view && host && host->showsLiveSource(*view) && !documentHasOne) {
        e->getOptions().videoOptions().rotationAngle = angle;
        e->getOptions().notifyOptionsChanged(nullptr);
    } else if (window) {
        window->document().setVideoOrientation(true, angle, false, false);
    }
}

// Follows the same choice as storeVideoRotation(), but decides on the document's mirroring alone,
// so the two settings can end up in different places.
void MainWindow::storeVideoMirroring(bool mirrored)
{
    AppEngine* e = liveEngine();
    SessionHandle* window = activeWindow();
    VideoViewBase* view = activeVideoView();
    MainWindowVideoHost* host = MainWindowVideoHost::current();
    // A negative value means the document has no mirroring of its own; 0 is a stored "not
    // mirrored" and keeps the change in the document.
    const bool documentHasOne = window && window->videoMirroring() >= 0;
    if (e && view && host && host->showsLiveSource(*view) && !documentHasOne) {
        e->getOptions().videoOptions().mirrorCameraRecordings = mirrored;
        e->getOptions().notifyOptionsChanged(nullptr);
    } else if (window) {
        window->document().setVideoOrientation(false, 0.0, true, mirrored);
    }
}

void MainWindow::onVideoviewcontextRotateleft()
{
    if (VideoViewBase* view = activeVideoView()) {
        view->rotateLeft();
        // The angle is read back from the view, so what is stored is the result of its own
        // rotation step.
        storeVideoRotation(view->rotation());
    }
}

void MainWindow::onVideoviewcontextRotateright()
{
    if (VideoViewBase* view = activeVideoView()) {
        view->rotateRight();
        storeVideoRotation(view->rotation());
    }
}

void MainWindow::onVideoviewcontextMirror()
{
    if (VideoViewBase* view = activeVideoView()) {
        view->setMirrored(!view->isMirrored());
        storeVideoMirroring(view->isMirrored());
    }
}

void MainWindow::onUpdateVideoviewcontextMirror(QAction* action)
{
    VideoViewBase* view = activeVideoView();
    showCheck(action, view && view->isMirrored());
    action->setEnabled(view != nullptr);
}

// Rotation and mirroring are stored separately, because each picks its own target: with a live
// source and a document that has only a rotation, the angle goes to the document and the mirroring
// to the options.
void MainWindow::onVideoviewcontextResetorientation()
{
    VideoViewBase* view = activeVideoView();
    if (!view)
        return;
    view->setRotation(0.0);
    storeVideoRotation(0.0);
    view->setMirrored(false);
    storeVideoMirroring(false);
}

void MainWindow::onVideoviewcontextResetzoom()
{
    if (VideoViewBase* view = activeVideoView())
        view->resetZoom();
}

void MainWindow::onVideoviewcontextFitframetovideo()
{
    if (VideoViewBase* view = activeVideoView())
        view->fitFrameToVideo();
}

void MainWindow::onVideoviewcontextStepforward()
{
    if (VideoViewBase* view = activeVideoView())
        view->stepFrameForward();
}

void MainWindow::onVideoviewcontextStepbackward()
{
    if (VideoViewBase* view = activeVideoView())
        view->stepFrameBackward();
}

void MainWindow::onVideoviewcontextSkipforward()
{
    // The skip is carried out by the graph window, not by the view; the view is only required to
    // exist. The argument gives the direction, 1 forward and -1 backward.
    if (activeVideoView() && m_panes && m_panes->graphWindow())
        m_panes->graphWindow()->skipVideo(1);
}

void MainWindow::onVideoviewcontextSkipbackward()
{
    if (activeVideoView() && m_panes && m_panes->graphWindow())
        m_panes->graphWindow()->skipVideo(-1);
}

void MainWindow::onVideoviewcontextTogglemaximized()
{
    if (m_panes && m_panes->graphWindow())
        m_panes->graphWindow()->toggleVideoMaximized();
}

// The check mark stands for placement 5 with a graph window present. Enabling depends on the
// layout's visibility bit instead of an active view, so the action can be enabled while
// activeVideoView() is null.
void MainWindow::onUpdateVideoviewcontextTogglemaximized(QAction* action)
{
    AppEngine* e = liveEngine();
    const bool graph = m_panes && m_panes->graphWindow();
    showCheck(action, graph && e && e->getOptions().windowLayout.videoPlacement == 5);
    action->setEnabled(e && (e->getOptions().windowLayout.windowVisibility & Layout::VideoViewBit) != 0);
}

void MainWindow::onVideoviewcontextShowfilmstrips()
{
    changeLayout([](Layout& layout) {
        // Both strips are switched on only when both are off. With the waveform strip on and the
        // time ruler strip off, show is false and both end up off, so one click never swaps them.
        const bool show = !layout.showWaveViewFilmstrip && !layout.showTimeRulerFilmstrip;
        layout.showWaveViewFilmstrip = show;
        layout.showTimeRulerFilmstrip = show;
    });
}

void MainWindow::onUpdateVideoviewcontextShowfilmstrips(QAction* action)
{
    // Checked when either strip is on, which matches the command: a checked action hides both, an
    // unchecked one shows both.
    showCheck(action, layoutFlag(&Layout::showWaveViewFilmstrip) || layoutFlag(&Layout::showTimeRulerFilmstrip));
}

void MainWindow::onViewWaveformFilmstrip()
{
    changeLayout([](Layout& layout) { layout.showWaveViewFilmstrip = !layout.showWaveViewFilmstrip; });
}

void MainWindow::onUpdateViewWaveformFilmstrip(QAction* action)
{
    showCheck(action, layoutFlag(&Layout::showWaveViewFilmstrip));
}

void MainWindow::onViewTimelineFilmstrip()
{
    changeLayout([](Layout& layout) { layout.showTimeRulerFilmstrip = !layout.showTimeRulerFilmstrip; });
}

void MainWindow::onUpdateViewTimelineFilmstrip(QAction* action)
{
    showCheck(action, layoutFlag(&Layout::showTimeRulerFilmstrip));
}

void MainWindow::onViewHideWaveformFilmstrip()
{
    changeLayout([](Layout& layout) { layout.showWaveViewFilmstrip = false; });
}

void MainWindow::onViewHideTimelineFilmstrip()
{
    changeLayout([](Layout& layout) { layout.showTimeRulerFilmstrip = false; });
}

void MainWindow::onViewHideVideoview()
{
    // Tested here although changeLayout() tests it too, because the engine is used again below.
    // The live preview is updated after the flag has changed, so it runs with the view already
    // hidden in the layout.
    AppEngine* e = liveEngine();
    if (!e)
        return;
    changeLayout([](Layout& layout) { layout.setVideoViewVisible(false); });
    e->implementation()->updateLivePreview();
}

// Prepares the angle row each time the menu is about to be shown. The widgets are built on the
// first call, or again if either pointer has become null, and belong to the menu; later calls only
// refresh the value.
void MainWindow::addVideoRotationEditor(QMenu* menu)
{
    if (!menu)
        return;
    if (!m_videoRotationEditor || !m_videoRotationAction) {
        auto* editor = new NumericEditWidget(menu);
        editor->init(NumericUnit::Degree, 1, NumericScale::Linear, -360.0, 360.0, 0.0, 0.1);
        editor->setToolTip(tr("Video rotation angle"));
        // The view is looked up when the value changes, not when the editor is built, so the one
        // editor serves whichever document window is active then.
        connect(editor, &NumericEditWidget::valueChanged, this, [this](double value) {
            if (VideoViewBase* view = activeVideoView()) {
                view->setRotation(value);
                storeVideoRotation(value);
            }
        });
        auto* row = new QWidget(menu);
        auto* layout = new QHBoxLayout(row);
        const QStyle* style = menu->style();
        const int margin = style->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu);
        // The left margin leaves room for the icon column, so the label lines up roughly with the
        // other entries' text: a 16 pixel icon and a 4 pixel menu margin give 20.
        layout->setContentsMargins(style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu) + margin, 0, margin, 0);
        layout->addWidget(new QLabel(tr("Angle:"), row));
        layout->addWidget(editor);
        layout->addStretch();
        auto* action = new QWidgetAction(menu);
        action->setDefaultWidget(row);
        menu->insertAction(getAction(ActionID::ID_VIDEOVIEWCONTEXT_RESETORIENTATION), action);
        m_videoRotationEditor = editor;
        m_videoRotationAction = action;
    }
    VideoViewBase* view = activeVideoView();
    const double angle = view ? view->rotation() : 0.0;
    // Without the blocker, setting the value would run the valueChanged handler, and merely
    // opening the menu would write an angle into the document or the options.
    const QSignalBlocker blocker(m_videoRotationEditor.data());
    // Angles above 180 are shown as the equal negative turn: 270 becomes -90, while 180 and
    // negative angles stay as they are.
    m_videoRotationEditor->setValue(angle > 180.0 ? angle - 360.0 : angle);
}

// Works like addVideoRotationEditor(): the submenu is built once and kept, and each call then
// marks the current placement in its list.
void MainWindow::addVideoPlacementMenu(QMenu* menu)
{
    if (!menu)
        return;
    if (!m_videoPlacementMenu || !m_videoPlacementList) {
        auto* placements = new QMenu(tr("Video placement"), menu);
        auto* list = new QListWidget(placements);
        list->setIconSize(QSize(104, 64));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setStyleSheet(QStringLiteral(
            "QListView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
        MainWindowVideoHost* host = MainWindowVideoHost::current();
        for (int placement = 0; placement <= 5; ++placement) {
            auto* item = new QListWidgetItem(list);
            // The placement number travels with the item, and both the click handler and the
            // selection below read it from there. Without a host the items have no text or icon
            // but still carry their number.
            item->setData(Qt::UserRole, placement);
            if (host) {
                item->setText(host->placementName(placement));
                item->setIcon(host->placementIcon(placement, menu->palette()));
            }
        }
        // The scroll bars are off, so the list must be as tall as all its rows or the last ones
        // could not be reached. Six rows of 68 pixels and a frame of 1 give 408 + 2 = 410.
        int height = 0;
        for (int row = 0; row < list->count(); ++row)
            height += list->sizeHintForRow(row);
        list->setFixedSize(list->sizeHintForColumn(0) + 2 * list->frameWidth(), height + 2 * list->frameWidth());
        connect(list, &QListWidget::itemClicked, this, [this, placements, menu](QListWidgetItem* item) {
            AppEngine* e = liveEngine();
            if (e && item) {
                e->getOptions().windowLayout.videoPlacement = item->data(Qt::UserRole).toInt();
                e->requestUpdate(3, false);
                e->getOptions().notifyOptionsChanged(static_cast<Options::OptionsChangeListener*>(this));
            }
            // A click inside an embedded widget does not trigger a menu action, so neither menu
            // would close by itself.
            placements->hide();
            menu->hide();
        });
        auto* action = new QWidgetAction(placements);
        action->setDefaultWidget(list);
        placements->addAction(action);
        // Inserting the submenu and then the separator before the same action gives the order
        // submenu, separator, rotate left.
        QAction* before = getAction(ActionID::ID_VIDEOVIEWCONTEXT_ROTATELEFT);
        menu->insertMenu(before, placements);
        menu->insertSeparator(before);
        m_videoPlacementMenu = placements;
        m_videoPlacementList = list;
    }
    AppEngine* e = liveEngine();
    // Without an engine, -1 matches no item and the earlier selection stays. Selecting a row from
    // code does not emit itemClicked, so this loop changes no options.
    const int current = e ? e->getOptions().windowLayout.videoPlacement : -1;
    for (int row = 0; row < m_videoPlacementList->count(); ++row)
        if (m_videoPlacementList->item(row)->data(Qt::UserRole).toInt() == current)
            m_videoPlacementList->setCurrentRow(row);
}

// The action is hidden, not disabled, for placements other than 0 and when there is no engine.
void MainWindow::updateFitFrameAction()
{
    AppEngine* e = liveEngine();
    if (QAction* action = getAction(ActionID::ID_VIDEOVIEWCONTEXT_FITFRAMETOVIDEO))
        action->setVisible(e && e->getOptions().windowLayout.videoPlacement == 0);
}
