#pragma once

#include "AudioFiles/Store/FileManagerBase.h"

// A store that holds no data and only counts: a dry run of a consolidation through it gives the
// frames the real run will copy, with the file numbers and lengths the real store would have.
// Main thread only.
class CountTransferFileManager : public FileManagerBase {
public:
    explicit CountTransferFileManager(const FileManagerBase* source = nullptr);

    bool removeRanges(int32_t file, const Stretches& stretches) override;
    int32_t createTempFile() override;
    bool copyFrames(int32_t sourceFile, int32_t sourceFrame, int32_t destinationFile,
        int32_t destinationFrame, int32_t count, TransferProgress* progress) override;
    int32_t fileSize(int32_t file) const override;
    void truncateFile(int32_t file, int32_t frames) override;
    Mutex& mutex() override { return m_mutex; }

    uint32_t transferredFrames() const { return m_transferredFrames; }

private:
    uint32_t m_transferredFrames = 0;
    uint32_t m_nextFileNumber = 0;
    std::map<int32_t, int32_t> m_fileLengths;
    Mutex m_mutex;
};
