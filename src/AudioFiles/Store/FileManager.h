#pragma once

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Store/AudioDestBase.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Store/FileManagerEntry.h"
#include "AudioFiles/Store/FileManagerPolicy.h"
#include "AudioFiles/Store/FilePairListener.h"
#include "AudioFiles/Formats/StreamFormat.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Frames/FrameRange.h"

#include <QString>

#include <atomic>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CacheFileEntry;
class DeviceFormatSource;
class FileManagerReader;
class MediaProgressListener;
class UndoHistoryBase;
namespace Options {
class KalventGraphOptions;
}

// The audio store of one document track: append-only audio files by number, the track's edit
// list over them, and the sample policies that read and write them.
// Threads: the main thread opens, edits, appends and syncs; analysis and pitch threads call
// readFrames and the output thread readPlaybackBlock. Every one of them takes the recursive mutex,
// but the disk syncs of appends and syncFiles run after it is released (only the main thread
// writes, syncs and closes files, so the handles stay open), so that a reader never waits on one.
// The one rule for reading while the store changes: whoever changes the file table, the formats,
// the policies' choice or the edit list (its blocks and lead-in: the edit commands, a save and its
// consolidation, a stream placement) holds the mutex for the change, so that a reader sees the
// store before it or after it, never in between. The scratch buffers belong to the mutex's holder:
// one each for document reading, playback and input, used only under it. Appends come from the
// engine tick on the main thread, so scratch buffers grow there, never on the audio input thread.
// Owned by its document; it owns its records, policies and edit list.
class FileManager : public AudioDestBase, public FileManagerBase, public FilePairListener {
public:
    using FileEntry = FileManagerEntry;

    // What appendInput reports.
    struct AppendInfo {
        int32_t documentEnd = 0;
        int32_t frames = 0;
        int32_t reserved = 0;
        int32_t fileEnd = 0;
        int32_t fileStart = 0;
        int32_t fileEndAgain = 0;
        // Frames of nothing put before the appended frames (see the appends below).
        int32_t gap = 0;
    };

    // A file of a saved session.
    struct SavedFile {
        int32_t number = 0;
        std::string path;
        bool temporary = false;
    };

    FileManager(DeviceFormatSource* deviceFormat, UndoHistoryBase* history);
    ~FileManager() override;
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // Reading.
    int32_t getEndFrame() const;
    int getChannelCount() const { return static_cast<int>(m_channelCount); }
    int32_t getFileChannelFormat() const { return m_waveFormat.channelFormat; }
    ChannelRoles getChannelRoles() const { return m_waveFormat.roles; }
    // Reads count frames from document frame start (silence outside the document). Returns the
    // frames before the first that a file no longer delivers although it held it (another
    // program cut it short; that frame and the rest of its run read as silence), count when
    // every one came.
    int32_t readFrames(float* buffer, int32_t start, int32_t count, bool mono, bool otherChannel);
    uint32_t getSampleRate() const;
    bool isOpenedDocument() const { return m_openedDocument || !m_writable; }
    bool getSourceFormat(uint32_t& sampleRate, int& channels, int* bits, bool* isFloat) const;
    // The WAV format that holds the store's samples as its own new files do
    // (SampleConversion::storeFormatFor of its source file); 0 without a file.
    int storeFileFormat() const;
    // Fills a player buffer of sampleCount samples from position; returns whether more follows.
    // Allocates, waits on disk syncs and logs nothing: failed reads are counted instead.
    bool readPlaybackBlock(float* buffer, int32_t sampleCount, int32_t& position);
    // Output thread: a playback read that failed. Main thread: the count since the last take.
    void countPlaybackReadFailure();
    int takePlaybackReadFailures();
    void applyFade(float* buffer, int32_t frames, int32_t firstCurveFrame, const float* monoGains,
        const float* stereoGains);

    // Recording and appending.
    void setCommandProcessor(UndoHistoryBase* history) { m_commandProcessor = history; }
    void setPairListener(FilePairListener* listener) { m_pairListener = listener; }
    // Writes the headers of the files being written and reopens (or closes) the playback handles
    // on the files that the records have open; tells the pair listener of a file the track reads
    // that another program changed.
    void syncFiles(bool reopenPlayback, bool closePlayback);
    int32_t inputFrames(uint32_t byteCount) const;
    uint32_t fileBytes(int32_t frames) const;
    void inputToFloat(const void* input, float* output, int32_t frames) const;
    void inputAudioToFloat(const void* input, float* output, int32_t frames) const;
    void inputToFloatInterleaved(const void* input, float* output, int32_t frames) const;
    // The appends write to the recording file, and the document grows at its end by the frames
    // that reached it: a track that ends before the document (a longer other track, an extended
    // end) first gets frames of nothing up to the document's end, so that appended frames are
    // heard where the end frame said they would go.
    // Writes the device bytes; false when the file could not take them all (a full disk, a
    // file-size limit): the log names the file and the system's reason.
    bool appendInput(const void* input, uint32_t byteCount, AppendInfo* report, bool sync);
    int32_t appendFloatFrames(const float* frames, int32_t count, bool sync) override;
    // Returns the frames of nothing put before the silence.
    int32_t appendSilence(int32_t frames);
    bool createRecordingFile();
    // Copies the range of the source store's table into a new file of this store; its number, or -1.
    int32_t importFromStore(FileManager& source, const DataManager::BlockIndexTable& table,
        const FrameRange& range, int channelChoice);
    void setExtendedEndFrame(int32_t frame);
    void setMinimumEndFrame(int32_t frame);

    // Formats and files.
    const std::string& getDocumentPath() const { return m_documentPath; }
    // A project save makes the project folder the store's path.
    void setDocumentPath(const std::string& path) { m_documentPath = path; }
    const StreamFormat& getStreamFormat() const { return m_streamFormat; }
    WaveFormat& getWaveFormat() { return m_waveFormat; }
    bool updatePlaybackPolicy();
    WaveFormat* adoptFileFormat();
    void adoptSoundFileFormat(const SoundFile& file);
    bool setFormatIfEmpty(uint32_t sampleRate, uint32_t bitDepth, int32_t channels);
    void setWaveFormatIfEmpty(const WaveFormat& format);
    bool hasLoadedFile() const { return m_loadedFile->main.isOpen(); }
    bool hasRecordingFile() const { return m_recordingFile->main.isOpen(); }
    bool hasVideo() const { return m_hasVideo; }
    void getVideoSize(uint32_t& width, uint32_t& height) const;
    DataManager& getDataManager() { return m_dataManager; }
    const DataManager& getDataManager() const { return m_dataManager; }
    // Opens a WAV file as the document; a refused file leaves the store as it was.
    bool openFile(const std::string& path, bool opened);
    bool openFile(const QString& path, bool opened) { return openFile(path.toStdString(), opened); }
    // As above; a source that libsndfile cannot read in place is opened through the entry's
    // uncompressed copy in the cache folder (a video without readable sound as a silent track).
    bool openFile(const std::string& path, bool opened, CacheFileEntry* cache,
        MediaProgressListener* listener = nullptr, const AudioCacheFolder::Converter& converter = {});

    // Saving. Every save writes a new file beside its target and renames it over the target
    // only once the whole document is in it, so a failed or cut write keeps the old file; the
    // edit list is put back as it was then. comment (the settings profile's text) goes into the
    // file's comment. The cache entry is needed for compressed targets.
    bool saveToFile(const std::string& path, CacheFileEntry* cache, MediaProgressListener* listener,
        const std::string* comment = nullptr);
    bool saveToFile(const QString& path, CacheFileEntry* cache, MediaProgressListener* listener,
        const std::string* comment = nullptr)
    {
        return saveToFile(path.toStdString(), cache, listener, comment);
    }
    // Runs once a newly written file is whole and in place at target, before the document moves
    // onto it: it gets the edit list that the document will then read (after) and the new file's
    // number. False, or an exception, removes the new file and leaves the document as it was.
    using SaveFinish = std::function<bool(const std::string& target, DataManager& after, int32_t file)>;
    // Consolidates the document into a WAV at path (see consolidateIntoNewFile).
    bool saveWavFile(const std::string& path, MediaProgressListener* listener, const SaveFinish& finish = {});
    bool isDifferentPath(const std::string& path) const;
    // What the user reads when another program changed a file of the document after it was
    // opened: the notice, and the reason of each save that fails for it.
    static QString changedFileText(const std::string& path);
    // The path of the first file that the track reads and that another program changed since it
    // was opened (its pair listener is told of it once); empty when there is none.
    std::string changedFile();
    // Writers that need no store; both write a partial file and rename it over the path after
    // success. bits: 16, 24, else float; below 1 the reader's depth.
    static bool writeWavFile(const std::string& path, FileManagerReader& reader, int64_t frames,
        MediaProgressListener* listener, const std::string* comment, int bits);
    // Ogg Opus (ogg and opus), Ogg Vorbis (ogg) or 16-bit FLAC; quality is libsndfile's VBR
    // quality for Ogg.
    static bool writeEncodedFile(const std::string& path, FileManagerReader& reader, int64_t frames, bool ogg,
        MediaProgressListener* listener, const std::string* comment, bool opus, double quality);
    bool getFileFormat(uint32_t& sampleRate, int& channels, uint32_t& bitDepth) const;
    uint32_t getSourceBits() const { return m_sourceBits; }
    // Whether the file must be reopened (WaveFormat::setChannelFormat).
    bool setChannelFormat(int32_t format);
    bool setChannelRoles(const ChannelRoles& roles);
    bool hasFormat(uint32_t sampleRate, int channels) const;
    int32_t getLoadedFileNumber() const { return static_cast<int32_t>(m_loadedFileNumber); }
    int32_t getRecordingFileNumber() const { return static_cast<int32_t>(m_recordingFileNumber); }
    SoundFile* getLoadedSoundFile() { return m_loadedFile != nullptr ? &m_loadedFile->main : nullptr; }
    std::string getTempFolder() const;
    void reset(bool keepFormat);
    void setTempFolder(const std::string& baseFolder);
    Options::KalventGraphOptions* options() const { return m_options; }
    void setOptions(Options::KalventGraphOptions* options) { m_options = options; }

    // FileManagerBase.
    // Compacts into a fresh file beside the file, which replaces it only once whole.
    bool removeRanges(int32_t file, const Stretches& stretches) override;
    int32_t createTempFile() override;
    int32_t recordingFileNumber() const override { return getRecordingFileNumber(); }
    bool copyFrames(int32_t sourceFile, int32_t sourceFrame, int32_t destinationFile,
        int32_t destinationFrame, int32_t count, TransferProgress* progress) override;
    void markReadOnly(int32_t file, bool flag) override;
    bool isReadOnly(int32_t file) const override;
    bool isTemporaryFile(int32_t file) const override;
    void removeFile(int32_t file) override;
    int32_t fileSize(int32_t file) const override;
    void truncateFile(int32_t file, int32_t frames) override;
    bool fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const override;
    std::string filePath(int32_t file) const override;
    Mutex& mutex() override { return m_mutex; }

    // FilePairListener: passed on to the pair listener.
    void fileOpened(FileEntry& entry) override;
    void fileClosing(FileEntry& entry) override;

    FileEntry& fileEntry(int32_t file);
    SoundFile& fileSoundFile(int32_t file) { return fileEntry(file).main; }
    SoundFile& playbackSoundFile(int32_t file);
    // The record, or a shared empty one for an unknown number.
    FileEntry& findEntry(int32_t file);
    const FileEntry& findEntry(int32_t file) const;
    FileEntry& recordingEntry() { return *m_recordingFile; }
    bool restore(const std::string& documentPath, const std::vector<SavedFile>& files, int32_t loadedFile,
        int32_t recordingFile, int32_t recordedSize, bool& modified);
    void releaseTemporaryFiles();
    // Whether the file can be read in place; too large is set for files of 2^31 frames or more.
    static bool checkSoundFile(
        const std::string& path, double* duration, bool* writable, bool* tooLarge = nullptr);
    void selectRecordingPolicy();
    FileManagerPolicy& recordingPolicy() const { return *m_recordingPolicy; }
    FileManagerPolicy& playbackPolicy() const { return *m_playbackPolicy; }

private:
    // What opening through the cache found.
    struct CacheOpening {
        enum Result { NotNeeded, Converted, SilentVideo, Failed } result = NotNeeded;
        std::string copyPath;
        bool writable = true;
        bool hasVideo = false;
        uint32_t videoWidth = 0;
        uint32_t videoHeight = 0;
        uint32_t sourceBits = 0;
        double duration = 0.0;
    };
    CacheOpening openThroughCache(const std::string& path, CacheFileEntry* cache,
        MediaProgressListener* listener, const AudioCacheFolder::Converter& converter);
    bool openSilentVideo(const std::string& path, const CacheOpening& cached);
    void adoptCacheOpening(const CacheOpening& cached);

    bool saveWav(const std::string& path, MediaProgressListener* listener, const std::string* comment,
        const SaveFinish& finish = {});
    bool saveEncoded(const std::string& path, CacheFileEntry* cache, MediaProgressListener* listener,
        const std::string* comment);
    // Consolidates the document into a new file at a partial name beside target, checks that
    // every write reached the disk and renames it over target; then finish (when given) gets the
    // target's path, the edit list to come and the file's number, and only once it succeeds the
    // file becomes the loaded one, open for reading.
    // The move is made on a copy of the edit list, so that on any failure the edit list, the
    // history and the table are as before, target is untouched (or removed again after a
    // failed finish) and the log names the file and the reason.
    bool consolidateIntoNewFile(const std::string& target, MediaProgressListener* listener,
        const std::string* comment, const SaveFinish& finish = {});
    // Writes the header and closes a new file, checking both; false (reason noted) on failure.
    bool closeNewFile(SoundFile& file, const std::string& path);
    // Keeps the first reason a write of this save fell short, and logs it.
    void noteWriteFailure(const std::string& path, const std::string& reason);
    // The same for any step of the save: logs "what: reason".
    void noteFailure(const QString& what, const std::string& reason);
    int32_t createFileAt(const std::string& path);
    // The layout of a new file of this store: the source's rate and channels, 16- or 24-bit
    // kept, anything else as float.
    static SF_INFO newFileInfo(const FileEntry& source);
    // A block on no file copied: count frames of silence; false (reason noted) on a short write.
    bool writeSilence(int32_t file, int32_t frame, int32_t count, TransferProgress* progress);
    // The records of the files the track reads (its edit list's blocks) that another program
    // changed since they were opened; under the mutex.
    std::vector<FileEntry*> changedFiles();
    // Tells the pair listener of each record it was not told of yet.
    void tellChanged(const std::vector<FileEntry*>& changed);
    // Writes the header under the mutex; the handle's disk sync follows outside it.
    static SNDFILE* updateHeader(SoundFile& file);
    static void syncToDisk(SNDFILE* handle);
    void createInitialRecords();
    // Under the mutex, before written frames join the edit list: frames of nothing from the
    // track's end up to the document's end; returns their count.
    int32_t padToDocumentEnd(int32_t written);
    FileManagerPolicy& readPolicy(bool mono, bool otherChannel) const;

    FilePairListener* m_pairListener = nullptr;
    std::string m_documentPath;
    FileEntry* m_loadedFile = nullptr;
    std::string m_tempFolder;
    std::map<int32_t, std::unique_ptr<FileEntry>> m_files;
    uint32_t m_nextFileNumber = 2;
    uint32_t m_loadedFileNumber = 0;
    uint32_t m_recordingFileNumber = 1;
    FileEntry* m_recordingFile = nullptr;
    uint32_t m_recordingBitDepth = 0;
    uint32_t m_sourceBits = 0;
    uint32_t m_channelCount = 0;
    uint32_t m_playbackChannels = 0;
    mutable Mutex m_mutex;
    bool m_openedDocument = false;
    bool m_writable = true;
    bool m_hasVideo = false;
    uint32_t m_videoWidth = 0;
    uint32_t m_videoHeight = 0;
    StreamFormat m_streamFormat;
    WaveFormat m_waveFormat;
    DeviceFormatSource* m_deviceFormat;
    UndoHistoryBase* m_commandProcessor;
    DataManager m_dataManager;
    int32_t m_extendedEndFrame = 0;
    int32_t m_minimumEndFrame = 0;
    FileManagerPolicy* m_recordingPolicy = nullptr;
    FileManagerPolicy* m_playbackPolicy = nullptr;
    std::vector<std::unique_ptr<FileManagerPolicy>> m_policies;
    ScratchBuffer m_playbackScratch;
    std::atomic<int> m_playbackReadFailures { 0 };
    ScratchBuffer m_readScratch;
    ScratchBuffer m_inputScratch;
    Options::KalventGraphOptions* m_options = nullptr;
    // Why a write or a read of the running save fell short (the first reason); empty while each
    // went well. Only the save's log and display read it: each write answers for itself.
    std::string m_writeFailure;
};
