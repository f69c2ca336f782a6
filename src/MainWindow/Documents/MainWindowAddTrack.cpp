// The second audio track of a document: chosen by the user or given by remote control, added
// under a progress window and aligned to the first track.
#include "MainWindow/Window/MainWindow.h"

#include "AudioFiles/Types/AudioFileTypes.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

// The active document when it holds audio; a track is added to nothing else.
SessionHandle* documentWithAudio(DocumentView* view)
{
    // An end frame of 0 counts as no audio, so an empty document gives null just as a missing view
    // does.
    return view && view->session().endFrame() > 0 ? &view->session() : nullptr;
}

} // namespace

void MainWindow::onFileAddAudioTrack()
{
    SessionHandle* session = documentWithAudio(activeView());
    if (!session)
        return;
    if (AppEngine* e = engine())
        e->stopRecordingAndPlayback(true);
    const QString title = tr("Add Second Audio Track");
    QSettings settings;
    // The dialog starts in the folder of the last opened file: the Open command reads and writes
    // the same "lastpath" key.
    const QString path = m_prompts.askOpenFile(this, title, settings.value(QStringLiteral("lastpath")).toString(),
        tr("Audio Files (") + AudioFileTypes::openFileFilter() + QStringLiteral(")"));
    if (path.isEmpty())
        return;
    // An added track is track 0: that is the one a new file replaces.
    if (session->document().trackCount() >= 2
        && !m_prompts.askYesNo(this, title,
            tr("This session already has a second audio track:\n\n    %1\n\nAdding %2 will replace it, along with "
               "its alignment. Only Undo can bring it back.\n\nReplace the second track?")
                .arg(session->document().trackDisplayName(0), QFileInfo(path).fileName())))
        return;
    // Stored only once a replacement has been agreed to, so a refusal leaves the remembered folder
    // as it was.
    settings.setValue(QStringLiteral("lastpath"), QFileInfo(path).absolutePath());
    addSecondAudioTrack(path, true);
}

// Returns whether the track was added, not whether it was aligned: a failed or cancelled alignment
// still gives true, with the track left at the start of the timeline.
bool MainWindow::addSecondAudioTrack(const QString& path, bool align)
{
    // The audio check and the stop are made here too, so that this does not depend on the menu
    // command having run first.
    SessionHandle* session = documentWithAudio(activeView());
    if (!session)
        return false;
    AppEngine* e = engine();
    if (e)
        e->stopRecordingAndPlayback(true);
    const WaitCursor wait;
    MainWindowNewDocumentDialogs* dialogs = MainWindowNewDocumentDialogs::installed();
    // Stays null when no dialogs are installed, which is why each later use tests the pointer
    // first.
    std::unique_ptr<MainWindowNewDocumentDialogs::Progress> progress
        = dialogs ? dialogs->createFileProgress(this, path) : nullptr;
    const bool added = session->addTake(path.toStdString(), progress.get());
    if (added) {
        // Without align a default estimate stands in; the test of align below keeps it from being
        // reported as a failed alignment.
        const LagEstimate alignment = align ? session->alignAddedTake(progress.get()) : LagEstimate {};
        if (e)
            e->requestUpdate(3, false);
        if (align && !alignment.valid) {
            // Read before the reset, which destroys the progress object that holds the answer.
            const bool cancelled = alignment.cancelled || (progress && progress->isCancelled());
            progress.reset();
            showAddTrackMessage(cancelled
                    ? tr("Alignment was canceled. The track was added and starts at the beginning of the timeline; "
                         "align it again, or use Undo to remove it.")
                    : tr("The track could not be aligned automatically: the two recordings do not appear to "
                         "correlate. It was added at the start of the timeline. Use Undo to remove it."),
                false);
        }
    } else {
        const bool cancelled = progress && progress->isCancelled();
        progress.reset();
        // A cancelled reading needs no message, since the user asked for it; only a real failure
        // is reported.
        if (!cancelled)
            showAddTrackMessage(tr("Could not read the selected audio file:\n%1").arg(path), true);
    }
    // Both message paths have reset the pointer, so this is reached with a progress window only
    // after a track was added without an alignment problem.
    if (progress)
        progress->finish(added);
    return added;
}

// Under remote control the text goes to the log and no box opens: a warning is logged as an error,
// other text as a plain message.
void MainWindow::showAddTrackMessage(const QString& text, bool warning)
{
    if (m_services.remoteControlOn()) {
        if (warning)
            logErrorQString(text);
        else
            logMessageQString(text);
        return;
    }
    const QString title = tr("Add Second Audio Track");
    if (warning)
        m_prompts.showWarning(this, title, text);
    else
        m_prompts.showInformation(this, title, text);
}
