#pragma once

// A document's store of video files, the video counterpart of its audio store:
// every video file the document uses gets a file number, and the video track's
// edit list refers to those numbers. Lengths are counted in data frames of the
// document's sample rate, so video and audio blocks share one time line.
//
// Threads: used on the GUI thread. Every operation, readers and writers alike,
// holds the store's recursive mutex, which code on other threads (the timeline
// exporter) takes through mutex() around its reads.

#include "AudioFiles/Store/DataManager.h"
#include "Session/Video/DocumentVideoStore.h"

#include <QSize>
#include <QString>

#include <map>

class VideoFileManager : public DocumentVideoStore {
public:
    using StreamInfo = DocumentVideoStore::StreamInfo;
    struct FileEntry {
        QString path;
        bool flag = true;
        bool temporary = false; // deleted from disk with the entry or the store
        bool owned = false; // one of the document's own copies (take, pasted copy)
        StreamInfo info;
    };

    explicit VideoFileManager(double sampleRate);
    ~VideoFileManager() override;
    VideoFileManager(const VideoFileManager&) = delete;
    VideoFileManager& operator=(const VideoFileManager&) = delete;

    // Probes the file and registers it under the next number; -1 when it is
    // not a video that opens. Temporary and owned follow `owned`.
    int addFile(const QString& path, bool owned = false) override;
    int addOwnedFile(const QString& path) { return addFile(path, true); }
    // Registers under a given number (loading a project); never temporary.
    int addFileWithNumber(int number, const QString& path, bool owned) override;
    // The file now lives at path (a project save moved it): kept, owned.
    void setFilePath(int number, const QString& path) override;
    int newFileNumber() override;

    QString filePathOf(int number) const override;
    bool hasFile(int number) const override;
    bool isOwnedFile(int number) const override;
    StreamInfo streamInfo(int number) const override;
    int fileCount() const override;
    double firstFrameRate() const;
    QSize firstFrameSize() const;
    double sampleRate() const override { return m_sampleRate; }
    void setSampleRate(double rate) override;
    DataManager& editList() override { return m_editList; }

    // FileManagerBase.
    bool removeRanges(int32_t file, const Stretches& stretches) override;
    int32_t createTempFile() override;
    bool copyFrames(int32_t sourceFile, int32_t sourceFrame, int32_t destinationFile,
        int32_t destinationFrame, int32_t count, TransferProgress* progress) override;
    void markReadOnly(int32_t file, bool flag) override;
    bool isReadOnly(int32_t file) const override;
    int32_t fileSize(int32_t file) const override;
    bool isTemporaryFile(int32_t file) const override;
    void removeFile(int32_t file) override;
    bool fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const override;
    std::string filePath(int32_t file) const override;
    Mutex& mutex() override { return m_mutex; }

private:
    int registerFile(int number, const QString& path, bool temporary, bool owned);
    int32_t lengthOf(const FileEntry& entry) const;
    const FileEntry* entry(int number) const;

    double m_sampleRate;
    int m_nextFileNumber = 0;
    std::map<int, FileEntry> m_files;
    mutable Mutex m_mutex;
    DataManager m_editList;
};
