#pragma once

#include "AudioFiles/Store/Block.h"
#include "AudioFiles/Store/BlockSegment.h"
#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FileManagerBase;
class MediaProgressListener;
class SavedTableOwner;

// The edit list of one track: an ordered table of blocks over the numbered files of the track's
// store, a lead-in of empty frames before the track, and the saved tables that edit commands
// keep for undo and redo. Frames are track frames (document frame - lead-in) unless an operation
// says document frames.
// Threads: changed on the main thread, and only with the owner store's mutex held (also when a
// command of another track's store changes it), since the store's readers on other threads read
// it under that mutex. Owned by its store; the owner outlives it.
class DataManager : public LoadableFromXML {
public:
    // The blocks of a track with its end frame. Starts strictly increase and lie below endFrame.
    class BlockIndexTable {
    public:
        using FileReference = std::pair<Block, int32_t>;

        explicit BlockIndexTable(int32_t end = 0)
            : endFrame(end)
        {
        }

        void clear();
        // The block holding the frame: false when there are no blocks or frame >= endFrame; a frame
        // before the first block gives the first block.
        bool blockAt(int32_t frame, BlockSegment& out) const;
        bool lastBlock(BlockSegment& out) const;
        // The block holding the frame and the one after it (empty form when there is none).
        bool segmentsAt(int32_t frame, BlockSegment& here, BlockSegment& next) const;
        void copyRange(int32_t a, int32_t b, BlockIndexTable& out) const;
        // Removes [a, b) and closes the gap; copyOnly only fills out.
        void removeRange(int32_t a, int32_t b, bool copyOnly, BlockIndexTable* out, bool join);
        // Inserts the source's blocks (already placed inside [a, b)) at a, opening a gap of b - a.
        void insertTable(const BlockIndexTable& source, int32_t a, int32_t b, bool join);
        // The new blocks take the place of [a, b); the end frame stays. Always joins.
        void replaceRange(std::vector<Block> newBlocks, int32_t a, int32_t b, BlockIndexTable* out);
        void joinNeighbours();
        // Shifts every block so that the first starts at frame; returns the shift.
        int32_t moveStartTo(int32_t frame);
        static BlockIndexTable piecesOfBlock(const Block& templateBlock,
            const std::vector<std::pair<int32_t, int32_t>>& stretches, int32_t end);
        // The blocks on the file with their ends, in table order.
        std::vector<FileReference> fileReferences(int32_t file) const;
        // Appends every block's file number, then sorts and removes repeats.
        void usedFileNumbers(std::vector<int32_t>& files) const;
        // The end of block index k.
        int32_t blockEnd(size_t k) const { return k + 1 < blocks.size() ? blocks[k + 1].start : endFrame; }
        // The index of the block holding frame (frame below endFrame, table not empty).
        size_t indexOfBlockAt(int32_t frame) const;

        std::vector<Block> blocks;
        int32_t endFrame = 0;

    private:
        // The first index from `from` on whose block starts at or after frame.
        size_t firstIndexAtOrAfter(int32_t frame, size_t from) const;
        size_t firstCovered(int32_t a, size_t i) const;
    };

    explicit DataManager(FileManagerBase* owner);
    DataManager(const DataManager&) = delete;
    // Copies the table, saved tables, file cuts, next key and closing flag; owner, lead-in and
    // the command registry stay this object's.
    DataManager& operator=(const DataManager& other);
    ~DataManager() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Data"; }

    // Document-coordinate edits; they return the change of the lead-in where they have one.
    // Deleting and replacing touch only the frames the track holds, an insertion beyond the
    // track's end appends at its end, and undoing finds the frames where the edit put them.
    int32_t deleteRange(int32_t a, int32_t b, BlockIndexTable* saved, bool join);
    void reinsertDeleted(const BlockIndexTable& saved, int32_t a, int32_t b, int32_t leadInChange);
    int32_t insertTable(const BlockIndexTable& source, int32_t a, int32_t b, bool join);
    void removeInserted(int32_t a, int32_t b, BlockIndexTable* saved, int32_t leadInGrowth);
    void replaceRange(std::vector<Block> newBlocks, int32_t a, int32_t b, BlockIndexTable* saved);
    void copyRange(int32_t a, int32_t b, BlockIndexTable& out) const;
    void replaceWithFileData(int32_t file, int32_t a, int32_t b, BlockIndexTable* saved);

    void clear();
    bool isEmpty() const { return m_table.blocks.empty(); }
    void resetToFile(int32_t file, int32_t length);
    // The count frames just written at the end of the file follow the table's end.
    void appendFrames(int32_t file, int32_t count);
    // count frames of nothing follow the table's end.
    void appendNothing(int32_t count);
    void scaleFrames(double factor);
    // The table in document frames: the lead-in maps to no file.
    BlockIndexTable flattenedTable() const;

    // Command bookkeeping: a new key with an empty saved table ending at endFrame.
    int32_t registerCommand(SavedTableOwner* command, int32_t endFrame);
    void forgetCommand(int32_t key) { m_commandsByKey.erase(key); }
    // A working copy (a save's edit list before it replaces this one) writes the class names of
    // the source's commands with their saved tables; it holds no tie to the commands themselves.
    void keepCommandNamesOf(const DataManager& source);
    BlockIndexTable& savedTable(int32_t key) { return m_savedTables[key]; }
    void eraseSavedTable(int32_t key) { m_savedTables.erase(key); }

    FileManagerBase* owner() const { return m_owner; }
    const BlockIndexTable& table() const { return m_table; }
    BlockIndexTable& table() { return m_table; }
    int32_t endFrame() const { return m_table.endFrame; }
    int32_t leadIn() const { return m_leadIn; }
    void setLeadIn(int32_t frames) { m_leadIn = frames; }
    bool isClosing() const { return m_closing; }
    void setClosing(bool closing) { m_closing = closing; }
    const std::map<int32_t, BlockIndexTable>& savedTables() const { return m_savedTables; }

    // File housekeeping; the caller holds the owner's mutex.
    // A block on a file with its end; the file stretch is [start + offst, end + offst).
    struct FileReference {
        Block* block;
        int32_t end;
        int32_t fileStart() const { return block->start + block->offst; }
        int32_t fileEnd() const { return end + block->offst; }
    };
    using ShiftedStretch = std::pair<std::pair<int32_t, int32_t>, int32_t>;
    // Cuts the stretches out of the file that no block uses, or removes an unused read-only
    // temporary file.
    void releaseFile(int32_t file);
    bool isFileReferenced(int32_t file) const;
    std::vector<FileReference> allFileReferences(int32_t file, bool skipMain);
    void compactFile(int32_t file, const std::vector<FileReference>& references);
    // After the file was rewritten in its uncut layout of length frames: the blocks get their
    // offsets from before the cuts back.
    void restoreFileCuts(int32_t file, int32_t length);
    static void remapFileStretches(
        BlockIndexTable& table, int32_t file, const std::vector<ShiftedStretch>& stretches);
    // Writes the document's frames into the file and moves the edit list and the saved tables
    // onto it; the listener sees the progress (after a counting pass). False, with the edit list
    // as it was, when a copy fell short or a file could not be made.
    bool consolidateIntoFile(int32_t file, MediaProgressListener* listener = nullptr);
    // The frames a consolidation into the file would copy.
    int64_t countConsolidationFrames(int32_t file);
    // Copies the stretches of the file that only saved tables use into files of their own, so
    // that the store can close the file. False, with the edit list as it was, when a copy fell
    // short or a file could not be made. The numbers of the files it made, whole or not, are
    // appended to createdFiles when given, for the caller that drops them after a failure.
    bool detachFile(int32_t file, std::vector<int32_t>* createdFiles = nullptr);
    // The (from, to) stretches cut from each file, in the order they were cut.
    const std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>>& fileCuts() const { return m_fileCuts; }

private:
    int32_t trackFrame(int32_t documentFrame) const;
    // The track frame, no further than the track's end.
    int32_t heldTrackFrame(int32_t documentFrame) const;

    FileManagerBase* m_owner;
    BlockIndexTable m_table;
    int32_t m_leadIn = 0;
    std::map<int32_t, BlockIndexTable> m_savedTables;
    std::map<int32_t, SavedTableOwner*> m_commandsByKey;
    // Set by keepCommandNamesOf; not copied by assignment.
    std::map<int32_t, std::string> m_commandNames;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> m_fileCuts;
    int32_t m_nextCommandKey = 0;
    bool m_closing = false;
};
