/*
 * Implements the test document on top of a real audio store and a real command history, so that
 * takes and deletions change an actual edit list and can be undone. Recording prepares a file in
 * the store, and registering the take then turns the newest frames of that file into a command.
 * Other calls only count or note their arguments for the tests to read. The factory at the end
 * gives each new window its number and document id.
 */
#include "DocumentDouble.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Commands/DataDeleteCommand.h"

#include <QMutexLocker>

#include <cmath>
#include <cstring>

namespace {

// The first track's delete under the store's mutex, as the document-level delete runs it.
class LockedDelete : public Command {
public:
    LockedDelete(FileManager& store, const FrameRange& range)
        : m_store(store)
        , m_delete(store.getDataManager(), range.start, range.end)
    {
    }
    // The lock covers the whole edit and is released on return, so other holders of the mutex
    // never see a half-changed edit list.
    void doCommand() override
    {
        QMutexLocker lock(&m_store.mutex());
        m_delete.doCommand();
    }
    void undo() override
    {
        QMutexLocker lock(&m_store.mutex());
        m_delete.undo();
    }
    std::string description() const override { return m_delete.description(); }

private:
    FileManager& m_store;
    FileManagerCommands::DataDeleteCommand m_delete;
};

} // namespace

// The store is given the address of the history, so the history must be declared before it in the
// class.
DocumentDouble::DocumentDouble(
    int windowId, int64_t documentId, AppEngine& engine, const std::string& tempFolder)
    : m_windowId(windowId)
    , m_documentId(documentId)
    , store(createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), &history))
{
    store->setTempFolder(tempFolder);
}

// Members are destroyed in reverse order, which would take the store before the history. Clearing
// the history by hand turns that around.
DocumentDouble::~DocumentDouble()
{
    // The commands refer to the store's edit list: they go first.
    history.clear();
}

// Reports work for as many calls as analysisWork says: with 2 it returns true, true, then false.
// The false call is counted as a pass too.
bool DocumentDouble::updateAnalysis()
{
    ++analysisPasses;
    if (analysisWork <= 0)
        return false;
    --analysisWork;
    return true;
}

void DocumentDouble::setPlaybackCursor(int32_t frame, bool)
{
    cursor = frame;
    cursorHistory.push_back(frame);
}

bool DocumentDouble::prepareRecording()
{
    // With failPrepare set, no recording file is created at all.
    return !failPrepare && store->createRecordingFile();
}

void DocumentDouble::appendRecordedData(const char*, int, int32_t frames, int32_t firstFrame)
{
    appendedFrames += frames;
    appendedAt.push_back(firstFrame);
    unsaved = true;
}

// The take is the tail of the recording file. If the document ends at 1500 and the take began at
// 1000, its length is 500; in a file of 700 frames that is 200 to 700. The start is noted before
// the length check, so an empty take also uses up a take number, but it adds no command and still
// counts as success.
bool DocumentDouble::registerRecordedTake(int32_t startFrame, int32_t gap)
{
    const int32_t length = store->getEndFrame() - startFrame;
    takes.push_back(startFrame);
    if (length < 1)
        return true;
    const int32_t file = store->getRecordingFileNumber();
    const int32_t fileEnd = store->fileSize(file);
    history.execute(new FileManagerCommands::AudioFileRecordCommand(
        *this, file, fileEnd - length, fileEnd, startFrame, static_cast<int>(takes.size()), true, gap, -1));
    return true;
}

void DocumentDouble::deleteSelectedRange()
{
    ++deletions;
    // Clipped to the document: a selection from 900 to 1200 in 1000 frames deletes from 900 to the
    // end. The selection is dropped even when nothing is left to delete.
    const FrameRange range = selected.intersection(FrameRange(0, store->getEndFrame()));
    selected = FrameRange();
    if (!range.isEmpty())
        history.execute(new LockedDelete(*store, range));
}

// Returns without a sign when no file can be created, so tests should check the end frame
// afterwards.
void DocumentDouble::appendSilence(int32_t frames)
{
    if (!store->createRecordingFile())
        return;
    store->appendSilence(frames);
    store->syncFiles(true, false);
}

// Changes the edit list directly and not through the history, so undo does not bring the old
// length back.
void DocumentDouble::setEditListLength(int32_t frames)
{
    QMutexLocker lock(&store->mutex());
    store->getDataManager().resetToFile(store->getLoadedFileNumber(), frames);
}

std::vector<char> DocumentDouble::storedBytes(uint32_t depth)
{
    const int32_t frames = store->getEndFrame();
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(store->getChannelCount()));
    store->readFrames(samples.data(), 0, frames, false, false);
    std::vector<char> bytes;
    for (float v : samples) {
        if (depth == Float32) {
            const char* p = reinterpret_cast<const char*>(&v);
            bytes.insert(bytes.end(), p, p + sizeof v);
        } else {
            // Scales to 16 bits with rounding, so 0.5 becomes 16384. Every depth other than
            // Float32 takes this branch.
            const auto s = static_cast<int16_t>(std::lround(v * 32768.0f));
            const char* p = reinterpret_cast<const char*>(&s);
            bytes.insert(bytes.end(), p, p + sizeof s);
        }
    }
    return bytes;
}

// A null argument opens a new document; otherwise the new window shares the document id. From a
// fresh factory: null gives window 1 on document 100, that session gives window 2 on 100, and null
// again gives window 3 on 101. Windows of one document still have separate stores here.
std::unique_ptr<FileSession> DocumentFactoryDouble::createSession(FileSession* other)
{
    const int64_t document = other ? other->documentId() : nextDocument++;
    auto session = std::make_unique<DocumentDouble>(nextWindow++, document, m_engine, m_temp.path().string());
    made.push_back(session.get());
    return session;
}
