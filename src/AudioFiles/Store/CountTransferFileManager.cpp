/*
 * Answers the store's calls with arithmetic on a map of file lengths and a running total of copied
 * frames, moving no samples. With a source, the lengths and the next file number are taken from
 * it; without one, the map is empty and numbering starts at 0.
 */
#include "AudioFiles/Store/CountTransferFileManager.h"

CountTransferFileManager::CountTransferFileManager(const FileManagerBase* source)
{
    if (source != nullptr)
        source->fileSizes(m_fileLengths, m_nextFileNumber);
}

bool CountTransferFileManager::removeRanges(int32_t file, const Stretches& stretches)
{
    int32_t removed = 0;
    for (const auto& [from, to] : stretches)
        removed += to - from;
    // Stretches are half-open: {10, 20} and {30, 35} take 15 frames, so a file of 100 becomes 85.
    m_fileLengths[file] = fileSize(file) - removed;
    return true;
}

int32_t CountTransferFileManager::createTempFile()
{
    return static_cast<int32_t>(m_nextFileNumber++);
}

bool CountTransferFileManager::copyFrames(
    int32_t, int32_t, int32_t, int32_t, int32_t count, TransferProgress*)
{
    m_transferredFrames += static_cast<uint32_t>(count);
    return true;
}

int32_t CountTransferFileManager::fileSize(int32_t file) const
{
    const auto found = m_fileLengths.find(file);
    return found == m_fileLengths.end() ? 0 : found->second;
}

void CountTransferFileManager::truncateFile(int32_t file, int32_t frames)
{
    m_fileLengths[file] = frames;
}
