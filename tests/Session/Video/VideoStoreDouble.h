#pragma once

#include "AudioFiles/Store/DataManager.h"
#include "Session/Video/DocumentVideoStore.h"

#include <filesystem>
#include <map>

// A video store whose "probe" reads a text file "VIDEO <width> <height> <seconds>"; anything else
// does not open. Temporary files are deleted with the store, as the real one does.
class VideoStoreDouble : public DocumentVideoStore {
public:
    explicit VideoStoreDouble(double rate);
    ~VideoStoreDouble() override;

    // Writes a file the probe accepts.
    static void writeClip(const std::filesystem::path& path, int width, int height, double seconds);

    double sampleRate() const override { return m_rate; }
    void setSampleRate(double rate) override { m_rate = rate; }
    int fileCount() const override { return static_cast<int>(m_files.size()); }
    DataManager& editList() override { return m_editList; }
    QString filePathOf(int number) const override;
    bool hasFile(int number) const override { return m_files.count(number) != 0; }
    bool isOwnedFile(int number) const override;
    StreamInfo streamInfo(int number) const override;
    int addFile(const QString& path, bool temporary) override;
    int addFileWithNumber(int number, const QString& path, bool owned) override;
    void setFilePath(int number, const QString& path) override;
    int newFileNumber() override { return m_next++; }

    bool removeRanges(int32_t, const Stretches&) override { return true; }
    // Reserves a number but creates neither a file nor an entry, so hasFile and isTemporaryFile
    // answer false for it and the destructor has nothing to delete.
    int32_t createTempFile() override { return newFileNumber(); }
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, TransferProgress*) override { return true; }
    int32_t fileSize(int32_t file) const override;
    bool isTemporaryFile(int32_t file) const override;
    bool fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const override;
    std::string filePath(int32_t file) const override { return filePathOf(file).toStdString(); }
    Mutex& mutex() override { return m_mutex; }

private:
    struct Entry {
        QString path;
        // Decides whether the destructor deletes the file; setFilePath clears it.
        bool temporary = false;
        bool owned = false;
        StreamInfo info;
    };
    static bool probe(const QString& path, StreamInfo& info);

    double m_rate;
    // The next number to hand out. It stays above the numbers stored in m_files.
    int m_next = 0;
    std::map<int, Entry> m_files;
    Mutex m_mutex;
    // Declared last, so it is built after the map and the mutex and destroyed before them; the
    // store it is given a pointer to still has both while it goes away.
    DataManager m_editList { this };
};
