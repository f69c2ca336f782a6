#pragma once

#include "AudioFiles/Store/DataManager.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <map>
#include <vector>

class TransferProgress;

// Moves a track's edit list onto one file F: the document's frames are copied into F at their
// track positions, the main table becomes one block on F, and the saved tables of the undo
// history are moved onto F or onto copies of the stretches of F that only they use. Made and
// destroyed inside one consolidation or detachment.
// Threads: main thread, with the owner store's mutex held by the caller.
class FileConsolidator {
public:
    FileConsolidator(DataManager& editList, int32_t file, TransferProgress* progress);
    ~FileConsolidator();
    FileConsolidator(const FileConsolidator&) = delete;
    FileConsolidator& operator=(const FileConsolidator&) = delete;

    // Copies each stretch of F that only saved tables use into a file of its own and moves
    // those blocks onto the copies.
    bool separateHistory();
    // The whole move onto F. The source files are not released here: filesToRelease lists
    // them for the caller, which may first check that F was written.
    // Both stop at the first copy that falls short or file that cannot be made and return false:
    // the edit list is then half moved, and the caller puts back its copy of it.
    bool consolidate();
    const std::vector<int32_t>& filesToRelease() const { return m_release; }
    // The new files this consolidator made (history copies and the spare file).
    const std::vector<int32_t>& createdFiles() const { return m_created; }

private:
    struct Copy {
        int32_t fileStart;
        int32_t fileEnd;
        int32_t offst;
    };

    // One copy through the owner, unless an earlier one failed; false once one has.
    bool copy(int32_t source, int32_t sourceFrame, int32_t target, int32_t targetFrame, int32_t count);
    std::vector<FrameRange> mainStretches() const;
    std::vector<FrameRange> savedStretches() const;
    bool moveSpareStretches();
    bool copyMainBlocks();
    void moveSavedOntoFile();
    void joinSavedTables();
    std::vector<int32_t> savedKeys() const;

    DataManager& m_list;
    int32_t m_file;
    int32_t m_spare = -1;
    std::vector<FrameRange> m_mainStretches;
    std::vector<FrameRange> m_sharedStretches;
    std::vector<FrameRange> m_historyOnly;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_newFiles;
    std::map<int32_t, std::vector<Copy>> m_copies;
    std::vector<int32_t> m_release;
    std::vector<int32_t> m_created;
    TransferProgress* m_progress;
    bool m_failed = false;
};
