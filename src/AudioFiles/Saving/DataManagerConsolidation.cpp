// DataManager's consolidation and detachment, which work through FileConsolidator.
#include "AudioFiles/Saving/FileConsolidator.h"
#include "AudioFiles/Saving/ListenerTransferProgress.h"
#include "AudioFiles/Store/CountTransferFileManager.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManagerBase.h"

// Gathers an edit list's audio in one file, or separates its saved tables from that file, with
// FileConsolidator doing the work. Progress needs a total, so the consolidation first runs on a
// copy of the list whose owner only counts frames. The real runs keep a copy of the list and put
// it back on failure.
int64_t DataManager::countConsolidationFrames(int32_t file)
{
    CountTransferFileManager counter(m_owner);
    counter.markReadOnly(file, true);
    {
        DataManager copy(&counter);
        copy = *this;
        FileConsolidator(copy, file, nullptr).consolidate();
    }
    return counter.transferredFrames();
}

bool DataManager::consolidateIntoFile(int32_t file, MediaProgressListener* listener)
{
    if (m_owner == nullptr || file < 0)
        return false;
    // Counted before the real run changes the tables, and skipped when nobody watches.
    const int64_t total = listener != nullptr ? countConsolidationFrames(file) : 0;
    m_owner->markReadOnly(file, true);
    ListenerTransferProgress progress(listener, total);
    if (listener != nullptr)
        progress.start();
    DataManager before(m_owner);
    before = *this;
    FileConsolidator consolidator(*this, file, listener != nullptr ? &progress : nullptr);
    if (!consolidator.consolidate()) {
        *this = before;
        return false;
    }
    // Only after success, since a restored list would still read these files.
    for (int32_t source : consolidator.filesToRelease())
        releaseFile(source);
    return true;
}

bool DataManager::detachFile(int32_t file, std::vector<int32_t>* createdFiles)
{
    if (m_owner == nullptr || file < 0)
        return false;
    DataManager before(m_owner);
    before = *this;
    FileConsolidator consolidator(*this, file, nullptr);
    const bool whole = consolidator.separateHistory();
    // Handed over on failure too, so the caller learns of files already made.
    if (createdFiles != nullptr)
        createdFiles->insert(
            createdFiles->end(), consolidator.createdFiles().begin(), consolidator.createdFiles().end());
    if (!whole)
        *this = before;
    return whole;
}
