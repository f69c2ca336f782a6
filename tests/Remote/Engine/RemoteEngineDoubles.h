#pragma once

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderBase.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/States/NullFilePlayer.h"
#include "Remote/Engine/RemoteSessionAccess.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QMutexLocker>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace RemoteTest {

// Reports a successful start but never delivers data, and drops the client it is given, so no
// recording callbacks arrive from it.
class SilentRecorder : public RecorderBase {
public:
    bool start() override { return true; }
    void stop(bool) override { }
    void setClient(RecorderClient*) override { }
};

class SilentAudioFactory : public EngineAudioFactory {
public:
    std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        return std::make_unique<SilentRecorder>();
    }
    std::unique_ptr<PlayerBase> createPlayer(DeviceOptionsManager& options, QBasicMutex* mutex, int) override
    {
        // The player gets the caller's options and mutex as pointers, so both must live as long as
        // it does.
        return std::make_unique<NullFilePlayer>(&options, mutex);
    }
};

// Cursor, selection and edit list are real state that tests can set and read; most other changes
// do nothing. The document id equals the window id, so a test cannot tell from the value which of
// the two was used.
class EmptySession : public FileSession {
public:
    EmptySession(int windowId, AppEngine& engine)
        : m_windowId(windowId)
        , store(createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), nullptr))
    {
    }
    int windowId() const override { return m_windowId; }
    int64_t documentId() const override { return m_windowId; }
    FileManager& fileManager() override { return *store; }
    const FileManager& constFileManager() const override { return *store; }
    bool isReadOnly() const override { return false; }
    bool hasUnsavedContent() const override { return false; }
    void markUnsavedContent() override { }
    void createNewFile() override { }
    void setSessionName(const QString&) override { }
    int32_t playbackCursor() const override { return cursor; }
    void setPlaybackCursor(int32_t frame, bool) override { cursor = frame; }
    FrameRange selection() const override { return selected; }
    void setSelection(const FrameRange& range) override { selected = range; }
    FrameRange viewRange() const override { return {}; }
    void setViewRange(const FrameRange&) override { }
    bool prepareRecording() override { return false; }
    // An edit list of that many frames over no file.
    void setLength(int32_t frames)
    {
        // The edit list is replaced under the store's own mutex, held until the function ends, so
        // other code that takes this mutex does not see it half changed.
        QMutexLocker lock(&store->mutex());
        store->getDataManager().resetToFile(store->getLoadedFileNumber(), frames);
    }
    void appendRecordedData(const char*, int, int32_t, int32_t) override { }
    void dropRedoTail() override { }
    bool registerRecordedTake(int32_t, int32_t) override { return false; }
    void deleteSelectedRange() override { }

private:
    int m_windowId;

public:
    std::unique_ptr<FileManager> store;
    FrameRange selected;
    int32_t cursor = 0;
};

class EmptySessionFactory : public FileSessionFactory {
public:
    explicit EmptySessionFactory(AppEngine& engine)
        : m_engine(engine)
    {
    }
    // The session passed in is ignored, so a new session takes nothing over from another one.
    std::unique_ptr<FileSession> createSession(FileSession*) override
    {
        return std::make_unique<EmptySession>(m_next++, m_engine);
    }

private:
    AppEngine& m_engine;
    // Counts up and is never set back: the first session gets 41, the next 42, and the id of a
    // closed session is not used again by this factory.
    int m_next = 41;
};

// The document layer as the session methods see it: facts per session, and a window that closes,
// refuses or is absent.
class AccessDouble : public RemoteSessionAccess {
public:
    explicit AccessDouble(AppEngine& engine)
        : m_engine(engine)
    {
    }
    Facts facts(const FileSession& session) const override
    {
        const auto found = stored.find(session.windowId());
        // A session without stored facts gets default ones. The two delay fields are then always
        // overwritten, so setting them in stored has no effect.
        Facts facts = found == stored.end() ? Facts() : found->second;
        const auto own = ownDelay.find(session.windowId());
        facts.hasOwnEggAudioDelay = own != ownDelay.end();
        // With ownDelay[41] = 120, session 41 reports 120 as its own delay; after
        // clearEggAudioDelay it reports the value from the engine's options again.
        facts.eggAudioDelayMs = facts.hasOwnEggAudioDelay
            ? own->second
            : m_engine.getOptions().eggDisplaySettings.eggAudioDelay;
        return facts;
    }
    void setEggAudioDelay(FileSession& session, double milliseconds) override
    {
        // Having an entry is what makes a delay the session's own, so a delay of 0 still counts as
        // one.
        ownDelay[session.windowId()] = milliseconds;
    }
    void clearEggAudioDelay(FileSession& session) override { ownDelay.erase(session.windowId()); }
    void applyView(FileSession& session, const View& view, int flags) override
    {
        // Keeps every call with its flags in order, while stored holds only the latest view, which
        // facts() then returns.
        applied.push_back({ view, flags });
        stored[session.windowId()].view = view;
    }
    CloseOutcome closeWindow(FileSession& session) override
    {
        // Read before the session is closed, so a test can see which value the option had during
        // the call even if it is put back afterwards.
        optionDuringClose = m_engine.getOptions().closeFilesWithoutConfirmation;
        // Only Closed really closes the session in the engine, and the reference must not be used
        // after that. Any other outcome leaves the session open and is just returned.
        if (window == CloseOutcome::Closed)
            m_engine.closeSession(&session);
        return window;
    }

    std::map<int, Facts> stored;
    std::map<int, double> ownDelay;
    // Tests choose the outcome here; unless they do, closeWindow behaves as if the session had no
    // window.
    CloseOutcome window = CloseOutcome::NoWindow;
    bool optionDuringClose = false;
    std::vector<std::pair<View, int>> applied;

private:
    AppEngine& m_engine;
};

} // namespace RemoteTest
