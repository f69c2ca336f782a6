#pragma once

#include "Audio/PlaybackDataSource.h"
#include "Engine/FileSession.h"
#include "Engine/FileSessionFactory.h"

#include <vector>

// An in-memory document: recorded bytes are kept as they came, converted to float for playback.
class DocumentDouble : public FileSession, public PlaybackDataSource {
public:
    DocumentDouble(int windowId, int64_t documentId) : m_windowId(windowId), m_documentId(documentId) { }

    int windowId() const override { return m_windowId; }
    int64_t documentId() const override { return m_documentId; }
    int32_t endFrame() const override { return endFrameValue; }
    int sampleRate() const override { return rate; }
    bool isReadOnly() const override { return readOnly; }
    bool recordingFormat(WaveFormat& format) const override;
    bool hasVideo() const override { return video; }
    bool hasUnsavedContent() const override { return unsaved; }
    void markUnsavedContent() override { unsaved = true; }
    void activate() override { ++activations; }
    void createNewFile() override { ++newFiles; }
    void setSessionName(const QString& text) override { name = text; }
    bool updateAnalysis() override;
    int32_t playbackCursor() const override { return cursor; }
    void setPlaybackCursor(int32_t frame, bool) override;
    FrameRange selection() const override { return selected; }
    void setSelection(const FrameRange& range) override { selected = range; }
    FrameRange viewRange() const override { return view; }
    void setViewRange(const FrameRange& range) override { view = range; }
    bool prepareRecording(const WaveFormat& input) override;
    AppendInfo appendInput(const char* bytes, int byteCount, bool flush) override;
    bool registerRecordedTake(int32_t startFrame) override;
    void deleteSelectedRange() override;
    PlaybackDataSource* playbackSource() override { return this; }
    StreamFormat streamFormat() const override;

    // Readable audio for the player (audio output thread, under the engine's file-player mutex).
    int32_t getLength() const override { return endFrameValue; }
    int getSampleRate() const override { return rate; }
    int getNumChannels() const override { return format.readChannelCount(); }
    bool readNext(float* destination, int floatCount, int32_t& position) override;

    // The float samples of the stored bytes.
    std::vector<float> samples() const;

    int m_windowId;
    int64_t m_documentId;
    int rate = 48000;
    int32_t endFrameValue = 0;
    bool readOnly = false;
    bool video = false;
    bool unsaved = false;
    bool hasFormat = false;
    bool failPrepare = false;
    WaveFormat format;
    std::vector<char> bytes;
    int32_t cursor = 0;
    std::vector<int32_t> cursorHistory;
    FrameRange selected;
    FrameRange view{0, 48000};
    QString name;
    int activations = 0;
    int newFiles = 0;
    int analysisWork = 0;
    int analysisPasses = 0;
    int flushes = 0;
    int deletions = 0;
    std::vector<int32_t> takes;
    int32_t readFrames = 0;
};

class DocumentFactoryDouble : public FileSessionFactory {
public:
    std::unique_ptr<FileSession> createSession(FileSession* other) override;
    std::vector<DocumentDouble*> made;
    int nextWindow = 1;
    int64_t nextDocument = 100;
};
