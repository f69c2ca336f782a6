// The video view commands of the main window over a recording double of the active window's video
// view: where orientations are stored, the rotation editor and placement menu of the video context
// menu, the filmstrip and hide commands and their check marks.
#include "../Window/MainWindowFixture.h"

#include "Engine/Facade/AppEngineImplementation.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"
#include "Video/View/VideoViewBase.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QWidgetAction>

#include <cmath>

using namespace ActionID;
using Layout = Options::WindowLayout;

namespace {

// Keeps the orientation in plain fields and counts the stepping, zoom and fit calls, so a test can
// compare what a command did to the view with what it stored in the document or the options. The
// overrides with empty bodies are there only because the base class asks for them.
class ViewDouble : public VideoViewBase {
public:
    void markActive() override { }
    void bindDecoder(VideoDecoderManager*, IMasterClock*) override { }
    void unbindDecoder() override { }
    bool showStaticFrame(VideoDecoderManager*, double) override { return false; }
    void primeFromFile(const QString&, bool) override { }
    bool hasStandaloneFrame() override { return false; }
    void seekExact(double) override { }
    void showFrame(int) override { }
    void seekScrub(double) override { }
    void stepFrameForward() override { ++stepsForward; }
    void stepFrameBackward() override { ++stepsBackward; }
    void onPlaybackStarted() override { }
    void onPlaybackStopped() override { }
    void rotateLeft() override { setRotation(angle - 90.0); }
    void rotateRight() override { setRotation(angle + 90.0); }
    // Brings the angle into the range from 0 up to 360 by taking off whole turns. The floor rounds
    // towards minus infinity, so negative angles wrap upwards: -90 gives floor(-0.25) = -1 and so
    // 270, while 450 gives 1 and so 90.
    void setRotation(double degrees) override { angle = degrees - 360.0 * std::floor(degrees / 360.0); }
    double rotation() override { return angle; }
    void setMirrored(bool on) override { mirrored = on; }
    bool isMirrored() override { return mirrored; }
    void resetZoom() override { ++zoomResets; }
    void setViewState(const VideoViewState&) override { }
    VideoViewState viewState() override { return {}; }
    void fitFrameToVideo() override { ++fits; }
    QImage grabFrame(bool) override { return {}; }
    void onClockJump(double) override { }
    bool collectSeekFrame(int) override { return true; }
    void setExportMode(bool) override { }
    void setPlaying(bool) override { }
    void startCameraPreview(QVideoSink*) override { }
    void stopCameraPreview() override { }
    // The double's mark for a camera picture; HostDouble::showsLiveSource passes it on to the
    // commands.
    bool showsExternalContent() override { return live; }

    double angle = 0.0;
    bool mirrored = false;
    bool live = false;
    int stepsForward = 0;
    int stepsBackward = 0;
    int zoomResets = 0;
    int fits = 0;
};

// Gives the same view for whichever session is asked about. A null view stands for a window
// without a video view, which is the state until startWithVideo() sets one.
class HostDouble : public MainWindowVideoHost {
public:
    VideoViewBase* videoViewOf(FileSession&) override { return view; }
    bool showsLiveSource(VideoViewBase& v) override { return v.showsExternalContent(); }
    QString placementName(int placement) override { return QStringLiteral("placement %1").arg(placement); }
    QIcon placementIcon(int, const QPalette&) override
    {
        // The same size as the icon size the placement menu test expects of its list.
        QPixmap pixmap(104, 64);
        pixmap.fill(Qt::gray);
        return QIcon(pixmap);
    }
    VideoViewBase* view = nullptr;
};

} // namespace

class VideoCommandsTest : public MainWindowTest {
protected:
    // The host is installed before start() makes the window, so the window finds the double from
    // its first question on.
    VideoCommandsTest() { MainWindowVideoHost::install(&host); }
    // This body runs before the members go and before the base destructor closes the window.
    // Taking the host out here means the closing window finds no host instead of a pointer to a
    // destroyed one.
    ~VideoCommandsTest() override { MainWindowVideoHost::install(nullptr); }

    // A shown window with an active document whose window has the view double.
    void startWithVideo()
    {
        start();
        // The document is a plain sound file; its video view comes from the host double alone.
        ASSERT_TRUE(window->openFile(QString::fromStdString(tone("clip.wav").string()), 0, 0));
        ASSERT_NE(window->activeView(), nullptr);
        // The cast gives null when the active session is of another kind; document() needs the
        // handle, so the check below has to come before its first use.
        handle = dynamic_cast<SessionHandle*>(engine.getActiveSession());
        ASSERT_NE(handle, nullptr);
        // Set only after the file is open, so that starting and opening run without a video view.
        host.view = &view;
        // With updates suspended, the level a command asks for can still be read from
        // pendingUpdateLevel() afterwards.
        engine.setUpdatesSuspended(true);
    }
    void trigger(int id) { window->getAction(id)->trigger(); }
    QAction* updated(int id)
    {
        // The tests change the view and the options directly, so the check marks and enabled
        // states are brought up to date before the action is looked at.
        window->updateActions();
        return window->getAction(id);
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    Options::VideoOptions& videoOptions() { return engine.getOptions().videoOptions(); }
    FileSessionImplementation& document() { return handle->document(); }

    HostDouble host;
    ViewDouble view;
    SessionHandle* handle = nullptr;
};

TEST_F(VideoCommandsTest, TurningAFilesPictureStoresTheAngleWithTheDocument)
{
    startWithVideo();
    // Read rather than assumed, so the later comparison holds whatever the default angle is.
    const double optionsAngle = videoOptions().rotationAngle;
    view.angle = 180.0;
    trigger(ID_VIDEOVIEWCONTEXT_ROTATERIGHT);
    EXPECT_DOUBLE_EQ(view.angle, 270.0);
    EXPECT_DOUBLE_EQ(document().videoRotationValue(), 270.0);
    // Two left turns take 270 through 180 to 90, and the document follows the view's angle.
    trigger(ID_VIDEOVIEWCONTEXT_ROTATELEFT);
    trigger(ID_VIDEOVIEWCONTEXT_ROTATELEFT);
    EXPECT_DOUBLE_EQ(document().videoRotationValue(), 90.0);
    EXPECT_DOUBLE_EQ(videoOptions().rotationAngle, optionsAngle) << "the camera's orientation stays";
    EXPECT_TRUE(handle->isModified()) << "the document holds a new orientation";
}

TEST_F(VideoCommandsTest, TurningTheCameraPictureStoresInTheVideoOptionsUnlessTheDocumentSetsOne)
{
    startWithVideo();
    view.live = true;
    // The view starts at 0, so turning left gives -90, which the view wraps to 270; the options
    // receive the wrapped angle.
    trigger(ID_VIDEOVIEWCONTEXT_ROTATELEFT);
    EXPECT_DOUBLE_EQ(videoOptions().rotationAngle, 270.0);
    // An unset rotation lies beyond a full turn, so it can't be confused with a stored angle such
    // as 0 or -90.
    EXPECT_GT(std::fabs(document().videoRotationValue()), 360.0) << "the document's rotation stays unset";
    trigger(ID_VIDEOVIEWCONTEXT_MIRROR);
    EXPECT_TRUE(view.mirrored);
    EXPECT_TRUE(videoOptions().mirrorCameraRecordings == view.mirrored);
    // A negative value means that the document sets no mirroring; 0 is off and 1 is on.
    EXPECT_LT(document().videoMirrorValue(), 0);

    // Once the document has an orientation of its own, it keeps it even for the camera.
    document().setVideoOrientation(true, 90.0, true, false);
    // The first turn left the view at 270, so this one reaches 360, which wraps to 0. The document
    // takes that 0 while the options keep their 270, which shows where the angle went.
    trigger(ID_VIDEOVIEWCONTEXT_ROTATERIGHT);
    EXPECT_DOUBLE_EQ(videoOptions().rotationAngle, 270.0);
    EXPECT_DOUBLE_EQ(document().videoRotationValue(), view.angle);
}

TEST_F(VideoCommandsTest, ResetOrientationStoresAngleZeroAndNoMirroring)
{
    startWithVideo();
    view.angle = 90.0;
    view.mirrored = true;
    // The view and the document both start turned and mirrored, so the zeros below can only come
    // from the command.
    document().setVideoOrientation(true, 90.0, true, true);
    trigger(ID_VIDEOVIEWCONTEXT_RESETORIENTATION);
    EXPECT_DOUBLE_EQ(view.angle, 0.0);
    EXPECT_FALSE(view.mirrored);
    // Zero is a stored orientation here and not the unset state, so the document goes on having
    // one of its own.
    EXPECT_DOUBLE_EQ(document().videoRotationValue(), 0.0);
    EXPECT_EQ(document().videoMirrorValue(), 0);
}

TEST_F(VideoCommandsTest, MirrorIsCheckedWhileMirroredAndDisabledWithoutAView)
{
    startWithVideo();
    QAction* mirror = updated(ID_VIDEOVIEWCONTEXT_MIRROR);
    EXPECT_TRUE(mirror->isCheckable());
    EXPECT_FALSE(mirror->isChecked());
    EXPECT_TRUE(mirror->isEnabled());
    trigger(ID_VIDEOVIEWCONTEXT_MIRROR);
    EXPECT_EQ(document().videoMirrorValue(), 1);
    EXPECT_TRUE(updated(ID_VIDEOVIEWCONTEXT_MIRROR)->isChecked());

    // Only the host's pointer is cleared; the double itself lives on, so its angle can still show
    // that no turn reached it.
    host.view = nullptr;
    EXPECT_FALSE(updated(ID_VIDEOVIEWCONTEXT_MIRROR)->isEnabled());
    trigger(ID_VIDEOVIEWCONTEXT_ROTATERIGHT);
    EXPECT_DOUBLE_EQ(view.angle, 0.0) << "without a video view nothing turns";
}

TEST_F(VideoCommandsTest, ZoomFitAndStepsGoToTheView)
{
    startWithVideo();
    trigger(ID_VIDEOVIEWCONTEXT_RESETZOOM);
    trigger(ID_VIDEOVIEWCONTEXT_FITFRAMETOVIDEO);
    // Two steps forward and one back give different counts, so commands wired the wrong way round
    // would fail.
    trigger(ID_VIDEOVIEWCONTEXT_STEPFORWARD);
    trigger(ID_VIDEOVIEWCONTEXT_STEPFORWARD);
    trigger(ID_VIDEOVIEWCONTEXT_STEPBACKWARD);
    EXPECT_EQ(view.zoomResets, 1);
    EXPECT_EQ(view.fits, 1);
    EXPECT_EQ(view.stepsForward, 2);
    EXPECT_EQ(view.stepsBackward, 1);
}

TEST_F(VideoCommandsTest, RotationEditorShowsAnglesAbove180AsNegativeAndStoresWhatIsTyped)
{
    startWithVideo();
    QMenu* menu = window->getMenu(27);
    ASSERT_NE(menu, nullptr);
    view.angle = 270.0;
    window->addVideoRotationEditor(menu);
    auto* editor = menu->findChild<NumericEditWidget*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toolTip(), QStringLiteral("Video rotation angle"));
    // Just before Reset Orientation.
    const QList<QAction*> actions = menu->actions();
    // indexOf gives -1 when the action is missing. Asking for more than 0 covers that and also
    // makes sure there is an entry at reset - 1 to read.
    const qsizetype reset = actions.indexOf(window->getAction(ID_VIDEOVIEWCONTEXT_RESETORIENTATION));
    ASSERT_GT(reset, 0);
    auto* row = qobject_cast<QWidgetAction*>(actions[reset - 1]);
    ASSERT_NE(row, nullptr);
    // The editor may sit at any depth inside the row's widget, so ancestry is checked and not the
    // direct parent.
    EXPECT_TRUE(row->defaultWidget()->isAncestorOf(editor));

    // Sending the signal takes the place of typing. The view wraps -90 to 270, while the document
    // keeps the number as it was entered.
    emit editor->valueChanged(-90.0);
    EXPECT_DOUBLE_EQ(view.angle, 270.0);
    EXPECT_DOUBLE_EQ(document().videoRotationValue(), -90.0) << "stored as typed";

    // Made once; each preparation shows the view's angle again.
    view.angle = 45.0;
    window->addVideoRotationEditor(menu);
    // A second preparation of the same menu must reuse the editor, or the menu would gain a row
    // each time it is opened.
    EXPECT_EQ(menu->findChildren<NumericEditWidget*>().size(), 1);
}

TEST_F(VideoCommandsTest, PlacementMenuListsTheSixPlacementsAndStoresTheOneClicked)
{
    startWithVideo();
    QMenu* menu = window->getMenu(27);
    ASSERT_NE(menu, nullptr);
    // Set before the menu is prepared, because the preparation selects the row of the current
    // placement.
    options().windowLayout.videoPlacement = 3;
    window->addVideoPlacementMenu(menu);
    auto* list = menu->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // The loop and the item reads below need all six rows, so a wrong count ends the test here.
    ASSERT_EQ(list->count(), 6);
    // Each item carries its placement number as data, and the number equals the row: row 4 holds 4
    // and shows the host's name for placement 4.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), row);
    EXPECT_EQ(list->item(4)->text(), QStringLiteral("placement 4"));
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(list->iconSize(), QSize(104, 64));
    // The sub-menu stands before Rotate Left.
    const QList<QAction*> actions = menu->actions();
    const qsizetype left = actions.indexOf(window->getAction(ID_VIDEOVIEWCONTEXT_ROTATELEFT));
    // Two entries must stand before Rotate Left: the separator at left - 1 and the sub-menu at
    // left - 2.
    ASSERT_GE(left, 2);
    EXPECT_TRUE(actions[left - 1]->isSeparator());
    EXPECT_NE(actions[left - 2]->menu(), nullptr);

    emit list->itemClicked(list->item(2));
    EXPECT_EQ(options().windowLayout.videoPlacement, 2);
    EXPECT_EQ(engine.implementation()->pendingUpdateLevel(), 3);
    // The second preparation moves the selection in the existing list to row 2, so the pointer
    // taken earlier stays in use.
    window->addVideoPlacementMenu(menu);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(menu->findChildren<QListWidget*>().size(), 1);
}

TEST_F(VideoCommandsTest, FitFrameToVideoShowsOnlyForTheFloatingOverlay)
{
    startWithVideo();
    // Of the placements 0 to 5 only 0 shows the command. The action is refreshed after each change
    // because the option is written directly.
    for (int placement = 0; placement <= 5; ++placement) {
        options().windowLayout.videoPlacement = placement;
        window->updateFitFrameAction();
        EXPECT_EQ(window->getAction(ID_VIDEOVIEWCONTEXT_FITFRAMETOVIDEO)->isVisible(), placement == 0);
    }
}

TEST_F(VideoCommandsTest, FilmstripCommandsToggleShowAndHideTheirStrips)
{
    startWithVideo();
    // A reference into the engine's own options, so it shows what each command has changed without
    // being read again.
    Layout& layout = options().windowLayout;
    layout.showWaveViewFilmstrip = false;
    layout.showTimeRulerFilmstrip = false;
    // The joint command turns both strips on only when neither is shown; with one or both shown it
    // turns both off.
    trigger(ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS);
    EXPECT_TRUE(layout.showWaveViewFilmstrip && layout.showTimeRulerFilmstrip) << "neither shown: both come";
    EXPECT_EQ(engine.implementation()->pendingUpdateLevel(), 3);
    EXPECT_TRUE(updated(ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS)->isChecked());
    trigger(ID_VIEW_HIDE_TIMELINE_FILMSTRIP);
    EXPECT_TRUE(layout.showWaveViewFilmstrip);
    EXPECT_FALSE(layout.showTimeRulerFilmstrip);
    EXPECT_TRUE(updated(ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS)->isChecked()) << "either shown";
    trigger(ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS);
    EXPECT_FALSE(layout.showWaveViewFilmstrip || layout.showTimeRulerFilmstrip) << "one shown: both go";

    trigger(ID_VIEW_TIMELINE_FILMSTRIP);
    EXPECT_TRUE(layout.showTimeRulerFilmstrip);
    EXPECT_FALSE(layout.showWaveViewFilmstrip) << "the other stays";
    EXPECT_TRUE(updated(ID_VIEW_TIMELINE_FILMSTRIP)->isChecked());
    EXPECT_FALSE(updated(ID_VIEW_WAVEFORM_FILMSTRIP)->isChecked());
    // The wave strip is off at this point, so the toggle shows it and the hide command then clears
    // it. The time ruler strip, shown just before, must come through both unchanged.
    trigger(ID_VIEW_WAVEFORM_FILMSTRIP);
    trigger(ID_VIEW_HIDE_WAVEFORM_FILMSTRIP);
    EXPECT_FALSE(layout.showWaveViewFilmstrip);
    EXPECT_TRUE(layout.showTimeRulerFilmstrip);
}

TEST_F(VideoCommandsTest, HideVideoViewClearsItsBitAndMaximizeNeedsIt)
{
    startWithVideo();
    Layout& layout = options().windowLayout;
    layout.setVideoViewVisible(true);
    // Placement 2 is not the maximized one, so the command is available but unchecked; placement 5
    // below checks it.
    layout.videoPlacement = 2;
    QAction* maximize = updated(ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED);
    EXPECT_TRUE(maximize->isEnabled());
    EXPECT_TRUE(maximize->isCheckable());
    EXPECT_FALSE(maximize->isChecked());
    layout.videoPlacement = 5;
    EXPECT_TRUE(updated(ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED)->isChecked());

    trigger(ID_VIEW_HIDE_VIDEOVIEW);
    // Only the video view's bit is looked at, since windowVisibility is a set of bits and the
    // others are not this command's concern.
    EXPECT_EQ(layout.windowVisibility & Layout::VideoViewBit, 0u);
    EXPECT_EQ(engine.implementation()->pendingUpdateLevel(), 3);
    EXPECT_FALSE(updated(ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED)->isEnabled());
}
