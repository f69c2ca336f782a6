/*
 * Rearranges an edit list so that its main table plays from a single file at offset zero, while
 * the saved tables keep playing the same audio. A block reads file frame start + offst, and every
 * step either copies frames or shifts that offset to match. First, frames that only saved tables
 * read go to new files; then main blocks that lie out of place move to a spare file; then all main
 * audio is copied into position; last, the tables are pointed at it. The order matters, because
 * the copying overwrites the file, and the first failed copy makes all later ones refuse.
 */
#include "AudioFiles/Saving/FileConsolidator.h"

#include "AudioFiles/Store/FileManagerBase.h"
#include "Core/Frames/FrameRangeList.h"

#include <algorithm>
#include <functional>

namespace {

using Table = DataManager::BlockIndexTable;

// Cuts every block of the table on the file at the boundaries of the stretches (which may
// overlap) and hands each piece that one stretch holds whole to move, with that stretch's
// index (the first such). True when a block changed.
bool moveStretches(Table& table, int32_t file, const std::vector<FrameRange>& stretches,
    const std::function<void(size_t, Block&)>& move)
{
    if (stretches.empty())
        return false;
    bool changed = false;
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        // Taken by value, as the erase and insert below would invalidate a reference.
        const Block block = table.blocks[k];
        if (block.filen != file)
            continue;
        const int32_t end = table.blockEnd(k);
        // From here on the positions are file frames. A block at list frames 100 to 300 with
        // offset 50 covers 150 to 350; a stretch of 200 to 250 cuts it into 150-200, 200-250 and
        // 250-350, and only the middle piece is moved.
        const int32_t fileStart = block.start + block.offst;
        const int32_t fileEnd = end + block.offst;
        if (fileStart >= fileEnd)
            continue;
        std::vector<int32_t> cuts { fileStart, fileEnd };
        for (const FrameRange& stretch : stretches) {
            for (int32_t at : { stretch.start, stretch.end })
                if (at > fileStart && at < fileEnd)
                    cuts.push_back(at);
        }
        std::sort(cuts.begin(), cuts.end());
        // Stretches that touch or overlap yield the same cut twice, which would make an empty
        // piece.
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        std::vector<Block> pieces;
        bool moved = false;
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            Block piece = block;
            // Back to list frames with the old offset, before move changes it, so that the piece
            // keeps its place in the list.
            piece.start = cuts[c] - block.offst;
            for (size_t s = 0; s < stretches.size(); ++s) {
                if (stretches[s].start <= cuts[c] && cuts[c + 1] <= stretches[s].end) {
                    move(s, piece);
                    moved = true;
                    break;
                }
            }
            pieces.push_back(piece);
        }
        // A block of which no piece moved stays in the table uncut.
        if (!moved)
            continue;
        changed = true;
        table.blocks.erase(table.blocks.begin() + static_cast<std::ptrdiff_t>(k));
        table.blocks.insert(table.blocks.begin() + static_cast<std::ptrdiff_t>(k), pieces.begin(), pieces.end());
        // Skips the inserted pieces, so that none of them is looked at a second time.
        k += pieces.size() - 1;
    }
    return changed;
}

// The result is in file frames, in table order, and may overlap; callers normalise it. With
// nonzeroOffsetOnly it leaves out blocks whose file position already equals their list position.
std::vector<FrameRange> stretchesOf(const Table& table, int32_t file, bool nonzeroOffsetOnly)
{
    std::vector<FrameRange> stretches;
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        const Block& block = table.blocks[k];
        if (block.filen == file && (!nonzeroOffsetOnly || block.offst != 0))
            stretches.emplace_back(block.start + block.offst, table.blockEnd(k) + block.offst);
    }
    return stretches;
}

// The parts of a that b does not cover, and those it does; both normalised.
void splitBy(const std::vector<FrameRange>& a, const std::vector<FrameRange>& b, std::vector<FrameRange>& inside,
    std::vector<FrameRange>& outside)
{
    // For a = 0-100 and b = 20-40 and 60-120, inside gets 20-40 and 60-100, outside 0-20 and
    // 40-60. The position only moves forward, which is why both lists must be sorted.
    for (const FrameRange& range : a) {
        int32_t at = range.start;
        for (const FrameRange& cover : b) {
            if (cover.end <= at || cover.start >= range.end)
                continue;
            if (cover.start > at)
                outside.emplace_back(at, cover.start);
            const int32_t to = std::min(cover.end, range.end);
            inside.emplace_back(std::max(at, cover.start), to);
            at = to;
        }
        if (at < range.end)
            outside.emplace_back(at, range.end);
    }
}

} // namespace

FileConsolidator::FileConsolidator(DataManager& editList, int32_t file, TransferProgress* progress)
    : m_list(editList)
    , m_file(file)
    , m_progress(progress)
{
}

// The spare file is a stopover for one run; its frames are dropped whether the run succeeded or
// not.
FileConsolidator::~FileConsolidator()
{
    if (m_spare >= 0)
        m_list.owner()->truncateFile(m_spare, 0);
}

// A copy of the keys lets the callers change the tables while they loop.
std::vector<int32_t> FileConsolidator::savedKeys() const
{
    std::vector<int32_t> keys;
    for (const auto& entry : m_list.savedTables())
        keys.push_back(entry.first);
    return keys;
}

// The first failure sticks, so no further frames are copied after it.
bool FileConsolidator::copy(int32_t source, int32_t sourceFrame, int32_t target, int32_t targetFrame, int32_t count)
{
    if (m_failed)
        return false;
    m_failed = !m_list.owner()->copyFrames(source, sourceFrame, target, targetFrame, count, m_progress);
    return !m_failed;
}

// Normalised, like savedStretches(), because splitBy() relies on sorted ranges without overlaps.
std::vector<FrameRange> FileConsolidator::mainStretches() const
{
    std::vector<FrameRange> stretches = stretchesOf(m_list.table(), m_file, false);
    normalizeFrameRanges(stretches);
    return stretches;
}

std::vector<FrameRange> FileConsolidator::savedStretches() const
{
    std::vector<FrameRange> stretches;
    for (const auto& entry : m_list.savedTables()) {
        std::vector<FrameRange> more = stretchesOf(entry.second, m_file, false);
        stretches.insert(stretches.end(), more.begin(), more.end());
    }
    normalizeFrameRanges(stretches);
    return stretches;
}

// Leaves the main table as it is. Frames that both the main and the saved tables read stay in the
// file; each stretch read by saved tables alone gets a temporary file of its own, and the saved
// blocks are cut and redirected there.
bool FileConsolidator::separateHistory()
{
    if (m_failed)
        return false;
    FileManagerBase& owner = *m_list.owner();
    m_mainStretches = mainStretches();
    m_sharedStretches.clear();
    m_historyOnly.clear();
    splitBy(savedStretches(), m_mainStretches, m_sharedStretches, m_historyOnly);
    std::vector<int32_t> targets;
    for (const FrameRange& stretch : m_historyOnly) {
        // Without its copy the history would lose the stretch once F goes.
        const int32_t target = owner.createTempFile();
        if (target < 0) {
            m_failed = true;
            return false;
        }
        targets.push_back(target);
        // Listed before the copy, so that createdFiles() names the file even if copying fails.
        m_created.push_back(target);
        if (!copy(m_file, stretch.start, target, 0, stretch.length()))
            return false;
        m_newFiles[{ stretch.start, stretch.end }] = target;
    }
    for (int32_t key : savedKeys()) {
        Table& table = m_list.savedTable(key);
        const bool changed = moveStretches(table, m_file, m_historyOnly, [&](size_t s, Block& piece) {
            piece.filen = targets[s];
            // The stretch now begins at frame 0. With a stretch from 500, a piece at list frame
            // 100 with offset 450 read frame 550; its offset becomes -50 and it reads frame 50.
            piece.offst -= m_historyOnly[s].start;
        });
        if (changed)
            table.joinNeighbours();
    }
    return true;
}

// Example: list frames 0-100 read file frames 100-200, and list frames 100-200 read 0-100. Copying
// either one into place directly would destroy the other's source, so both go to the spare file
// first.
bool FileConsolidator::moveSpareStretches()
{
    std::vector<FrameRange> stretches = stretchesOf(m_list.table(), m_file, true);
    normalizeFrameRanges(stretches);
    if (stretches.empty())
        return true;
    FileManagerBase& owner = *m_list.owner();
    // Without the spare file the copies into F would overwrite frames that blocks still read.
    m_spare = owner.createTempFile();
    if (m_spare < 0) {
        m_failed = true;
        return false;
    }
    m_created.push_back(m_spare);
    std::vector<int32_t> places;
    int32_t at = 0;
    for (const FrameRange& stretch : stretches) {
        if (!copy(m_file, stretch.start, m_spare, at, stretch.length()))
            return false;
        // The stretches are packed end to end: 100-200 and 400-450 land at 0 and 100.
        places.push_back(at);
        at += stretch.length();
    }
    const auto toSpare = [&](size_t s, Block& piece) {
        piece.filen = m_spare;
        // For the stretch 400-450 placed at 100 the offset drops by 300, so a block that read
        // frame 400 now reads frame 100.
        piece.offst += places[s] - stretches[s].start;
    };
    for (size_t k = 0; k < m_list.table().blocks.size(); ++k) {
        Block& block = m_list.table().blocks[k];
        if (block.filen != m_file || block.offst == 0)
            continue;
        const int32_t fileStart = block.start + block.offst;
        for (size_t s = 0; s < stretches.size(); ++s) {
            // Testing the start is enough and no cutting is needed, because the stretches were
            // merged from these same blocks and so hold each non-empty one whole.
            if (stretches[s].start <= fileStart && fileStart < stretches[s].end) {
                toSpare(s, block);
                break;
            }
        }
    }
    // Saved blocks that read the same frames of F would see them overwritten by the copies
    // into F; they follow the main table onto the spare file and from there onto F.
    for (int32_t key : savedKeys())
        moveStretches(m_list.savedTable(key), m_file, stretches, toSpare);
    return true;
}

// Copies each block to the file position that equals its list position, so that the whole table
// can later be read at offset zero.
bool FileConsolidator::copyMainBlocks()
{
    FileManagerBase& owner = *m_list.owner();
    Table& table = m_list.table();
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        const Block& block = table.blocks[k];
        const int32_t end = table.blockEnd(k);
        // Non-empty blocks still on the target have offset zero after moveSpareStretches() and are
        // therefore already in place.
        if (block.filen == m_file || end <= block.start)
            continue;
        if (block.filen >= 0) {
            if (!copy(block.filen, block.start + block.offst, m_file, block.start, end - block.start))
                return false;
            // Remembers which source frames were copied and with what offset, so that saved blocks
            // reading the same frames can follow them.
            m_copies[block.filen].push_back({ block.start + block.offst, end + block.offst, block.offst });
        } else if (!copy(-1, 0, m_file, block.start, end - block.start)) {
            // A block on no file plays silence; F must hold silence there too.
            return false;
        }
    }
    // Nothing past the end of the list is needed any more: the history's own stretches and the
    // misplaced ones have left the file by now.
    owner.truncateFile(m_file, table.endFrame);
    return true;
}

// Valid only after copyMainBlocks(), as it replaces the main table with one block over the whole
// file, or with none for an empty list.
void FileConsolidator::moveSavedOntoFile()
{
    Table& table = m_list.table();
    const int32_t end = table.endFrame;
    table.blocks.clear();
    if (end > 0)
        table.blocks.push_back(Block { 0, m_file, 0 });
    for (auto& [source, copies] : m_copies) {
        // Sorted before the stretches are built from it, because the index that moveStretches()
        // hands back is used for both lists.
        std::sort(copies.begin(), copies.end(),
            [](const Copy& a, const Copy& b) { return std::make_pair(a.fileStart, a.fileEnd) < std::make_pair(b.fileStart, b.fileEnd); });
        std::vector<FrameRange> stretches;
        for (const Copy& copy : copies)
            stretches.emplace_back(copy.fileStart, copy.fileEnd);
        for (int32_t key : savedKeys()) {
            Table& saved = m_list.savedTable(key);
            const bool changed = moveStretches(saved, source, stretches, [this, &list = copies](size_t s, Block& piece) {
                piece.filen = m_file;
                // A main block at list frame 200 with offset 300 put source frame 500 at target
                // frame 200. A saved piece at 50 with offset 470 read frame 520; with offset 170
                // it reads target frame 220, the same audio.
                piece.offst -= list[s].offst;
            });
            if (changed)
                saved.joinNeighbours();
        }
        // Collects the files the main table was copied from, the spare file included, for the
        // caller to release after success.
        if (source != m_file)
            m_release.push_back(source);
    }
}

// Goes over all saved tables, since moveSpareStretches() cuts blocks without joining them again.
void FileConsolidator::joinSavedTables()
{
    for (int32_t key : savedKeys())
        m_list.savedTable(key).joinNeighbours();
}

// On false the tables may be partly rewritten, and the caller has to restore them. After the
// copies are done no later step can fail, so the tables switch over completely.
bool FileConsolidator::consolidate()
{
    if (!separateHistory() || !moveSpareStretches() || !copyMainBlocks())
        return false;
    moveSavedOntoFile();
    joinSavedTables();
    return true;
}
