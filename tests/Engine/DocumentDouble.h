/*
 * Declares a document for engine tests that serves both as the session the engine drives and as
 * the document its commands edit. Both interfaces work on the same store, cursor and view range,
 * so a change through one is visible through the other. The real parts are the store and the undo
 * history; the remaining calls count, return a public field or do nothing. Tests set those fields
 * to steer answers and read the counters afterwards. The factory makes these documents for the
 * engine and remembers them for the test.
 */
#pragma once

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Engine/Commands/CommandDocument.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/States/SoundRenderer.h"
#include "Settings/Guides/RulerData.h"
#include "TestSupport/TempDir.h"

#include <memory>
#include <vector>

class AppEngine;

// A document as the session layer would make it: a real audio store made by the engine's store
// factory over the engine's option set and recording format, and a real undo history. A take is
// committed as the record command and a deletion runs as a delete command of the first track.
class DocumentDouble : public FileSession, public CommandDocument {
public:
    // The store is given addresses of the engine's options and format source, so the engine has to
    // outlive the document.
    DocumentDouble(int windowId, int64_t documentId, AppEngine& engine, const std::string& tempFolder);
    ~DocumentDouble() override;

    // FileSession.
    int windowId() const override { return m_windowId; }
    int64_t documentId() const override { return m_documentId; }
    FileManager& fileManager() override { return *store; }
    const FileManager& constFileManager() const override { return *store; }
    bool isReadOnly() const override { return readOnly; }
    bool hasVideo() const override { return video; }
    bool hasUnsavedContent() const override { return unsaved; }
    void markUnsavedContent() override { unsaved = true; }
    // Has no effect and leaves no trace, so a test cannot tell whether it was called.
    void createNewFile() override { }
    void setSessionName(const QString&) override { }
    // Only counted, like the commit, refresh and slider calls below: a test can check that the
    // engine asked, not what an analyzer would do.
    void initializeAnalyzer() override { ++analyzerInits; }
    void commitScaleChange() override { ++scaleChanges; }
    void commitFrequencyRange(const LinLogConverter&) override { ++frequencyCommits; }
    bool updateAnalysis() override;
    void refreshMarkerViews() override { ++markerRefreshes; }
    int32_t playbackCursor() const override { return cursor; }
    void setPlaybackCursor(int32_t frame, bool follow) override;
    FrameRange selection() const override { return selected; }
    void setSelection(const FrameRange& range) override { selected = range; }
    FrameRange viewRange() const override { return view; }
    void setViewRange(const FrameRange& range) override { view = range; }
    bool prepareRecording() override;
    void appendRecordedData(const char* bytes, int byteCount, int32_t frames, int32_t firstFrame) override;
    // Works on the real history, so undone commands are really lost after it.
    void dropRedoTail() override { history.dropRedoTail(); }
    bool registerRecordedTake(int32_t startFrame, int32_t gap) override;
    void deleteSelectedRange() override;
    void prepareClosingRecord() override { ++closingPrepared; }
    // Counts the question even when the answer is no, so tests can see who was asked and where
    // asking stopped.
    bool mayClose() override
    {
        ++closeAsks;
        return !refuseClose;
    }
    // Sets the count to zero instead of taking one off, so zero means no preparation since the
    // last reset, however many came before.
    void resetClosingRecord() override { closingPrepared = 0; }
    LiveVideoView* videoView() override { return liveView; }
    double videoRotation() const override { return rotation; }
    int videoMirroring() const override { return mirroring; }
    float activeSliderFrequency() const override { return sliderFrequency; }
    void selectAllSliders() override { ++sliderSelections; }
    RulerData* frequencyRulers() override { return &rulers; }

    // CommandDocument.
    FileManager& firstStore() override { return *store; }
    // No further tracks and no video list: commands that walk the tracks change the first store
    // alone.
    std::vector<DataManager*> otherTrackEditLists() override { return {}; }
    DataManager* videoEditList() override { return nullptr; }
    // Both base classes have this function, so the call names the one to use; without the
    // qualifier it would call itself forever.
    double frameDuration() const override { return FileSession::frameDuration(); }
    const FrameNumberFormatter& frameNumberFormatter() const override { return formatter; }
    SliderDataAccess* sliderData() override { return nullptr; }
    void addStreamOffsetChange(DataManager&, int32_t) override { }
    void onFramesInserted(const FrameRange&) override { }
    void onFramesDeleted(const FrameRange&) override { }
    void requestSelection(const FrameRange*, int) override { }
    // No renderer is made, so commands run against this document have to cope with null.
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener*) override { return nullptr; }
    WaveViewLoadListener* progressReporter() override { return nullptr; }
    FrameRange activeViewFrameRange() const override { return view; }
    void setActiveViewFrameRange(const FrameRange& range) override { view = range; }
    // Forwards to the session's version, so cursor moves made by commands also end up in
    // cursorHistory.
    void setPlaybackCursor(int32_t frame) override { setPlaybackCursor(frame, false); }

    // Fixtures: real silence in the recording file, or an edit list of the length over no file.
    void appendSilence(int32_t frames);
    void setEditListLength(int32_t frames);
    // The document's frames in the device layout of the given depth (16-bit or float).
    std::vector<char> storedBytes(uint32_t depth);

    // The fields from here on are public, so that tests can set and read them directly.
    int m_windowId;
    int64_t m_documentId;
    // Must stay above the store, which receives its address during construction.
    CommandProcessor history { 50 };
    std::unique_ptr<FileManager> store;
    FrameNumberFormatter formatter { true, true, 0.0 };
    bool readOnly = false;
    bool video = false;
    bool unsaved = false;
    // Makes prepareRecording fail before it touches the store.
    bool failPrepare = false;
    int32_t cursor = 0;
    // Every position in the order it was set, repeats included, whereas cursor holds only the
    // latest.
    std::vector<int32_t> cursorHistory;
    FrameRange selected;
    FrameRange view { 0, 48000 };
    int analyzerInits = 0;
    int scaleChanges = 0;
    int frequencyCommits = 0;
    // Number of updateAnalysis calls that will still report work; zero or less means idle.
    int analysisWork = 0;
    int analysisPasses = 0;
    int markerRefreshes = 0;
    // Counts the requests, including those whose selection held nothing to delete.
    int deletions = 0;
    // Sum of the frame counts passed in. The bytes themselves are ignored.
    int64_t appendedFrames = 0;
    // The document frame of each block of frames the live analysis was given.
    std::vector<int32_t> appendedAt;
    // Start frame of each registered take, empty ones included. Its size after the push serves as
    // the take number in the record command.
    std::vector<int32_t> takes;
    // Set to true to make mayClose answer no.
    bool refuseClose = false;
    LiveVideoView* liveView = nullptr;
    double rotation = 1000.0;
    int mirroring = -1;
    int closeAsks = 0;
    int closingPrepared = 0;
    float sliderFrequency = 0.0f;
    int sliderSelections = 0;
    RulerData rulers;
};

class DocumentFactoryDouble : public FileSessionFactory {
public:
    // Keeps a reference, so the engine must outlive the factory.
    explicit DocumentFactoryDouble(AppEngine& engine)
        : m_engine(engine)
    {
    }
    std::unique_ptr<FileSession> createSession(FileSession* other) override;
    // Not owned: the sessions belong to whoever called createSession, and an entry dangles once
    // its session is destroyed.
    std::vector<DocumentDouble*> made;
    // Window numbers and document ids start far apart, so a test notices when one is passed for
    // the other.
    int nextWindow = 1;
    int64_t nextDocument = 100;

private:
    AppEngine& m_engine;
    // One folder for all documents of this factory.
    TestSupport::TempDir m_temp;
};
