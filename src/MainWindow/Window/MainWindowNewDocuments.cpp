// The Edit commands that make new documents from open ones: combine two mono documents to stereo,
// split a document into its left and right channel, convert a document to another format. The
// source documents never change; each new document opens unsaved in a window of its own.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Codecs/FormatConverter.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"
#include "MainWindow/Window/NewDocumentNames.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Frames per block of the combine command.
constexpr int32_t kCombineBlockFrames = 44100;

// The window's title as the new names are built from it: without the modified mark.
QString namingTitle(const SessionHandle& session)
{
    QString title = session.displayName();
    // A window number tells several windows apart: the title "a.wav" in window 2 becomes
    // "a.wav:2", while number 0 adds nothing.
    if (const int number = session.viewData().windowNumber(); number != 0)
        title = QStringLiteral("%1:%2").arg(title).arg(number);
    return title;
}

// A store read as the converter's source.
class StoreSource : public WaveViewModelDataSource {
public:
    // The store is borrowed by reference, so it must outlive the reader. onEditConvertFormat keeps
    // the reader within the block that runs the conversion.
    explicit StoreSource(FileManager& store)
        : m_store(store)
    {
    }
    // The length is the store's end frame, counted in frames and not in samples of all channels.
    int32_t getLength() const override { return m_store.getEndFrame(); }
    int getNumChannels() const override { return m_store.getChannelCount(); }
    int getStoredChannelCount() const override { return m_store.getChannelCount(); }
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override
    {
        m_store.readFrames(destination, start, count, singleChannel, otherChannel);
    }
    int getSampleRate() const override { return static_cast<int>(m_store.getSampleRate()); }

private:
    FileManager& m_store;
};

// Open windows on mono documents with at least one frame, as the combine dialog lists them.
int combinableWindowCount(AppEngine& engine)
{
    // Counts windows, not distinct files; the combine action is enabled from two upwards.
    int count = 0;
    engine.forEachSession(
        [&count](FileSession& window) {
            const FileManager& store = window.constFileManager();
            if (store.getChannelCount() == 1 && store.getEndFrame() >= 1)
                ++count;
        },
        true);
    return count;
}

// The new document took its audio: its windows show the whole of it, this one the source's range.
void showNewAudio(SessionHandle& document, const FrameRange& visible)
{
    // The store is synchronised before the document reloads from it. The view range comes last,
    // and an empty range leaves the view as the reload made it.
    document.fileManager().syncFiles(true, false);
    document.document().reloadAfterExternalChange();
    if (!visible.isEmpty())
        document.setViewRange(visible);
}

} // namespace

// Joins two mono documents into a new stereo one: the dialog names the two windows, a new view is
// opened, and the audio is interleaved block by block into its store.
void MainWindow::onEditCombineStereo()
{
    AppEngine* e = engine();
    MainWindowNewDocumentDialogs* dialogs = MainWindowNewDocumentDialogs::installed();
    if (!e || !dialogs)
        return;
    int leftId = 0;
    int rightId = 0;
    if (!dialogs->chooseMonoPair(this, leftId, rightId))
        return;
    // The dialog returns window ids, not documents. An id without a record, or with one of another
    // type, gives null and ends the command before a window is made.
    auto* left = dynamic_cast<SessionHandle*>(e->lookupSessionRecord(leftId));
    auto* right = dynamic_cast<SessionHandle*>(e->lookupSessionRecord(rightId));
    if (!left || !right)
        return;
    logMessageQString(QStringLiteral("combining to stereo file: '%1' and '%2'")
                          .arg(namingTitle(*left), namingTitle(*right)));

    // The new recording is made stereo from the start.
    DeviceOptionsManager& device = e->getDeviceOptions();
    // newView runs with the device's channel setting switched to stereo for the moment. The user's
    // setting is put back before the null test, so it also returns when no view could be made.
    const int rememberedFormat = device.inputChannelFormat3;
    device.inputChannelFormat3 = Stereo;
    DocumentView* view = newView(true, QString(), nullptr);
    device.inputChannelFormat3 = rememberedFormat;
    if (!view)
        return;
    SessionHandle& target = view->session();

    const WaitCursor wait;
    // Recording and playback stop before the stores are read and written.
    e->stopRecordingAndPlayback(true);
    FileManager& leftStore = left->fileManager();
    FileManager& rightStore = right->fileManager();
    FileManager& store = target.fileManager();
    // The left document supplies the sample rate and bit depth of the result. Its channel roles
    // are copied before set changes the format, and are kept only when they describe two channels;
    // otherwise the default roles apply.
    WaveFormat format = leftStore.getWaveFormat();
    const ChannelRoles roles = format.roles;
    format.set(format.sampleRate, format.bitDepth, 2, Stereo);
    format.channelFormat = Stereo;
    format.roles = roles.count() == 2 ? roles : ChannelRoles();
    // The format goes into the store before prepareRecording and before the first frames are
    // appended.
    store.setWaveFormatIfEmpty(format);
    if (!target.prepareRecording())
        return;
    target.setSampleRate(static_cast<int>(store.getSampleRate()));

    std::vector<float> leftBuffer(kCombineBlockFrames, 0.0f);
    std::vector<float> rightBuffer(kCombineBlockFrames, 0.0f);
    // Holds a left and a right sample for each frame, hence twice the size of the block buffers.
    std::vector<float> interleaved(2 * static_cast<size_t>(kCombineBlockFrames), 0.0f);
    // The longer document sets the length, so nothing of either is cut off.
    const int32_t total = std::max(leftStore.getEndFrame(), rightStore.getEndFrame());
    for (int32_t position = 0; position < total;) {
        // The last block may be shorter. For 100000 frames the blocks are 44100, 44100 and 11800.
        const int32_t count = std::min(total - position, kCombineBlockFrames);
        // Reads past a document's end give silence, so the shorter one ends silent.
        leftStore.readFrames(leftBuffer.data(), position, count, true, false);
        rightStore.readFrames(rightBuffer.data(), position, count, true, false);
        for (int32_t frame = 0; frame < count; ++frame) {
            // Left samples take the even places and right samples the odd ones: frame 3 fills
            // places 6 and 7.
            interleaved[2 * static_cast<size_t>(frame)] = leftBuffer[static_cast<size_t>(frame)];
            interleaved[2 * static_cast<size_t>(frame) + 1] = rightBuffer[static_cast<size_t>(frame)];
        }
        const int32_t written = store.appendFloatFrames(interleaved.data(), count, false);
        // A short write ends the copying. The frames written so far stay in the new document and
        // are still shown below.
        if (written < count) {
            Logger::logf(
                Logger::Error, "Combining to stereo: only %i of %i frames were written", written, count);
            break;
        }
        position += count;
    }
    showNewAudio(target, left->viewRange());
    logMessageText("Finished OnEditCombineMonoToStereo");
}

void MainWindow::onUpdateEditCombineStereo(QAction* action)
{
    AppEngine* e = engine();
    action->setEnabled(e && combinableWindowCount(*e) >= 2);
}

void MainWindow::onEditSplitStereo()
{
    AppEngine* e = engine();
    DocumentView* active = activeView();
    // The same limit as in onUpdateEditSplitStereo, tested again because the command can be called
    // without the action's state.
    if (!e || !active || active->session().fileManager().getChannelCount() < 2)
        return;
    SessionHandle& source = active->session();
    const WaitCursor wait;
    e->stopRecordingAndPlayback(true);
    // Taken once, so that both new names start from the same title.
    const QString title = namingTitle(source);
    logMessageQString(QStringLiteral("OnEditSplitStereo on: ") + source.windowFilePath());
    // The selection, else the whole document, through a copy of the command's own: the user's
    // copy of the document comes back afterwards and the system clipboard is left alone. Without
    // a copy (an empty document) the new windows stay empty.
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> userCopy = source.document().takeCopyBuffer();
    const bool copied = source.copyFromFile(true, 0, 7);
    // Read before the new windows open; both of them get this range.
    const FrameRange visible = source.viewRange();

    for (const auto& [addition, channel] :
        { std::pair { "_L", StereoLeft }, std::pair { "_R", StereoRight } }) {
        DocumentView* view
            = newView(true, NewDocumentNames::withAddition(title, QLatin1String(addition)), nullptr);
        // If one window cannot be made, the loop goes on to the other side, and the user's copy is
        // still restored afterwards.
        if (!view)
            continue;
        SessionHandle& side = view->session();
        // The channel is named here and not in pasteAudio, so this call must succeed before the
        // audio is pasted.
        if (!copied || !side.pasteEmbeddedSettings(source, channel))
            continue;
        side.pasteAudio();
        side.syncPlaybackCursor();
        side.setViewRange(visible);
    }
    // Only after both sides have pasted: putting the user's copy back earlier would replace the
    // audio that the loop still needs.
    source.document().restoreCopyBuffer(std::move(userCopy));
    e->requestUpdate(2, false);
    logMessageText("Finished OnEditSplitStereo");
}

void MainWindow::onUpdateEditSplitStereo(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && view->session().constFileManager().getChannelCount() > 1);
}

// Converts the active document into a new window. The target's format is prepared first, then the
// audio is streamed from the source store into it. If that does not succeed, the new window is
// closed again.
void MainWindow::onEditConvertFormat()
{
    AppEngine* e = engine();
    MainWindowNewDocumentDialogs* dialogs = MainWindowNewDocumentDialogs::installed();
    DocumentView* active = activeView();
    if (!e || !dialogs || !active)
        return;
    SessionHandle& source = active->session();
    int rate = 0;
    int channels = 0;
    int bitDepth = 0;
    if (!dialogs->chooseFormat(this, source, rate, channels, bitDepth))
        return;
    // The code below knows only mono and stereo, so any other count ends the command before a
    // window is opened.
    if (channels != 1 && channels != 2)
        return;
    FileManager& sourceStore = source.fileManager();
    uint32_t currentRate = 0;
    int currentChannels = 0;
    uint32_t currentDepth = Bits16;
    // The present format is passed along with the new one to formatAddition, which builds the
    // addition to the name from both.
    sourceStore.getFileFormat(currentRate, currentChannels, currentDepth);
    const QString name = NewDocumentNames::withAddition(namingTitle(source),
        NewDocumentNames::formatAddition(
            rate, bitDepth, channels, int(currentRate), int(currentDepth), currentChannels));
    logMessageQString(QStringLiteral("OnEditConvertFormat on '%1' -> '%2': %3 Hz, %4 channels")
                          .arg(source.windowFilePath(), name)
                          .arg(rate)
                          .arg(channels));

    e->stopRecordingAndPlayback(true);
    const FrameRange visible = source.viewRange();
    DocumentView* view = newView(true, name, nullptr);
    if (!view)
        return;
    SessionHandle& target = view->session();
    FileManager& store = target.fileManager();
    // The new window, unsaved and unasked, goes again when no audio could reach it.
    const auto dropNewWindow = [this, view] {
        // Marked clean first, so that queryClose finds no changes to ask about. The view is closed
        // only if queryClose agrees.
        view->session().setClean();
        if (view->queryClose())
            closeView(view);
    };
    const auto warn = [this] {
        m_prompts.showWarning(
            this, QStringLiteral("Tonaspect Video"), tr("The audio could not be converted."));
    };
    // The target takes its rate, depth and channels while it is still empty, ahead of
    // prepareRecording and the conversion.
    store.setFormatIfEmpty(static_cast<uint32_t>(rate), static_cast<uint32_t>(bitDepth), channels);
    store.setChannelFormat(channels == 1 ? Mono : Stereo);
    if (!target.prepareRecording()) {
        // The window goes before the warning appears, in the same order as after a failed
        // conversion.
        dropNewWindow();
        warn();
        return;
    }
    target.setSampleRate(rate);

    // May be null when the host shows no progress, so it is tested before each use below.
    std::unique_ptr<MainWindowNewDocumentDialogs::Progress> progress
        = dialogs->createFileProgress(this, tr("Converting file format"));
    bool converted = false;
    {
        // The inner block ends the wait cursor before the progress window is finished and before a
        // warning can open.
        const WaitCursor wait;
        const StoreSource reader(sourceStore);
        converted = FormatConverter::convertFormat(
            reader, store, rate, channels, static_cast<uint32_t>(bitDepth), progress.get());
        if (converted) {
            // The converted audio is committed first; only then are the views reloaded and given
            // the source's visible range.
            target.document().commitChangesAndUpdateViews();
            commitScaleChange();
            showNewAudio(target, visible);
        }
    }
    // Asked before finish, because finish closes the progress window.
    const bool cancelled = progress && progress->isCancelled();
    if (progress)
        progress->finish(converted);
    // Success is tested before cancellation, so a conversion that completed is kept even if cancel
    // was pressed late.
    if (converted) {
        e->requestUpdate(2, false);
        logMessageText("Finished OnEditConvertFormat");
        return;
    }
    dropNewWindow();
    // The user's own cancel is logged without a warning; only a real failure goes on to warn.
    if (cancelled) {
        logMessageText("OnEditConvertFormat cancelled");
        return;
    }
    warn();
    logMessageText("OnEditConvertFormat failed");
}

void MainWindow::onUpdateEditConvertFormat(QAction* action)
{
    DocumentView* view = activeView();
    // At least one frame is needed, since an empty document has no audio to convert.
    action->setEnabled(view && view->session().constFileManager().getEndFrame() >= 1);
}
