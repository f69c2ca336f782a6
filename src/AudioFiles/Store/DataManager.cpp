/*
 * Keeps a track's edit list: a table of blocks sorted by start, where a track frame plus the
 * block's offst gives the file frame. Edits arrive in document frames, are shifted by the lead-in
 * and cut to the track's length, and are then done by BlockIndexTable in track frames. What an
 * edit takes out can go to a saved table, from which it can be put back. When a file is compacted,
 * the main and the saved tables are rewritten together and the cuts recorded, so that
 * restoreFileCuts can map the blocks back later.
 */
#include "AudioFiles/Store/DataManager.h"

#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Store/SavedTableOwner.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>

namespace {

// Same file and same offset mean that one mapping serves both blocks, so the later one adds
// nothing.
bool continues(const Block& previous, const Block& block)
{
    return previous.filen == block.filen && previous.offst == block.offst;
}

// Decimal text with leading blanks and a sign; the rest ignored, no digits read as 0.
int32_t readInt(const XmlElement& element, const char* name, int32_t fallback)
{
    const XmlAttribute attribute = element.attribute(name);
    if (attribute.isNull())
        return fallback;
    return static_cast<int32_t>(std::strtol(attribute.valueCStr(), nullptr, 10));
}

void writeBlocks(XmlElement& parent, const DataManager::BlockIndexTable& table)
{
    for (const Block& block : table.blocks) {
        XmlElement child = parent.appendChild("Block");
        child.setAttribute("start", std::to_string(block.start));
        child.setAttribute("filen", std::to_string(block.filen));
        child.setAttribute("offst", std::to_string(block.offst));
    }
    // The last block has no successor to show where it ends, so the table's end is stored beside
    // the blocks.
    parent.setAttribute("endFrame", std::to_string(table.endFrame));
}

} // namespace

// --- BlockIndexTable ---------------------------------------------------------------------------

void DataManager::BlockIndexTable::clear()
{
    blocks.clear();
    endFrame = 0;
}

// Needs at least one block, as the search starts at the second. With starts 0, 100 and 200, frame
// 150 finds the block at 200 as the next one and gives index 1.
size_t DataManager::BlockIndexTable::indexOfBlockAt(int32_t frame) const
{
    // The first block's start is never compared: frames before it belong to it.
    const auto next = std::upper_bound(blocks.begin() + 1, blocks.end(), frame,
        [](int32_t f, const Block& block) { return f < block.start; });
    return static_cast<size_t>(next - blocks.begin()) - 1;
}

bool DataManager::BlockIndexTable::blockAt(int32_t frame, BlockSegment& out) const
{
    // The check for an empty table must come before indexOfBlockAt, which relies on a first block.
    if (blocks.empty() || frame >= endFrame)
        return false;
    const size_t k = indexOfBlockAt(frame);
    out = { blocks[k].start, blockEnd(k), blocks[k].filen, blocks[k].offst };
    return true;
}

bool DataManager::BlockIndexTable::lastBlock(BlockSegment& out) const
{
    if (blocks.empty())
        return false;
    const Block& last = blocks.back();
    out = { last.start, endFrame, last.filen, last.offst };
    return true;
}

// When frame lies in the last block, next keeps its default, whose filen of -1 plays nothing.
bool DataManager::BlockIndexTable::segmentsAt(int32_t frame, BlockSegment& here, BlockSegment& next) const
{
    here = {};
    next = {};
    if (blocks.empty() || frame >= endFrame)
        return false;
    const size_t k = indexOfBlockAt(frame);
    here = { blocks[k].start, blockEnd(k), blocks[k].filen, blocks[k].offst };
    if (k + 1 < blocks.size())
        next = { blocks[k + 1].start, blockEnd(k + 1), blocks[k + 1].filen, blocks[k + 1].offst };
    return true;
}

// A binary search that needs the blocks sorted by start; gives blocks.size() when none starts at
// or after frame.
size_t DataManager::BlockIndexTable::firstIndexAtOrAfter(int32_t frame, size_t from) const
{
    const auto found = std::lower_bound(blocks.begin() + static_cast<std::ptrdiff_t>(from), blocks.end(),
        frame, [](const Block& block, int32_t f) { return block.start < f; });
    return static_cast<size_t>(found - blocks.begin());
}

// Turns the first block starting at or after a into the first one that holds a. With starts 0 and
// 100, frame 100 keeps index 1, while frame 50 also finds 1 but lies in block 0. At exactly
// endFrame no block holds a, so i stays.
size_t DataManager::BlockIndexTable::firstCovered(int32_t a, size_t i) const
{
    const bool startsAtA = i < blocks.size() ? blocks[i].start == a : endFrame == a;
    return startsAtA || i == 0 ? i : i - 1;
}

// The copy keeps its track positions. With starts 0, 100 and 200 and end 300, copying 150 to 250
// gives blocks at 150 and 200 and end 250. Moving the first start leaves offst alone, as the
// offset holds for every frame of a block.
void DataManager::BlockIndexTable::copyRange(int32_t a, int32_t b, BlockIndexTable& out) const
{
    const size_t i = firstIndexAtOrAfter(a, 0);
    const size_t j = firstIndexAtOrAfter(b, i);
    const size_t first = firstCovered(a, i);
    out.blocks.assign(blocks.begin() + static_cast<std::ptrdiff_t>(std::min(first, j)),
        blocks.begin() + static_cast<std::ptrdiff_t>(j));
    if (!out.blocks.empty())
        out.blocks.front().start = a;
    out.endFrame = b;
    // The frames beyond the table's end play nothing: the copy keeps the range's length without
    // reading past the end of the last block's file.
    if (b > endFrame && !blocks.empty()) {
        // With end 300, copying 250 to 400 gives the copied block at 250, a block of nothing at
        // 300 and end 400. If a itself lies past the end, the blocks copied are dropped and only
        // the block of nothing remains.
        const int32_t held = std::max(a, endFrame);
        while (!out.blocks.empty() && out.blocks.back().start >= held)
            out.blocks.pop_back();
        if (out.blocks.empty() || out.blocks.back().filen != -1)
            out.blocks.push_back({ held, -1, 0 });
    }
}

// Cuts a to b out and closes the gap. One block { 0, 1, 0 } with end 100, cut from 20 to 50,
// becomes { 0, 1, 0 } and { 20, 1, 30 } with end 70: track frame 20 now plays file frame 50.
void DataManager::BlockIndexTable::removeRange(
    int32_t a, int32_t b, bool copyOnly, BlockIndexTable* out, bool join)
{
    // The range is saved first, as the steps below destroy it.
    if (out != nullptr)
        copyRange(a, b, *out);
    if (copyOnly)
        return;
    const int32_t d = b - a;
    const size_t i = firstIndexAtOrAfter(a, 0);
    size_t j = firstIndexAtOrAfter(b, i);
    // The end of the block that holds b, read before endFrame shrinks. If it lies beyond b, that
    // block has a tail which must survive as a block of its own.
    const int32_t e = j < blocks.size() ? blocks[j].start : endFrame;
    endFrame -= d;
    if (j > 0 && e > b) {
        Block split = blocks[j - 1];
        split.start = b;
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(j), split);
    }
    blocks.erase(
        blocks.begin() + static_cast<std::ptrdiff_t>(i), blocks.begin() + static_cast<std::ptrdiff_t>(j));
    // Start and offset move by opposite amounts, so each later block still plays the same file
    // frames.
    for (size_t k = i; k < blocks.size(); ++k) {
        blocks[k].start -= d;
        blocks[k].offst += d;
    }
    if (join)
        joinNeighbours();
}

// Opens a gap of b - a frames at a and puts the source's blocks there as they stand, so their
// starts must already lie in a to b. Inserting 30 frames at 20 into { 0, 1, 0 } with end 100
// leaves a tail { 50, 1, -30 } and end 130: track frame 50 plays file frame 20.
void DataManager::BlockIndexTable::insertTable(const BlockIndexTable& source, int32_t a, int32_t b, bool join)
{
    if (endFrame == 0) {
        *this = source;
        return;
    }
    const int32_t d = b - a;
    endFrame += d;
    size_t i = firstIndexAtOrAfter(a, 0);
    const int32_t s = i < blocks.size() ? blocks[i].start + d : endFrame;
    // s is the next block's start after the shift; beyond b it means that a falls inside the block
    // before, which is split. The tail starts at a for now and is shifted with the later blocks
    // below.
    if (i > 0 && s > b) {
        Block split = blocks[i - 1];
        split.start = a;
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(i), split);
    }
    blocks.insert(
        blocks.begin() + static_cast<std::ptrdiff_t>(i), source.blocks.begin(), source.blocks.end());
    for (size_t k = i + source.blocks.size(); k < blocks.size(); ++k) {
        blocks[k].start += d;
        blocks[k].offst -= d;
    }
    if (join)
        joinNeighbours();
}

// Overwrites a to b without changing the track's length, so no later block is shifted. The new
// blocks must carry track frames and begin at a. Neighbours on either side that continue the new
// blocks are absorbed into them.
void DataManager::BlockIndexTable::replaceRange(
    std::vector<Block> newBlocks, int32_t a, int32_t b, BlockIndexTable* out)
{
    const size_t i = firstIndexAtOrAfter(a, 0);
    size_t j = firstIndexAtOrAfter(b, i);
    if (out != nullptr) {
        const size_t first = firstCovered(a, i);
        out->blocks.assign(blocks.begin() + static_cast<std::ptrdiff_t>(std::min(first, j)),
            blocks.begin() + static_cast<std::ptrdiff_t>(j));
        if (!out->blocks.empty())
            out->blocks.front().start = a;
    }
    size_t low = i;
    // The block before already maps to the same file stretch, so it is erased with the range and
    // the first new block takes over its start.
    if (!newBlocks.empty() && i > 0 && continues(blocks[i - 1], newBlocks.front())) {
        low = i - 1;
        newBlocks.front().start = blocks[i - 1].start;
    }
    const int32_t e = j < blocks.size() ? blocks[j].start : endFrame;
    size_t high = j;
    // Here b falls inside a block, whose tail is split off at index j. Nothing has been erased
    // yet, so blocks[j - 1] is still the old block even when it is also the one absorbed above.
    if (j > 0 && e > b) {
        Block split = blocks[j - 1];
        split.start = b;
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(j), split);
    } else if (!newBlocks.empty() && j < blocks.size() && continues(newBlocks.back(), blocks[j])) {
        high = j + 1;
    }
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(low),
        blocks.begin() + static_cast<std::ptrdiff_t>(high));
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(low), newBlocks.begin(), newBlocks.end());
    joinNeighbours();
}

// Packs the blocks in place, comparing each with the last one kept. { 0, 1, 0 }, { 40, 1, 0 }, {
// 60, 2, -60 } becomes the first and the third; the first then reaches to 60, since a block ends
// where the next starts.
void DataManager::BlockIndexTable::joinNeighbours()
{
    if (blocks.size() < 2)
        return;
    size_t kept = 1;
    for (size_t k = 1; k < blocks.size(); ++k) {
        if (!continues(blocks[kept - 1], blocks[k]))
            blocks[kept++] = blocks[k];
    }
    blocks.resize(kept);
}

// Shifts the whole table while each block keeps playing the same file frames, and returns the
// shift. A table without blocks is left as it is, its end included.
int32_t DataManager::BlockIndexTable::moveStartTo(int32_t frame)
{
    if (blocks.empty())
        return 0;
    const int32_t d = frame - blocks.front().start;
    for (Block& block : blocks) {
        block.start += d;
        block.offst -= d;
    }
    endFrame += d;
    return d;
}

// The stretches are in file frames, hence the subtraction: with offst -100, file frame 20 stands
// at track frame 120. Only a stretch's first frame is used, as a piece ends where the next begins;
// stretches must therefore follow on without gaps.
DataManager::BlockIndexTable DataManager::BlockIndexTable::piecesOfBlock(
    const Block& templateBlock, const std::vector<std::pair<int32_t, int32_t>>& stretches, int32_t end)
{
    BlockIndexTable pieces(end);
    for (const auto& stretch : stretches) {
        Block piece = templateBlock;
        piece.start = stretch.first - templateBlock.offst;
        pieces.blocks.push_back(piece);
    }
    return pieces;
}

std::vector<DataManager::BlockIndexTable::FileReference> DataManager::BlockIndexTable::fileReferences(
    int32_t file) const
{
    std::vector<FileReference> references;
    for (size_t k = 0; k < blocks.size(); ++k) {
        if (blocks[k].filen == file)
            references.emplace_back(blocks[k], blockEnd(k));
    }
    return references;
}

// Numbers already in files are kept and merged, so several tables can be gathered in turn. The
// result is sorted without duplicates and can hold -1 for blocks of nothing.
void DataManager::BlockIndexTable::usedFileNumbers(std::vector<int32_t>& files) const
{
    for (const Block& block : blocks)
        files.push_back(block.filen);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
}

// --- DataManager -------------------------------------------------------------------------------

DataManager::DataManager(FileManagerBase* owner)
    : m_owner(owner)
{
}

// The owner and the registered commands are not taken over: the destructor detaches the commands
// in its own map, and a copied map would detach the other object's as well.
DataManager& DataManager::operator=(const DataManager& other)
{
    if (this != &other) {
        m_table = other.m_table;
        m_savedTables = other.m_savedTables;
        m_fileCuts = other.m_fileCuts;
        m_nextCommandKey = other.m_nextCommandKey;
        m_closing = other.m_closing;
    }
    return *this;
}

DataManager::~DataManager()
{
    // The map holds raw pointers, so commands still registered must be alive at this point.
    for (auto& [key, command] : m_commandsByKey)
        command->detachFromEditList();
}

// With a lead-in of 100, document frame 150 is track frame 50; frames inside the lead-in give 0.
int32_t DataManager::trackFrame(int32_t documentFrame) const
{
    return std::max(documentFrame - m_leadIn, 0);
}

int32_t DataManager::heldTrackFrame(int32_t documentFrame) const
{
    return std::min(trackFrame(documentFrame), m_table.endFrame);
}

// Returns the change of the lead-in, zero or negative. With a lead-in of 100, deleting 50 to 150
// removes track frames 0 to 50, shortens the lead-in to 50 and returns -50. The track frames are
// worked out first, since they depend on the old lead-in.
int32_t DataManager::deleteRange(int32_t a, int32_t b, BlockIndexTable* saved, bool join)
{
    // Only the frames the track holds are removed; the saved table ends where they end.
    const int32_t ta = heldTrackFrame(a);
    const int32_t tb = heldTrackFrame(b);
    if (tb > ta)
        m_table.removeRange(ta, tb, false, saved, join);
    const int32_t insideLeadIn = std::max(std::min(b, m_leadIn) - a, 0);
    m_leadIn -= insideLeadIn;
    return -insideLeadIn;
}

void DataManager::reinsertDeleted(const BlockIndexTable& saved, int32_t a, int32_t b, int32_t leadInChange)
{
    // leadInChange is what deleteRange returned, so subtracting it restores the lead-in; the
    // conversion of a below needs the restored value.
    m_leadIn -= leadInChange;
    // A saved table without blocks means that the range held no frame of the track.
    if (b <= a || saved.blocks.empty())
        return;
    const int32_t ta = heldTrackFrame(a);
    // The length comes from the saved table and not from b - a, because the deleted range may have
    // reached into the lead-in or past the track's end.
    m_table.insertTable(saved, ta, ta + saved.endFrame - saved.blocks.front().start, true);
}

int32_t DataManager::insertTable(const BlockIndexTable& source, int32_t a, int32_t b, bool join)
{
    // A position before the track's first frame only widens the lead-in; the growth is returned
    // for removeInserted to take back.
    if (a < m_leadIn) {
        m_leadIn += b - a;
        return b - a;
    }
    // A position beyond the track's end appends at its end; the blocks move to where the gap opens.
    const int32_t ta = heldTrackFrame(a);
    BlockIndexTable placed = source;
    if (!placed.blocks.empty())
        placed.moveStartTo(ta);
    // The end is set from the requested length because an empty track takes this table over whole,
    // end included.
    placed.endFrame = ta + (b - a);
    m_table.insertTable(placed, ta, ta + (b - a), join);
    return 0;
}

void DataManager::removeInserted(int32_t a, int32_t b, BlockIndexTable* saved, int32_t leadInGrowth)
{
    // The inserted frames end at the track's end at the latest, as insertTable placed them.
    const int32_t length = std::min(trackFrame(b) - trackFrame(a), m_table.endFrame);
    // An insertion beyond the end was appended, so it is looked for there: 30 frames put at 150 on
    // a track of 100 lie at 100 to 130, and min(150, 130 - 30) gives 100.
    const int32_t ta = std::min(trackFrame(a), m_table.endFrame - length);
    if (length > 0)
        m_table.removeRange(ta, ta + length, false, saved, true);
    // The lead-in shrinks last, as the conversions above need its grown value.
    m_leadIn -= leadInGrowth;
}

void DataManager::replaceRange(std::vector<Block> newBlocks, int32_t a, int32_t b, BlockIndexTable* saved)
{
    const int32_t ta = heldTrackFrame(a);
    const int32_t tb = heldTrackFrame(b);
    if (tb > ta)
        m_table.replaceRange(std::move(newBlocks), ta, tb, saved);
}

void DataManager::copyRange(int32_t a, int32_t b, BlockIndexTable& out) const
{
    // Unlike the edits, this does not stop at the track's end: the table's copyRange fills the
    // frames beyond it with nothing.
    m_table.copyRange(trackFrame(a), trackFrame(b), out);
}

void DataManager::replaceWithFileData(int32_t file, int32_t a, int32_t b, BlockIndexTable* saved)
{
    const int32_t ta = heldTrackFrame(a);
    // The offset -ta makes the file's frame 0 play at track frame ta.
    replaceRange({ Block { ta, file, -ta } }, a, b, saved);
}

void DataManager::clear()
{
    m_table.clear();
    m_leadIn = 0;
    m_savedTables.clear();
    m_fileCuts.clear();
    m_nextCommandKey = 0;
    m_closing = false;
}

void DataManager::resetToFile(int32_t file, int32_t length)
{
    clear();
    if (length > 0) {
        m_table.blocks.push_back({ 0, file, 0 });
        m_table.endFrame = length;
    }
}

void DataManager::appendFrames(int32_t file, int32_t count)
{
    if (count < 1)
        return;
    // The frames must already be in the file, as its length is read with them included. Adding 200
    // frames to a track of 1000 when the file now holds 500 gives 500 - 1200 = -700, so track
    // frame 1000 plays file frame 300.
    const int32_t fileLength = m_owner != nullptr ? m_owner->fileSize(file) : 0;
    const int32_t offst = fileLength - (m_table.endFrame + count);
    // Recording on into the same file needs no new block; moving endFrame lengthens the last one.
    if (m_table.blocks.empty() || !continues(m_table.blocks.back(), { 0, file, offst }))
        m_table.blocks.push_back({ m_table.endFrame, file, offst });
    m_table.endFrame += count;
}

void DataManager::appendNothing(int32_t count)
{
    if (count < 1)
        return;
    // Placed as an insertion places frames of nothing, from "frame 0" of no file.
    const Block nothing { m_table.endFrame, -1, -m_table.endFrame };
    if (m_table.blocks.empty() || !continues(m_table.blocks.back(), nothing))
        m_table.blocks.push_back(nothing);
    m_table.endFrame += count;
}

void DataManager::scaleFrames(double factor)
{
    // lround rounds halves away from zero on both sides: at factor 0.5, start 101 and offst -101
    // become 51 and -51, so a block that began at file frame 0 still does.
    for (Block& block : m_table.blocks) {
        block.start = static_cast<int32_t>(std::lround(block.start * factor));
        block.offst = static_cast<int32_t>(std::lround(block.offst * factor));
    }
    m_table.endFrame = static_cast<int32_t>(m_table.endFrame * factor + 0.5);
}

// Gives the table in document frames by turning the lead-in into a block of nothing. With a
// lead-in of 100, { 0, 1, 0 } becomes { 0, -1, 0 } and { 100, 1, -100 }.
DataManager::BlockIndexTable DataManager::flattenedTable() const
{
    BlockIndexTable flat = m_table;
    if (m_leadIn != 0) {
        for (Block& block : flat.blocks) {
            block.start += m_leadIn;
            block.offst -= m_leadIn;
        }
        flat.endFrame += m_leadIn;
        flat.blocks.insert(flat.blocks.begin(), Block { 0, -1, 0 });
    }
    return flat;
}

// The key ties a command to its saved table, which starts without blocks and with the given end.
int32_t DataManager::registerCommand(SavedTableOwner* command, int32_t endFrame)
{
    const int32_t key = m_nextCommandKey++;
    m_savedTables[key].endFrame = endFrame;
    m_commandsByKey[key] = command;
    return key;
}

// A copied list has the saved tables but not the commands; their names are kept by key so that
// writeToElement can still label them.
void DataManager::keepCommandNamesOf(const DataManager& source)
{
    m_commandNames.clear();
    for (const auto& [key, command] : source.m_commandsByKey)
        m_commandNames[key] = command->shortClassName();
}

// Reads back only the main table. The blocks are taken in the order they stand, which must be
// ascending by start for the binary searches.
void DataManager::readFromElement(const XmlElement& element)
{
    m_table.clear();
    const XmlElement main = element.firstChild("Main");
    if (main.isNull())
        return;
    for (const XmlElement& child : main.children("Block"))
        m_table.blocks.push_back(
            { readInt(child, "start", 0), readInt(child, "filen", 0), readInt(child, "offst", 0) });
    m_table.endFrame = readInt(main, "endFrame", 0);
}

void DataManager::writeToElement(XmlElement& element) const
{
    XmlElement main = element.getOrCreateChild("Main");
    writeBlocks(main, m_table);

    XmlElement commands = element.getOrCreateChild("Commands");
    for (const auto& [key, saved] : m_savedTables) {
        XmlElement command = commands.appendChild("Command");
        const auto owner = m_commandsByKey.find(key);
        const auto named = m_commandNames.find(key);
        // A registered command takes precedence over a kept name; with neither, the entry has no
        // "ptr" attribute.
        if (owner != m_commandsByKey.end())
            command.setAttribute("ptr", owner->second->shortClassName());
        else if (named != m_commandNames.end())
            command.setAttribute("ptr", named->second);
        writeBlocks(command, saved);
    }

    std::string files = "\n";
    std::map<int32_t, int32_t> sizes;
    uint32_t nextFile = 0;
    if (m_owner != nullptr && m_owner->fileSizes(sizes, nextFile)) {
        for (const auto& [file, size] : sizes)
            files += "File: " + std::to_string(file) + "  size: " + std::to_string(size) + "\n";
    }
    element.getOrCreateChild("Files").setText(files);
}

// --- file housekeeping -------------------------------------------------------------------------

bool DataManager::isFileReferenced(int32_t file) const
{
    auto uses = [file](const BlockIndexTable& table) {
        return std::any_of(table.blocks.begin(), table.blocks.end(),
            [file](const Block& block) { return block.filen == file; });
    };
    if (uses(m_table))
        return true;
    // Saved tables count as well, since putting a deleted range back needs its file.
    return std::any_of(
        m_savedTables.begin(), m_savedTables.end(), [&](const auto& entry) { return uses(entry.second); });
}

// The references point into the tables' vectors, so they hold only until a block is added or
// erased. They are sorted by file stretch, which compactFile's sweep relies on.
std::vector<DataManager::FileReference> DataManager::allFileReferences(int32_t file, bool skipMain)
{
    std::vector<FileReference> references;
    auto gather = [&](BlockIndexTable& table) {
        for (size_t k = 0; k < table.blocks.size(); ++k) {
            if (table.blocks[k].filen == file)
                references.push_back({ &table.blocks[k], table.blockEnd(k) });
        }
    };
    if (!skipMain)
        gather(m_table);
    for (auto& entry : m_savedTables)
        gather(entry.second);
    std::stable_sort(
        references.begin(), references.end(), [](const FileReference& a, const FileReference& b) {
            return std::make_pair(a.fileStart(), a.fileEnd()) < std::make_pair(b.fileStart(), b.fileEnd());
        });
    return references;
}

// A writable file is compacted to what the blocks still use. A read-only one is left whole, and
// removed only if it is temporary and no table uses it.
void DataManager::releaseFile(int32_t file)
{
    if (m_owner == nullptr || file < 0)
        return;
    if (!m_owner->isReadOnly(file)) {
        compactFile(file, allFileReferences(file, false));
        return;
    }
    if (m_owner->isTemporaryFile(file) && !isFileReferenced(file))
        m_owner->removeFile(file);
}

// Sweeps the sorted references and closes the gaps between them. With file frames 100 to 200 and
// 300 to 400 in use, the stretches 0 to 100 and 200 to 300 go, the offsets drop by 100 and 200,
// and 200 frames are kept.
void DataManager::compactFile(int32_t file, const std::vector<FileReference>& references)
{
    if (references.empty()) {
        m_owner->truncateFile(file, 0);
        return;
    }
    int32_t kept = 0;
    int32_t removed = 0;
    FileManagerBase::Stretches stretches;
    std::vector<std::pair<int32_t, int32_t>> cuts;
    // The blocks' new offsets, taken only once the file has been compacted.
    std::vector<std::pair<Block*, int32_t>> offsets;
    for (size_t i = 0; i < references.size();) {
        // The references are copied first: shifting a block's offset moves its file stretch.
        const int32_t start = references[i].fileStart();
        int32_t groupEnd = references[i].fileEnd();
        size_t j = i + 1;
        // Overlapping and touching references form one group that moves as a whole.
        while (j < references.size() && references[j].fileStart() <= groupEnd) {
            groupEnd = std::max(groupEnd, references[j].fileEnd());
            ++j;
        }
        if (start - removed <= kept) {
            kept += groupEnd - start;
        } else {
            const int32_t gap = start - removed - kept;
            // The stretch is in the file's original frames, the cut in frames as they stand after
            // the earlier cuts. In the example above, the second gap is the stretch 200 to 300 but
            // the cut 100 to 200.
            stretches.emplace_back(removed + kept, start);
            cuts.emplace_back(kept, start - removed);
            removed += gap;
            for (size_t k = i; k < j; ++k)
                offsets.emplace_back(references[k].block, references[k].block->offst - removed);
            kept = groupEnd - removed;
        }
        i = j;
    }
    // A file that could not be compacted keeps its length, and the blocks their offsets.
    if (!stretches.empty() && !m_owner->removeRanges(file, stretches))
        return;
    for (const auto& [block, offset] : offsets)
        block->offst = offset;
    if (!cuts.empty())
        m_fileCuts[file].insert(m_fileCuts[file].end(), cuts.begin(), cuts.end());
    // Drops what lies behind the last referenced frame, which the sweep does not list as a
    // stretch.
    m_owner->truncateFile(file, kept);
}

// Maps the blocks back to the file as it was before its cuts; length is its compacted length. For
// the cuts 0 to 100 and 100 to 200 and a length of 200, the breakpoints become (0, 100) and (100,
// 200): frames 0 to 99 move up by 100, and those from 100 on by 200.
void DataManager::restoreFileCuts(int32_t file, int32_t length)
{
    const auto found = m_fileCuts.find(file);
    if (found == m_fileCuts.end() || found->second.empty())
        return;
    // (current frame, shift): current frames from here to the next breakpoint map to frame + shift.
    std::vector<std::pair<int32_t, int32_t>> breakpoints;
    int64_t running = length;
    // Each cut was recorded in frames left by the cuts before it, so they are undone last first.
    // running is the file's length at that stage, and a cut at or past it moves no frame.
    for (auto cut = found->second.rbegin(); cut != found->second.rend(); ++cut) {
        const int32_t size = cut->second - cut->first;
        if (cut->first < running) {
            // The current frame of the cut point: the first current frame that maps at or after it.
            int32_t at = cut->first;
            int32_t shift = 0;
            for (size_t r = 0; r <= breakpoints.size(); ++r) {
                const int32_t regionStart = r == 0 ? 0 : breakpoints[r - 1].first;
                const int32_t regionShift = r == 0 ? 0 : breakpoints[r - 1].second;
                const bool lastRegion = r == breakpoints.size();
                // Picks the first region whose mapped end lies after the cut. If the region's
                // mapped start is already at or past the cut, the whole region moves; otherwise it
                // is divided at the cut.
                if (lastRegion || breakpoints[r].first + regionShift > cut->first) {
                    at = regionStart + regionShift >= cut->first ? regionStart : cut->first - regionShift;
                    shift = regionShift;
                    break;
                }
            }
            // Pairing at with INT32_MIN finds a breakpoint at that frame whatever its shift, so no
            // frame gets two breakpoints.
            const auto index = static_cast<size_t>(
                std::lower_bound(breakpoints.begin(), breakpoints.end(), std::make_pair(at, INT32_MIN))
                - breakpoints.begin());
            if (index == breakpoints.size() || breakpoints[index].first != at)
                breakpoints.insert(breakpoints.begin() + static_cast<std::ptrdiff_t>(index), { at, shift });
            // All current frames from the cut on lie behind the restored gap and move up by its
            // size.
            for (size_t k = index; k < breakpoints.size(); ++k)
                breakpoints[k].second += size;
        }
        running += size;
    }
    std::vector<ShiftedStretch> stretches;
    const int32_t fileEnd = m_owner != nullptr ? m_owner->fileSize(file) : length;
    if (!breakpoints.empty() && breakpoints.front().first > 0)
        stretches.push_back({ { 0, breakpoints.front().first }, 0 });
    for (size_t k = 0; k < breakpoints.size(); ++k) {
        const int32_t end = k + 1 < breakpoints.size() ? breakpoints[k + 1].first : fileEnd;
        stretches.push_back(
            { { breakpoints[k].first, std::max(end, breakpoints[k].first) }, breakpoints[k].second });
    }
    remapFileStretches(m_table, file, stretches);
    for (auto& entry : m_savedTables)
        remapFileStretches(entry.second, file, stretches);
    // The offsets now refer to the uncut file; keeping the cuts would shift them again on the next
    // call.
    found->second.clear();
}

// Adds each stretch's shift to the blocks that play it, and splits a block that spans several.
// With shifts of 100 below file frame 100 and 200 from there on, { 0, 1, 0 } ending at 150 becomes
// { 0, 1, 100 } and { 100, 1, 200 }.
void DataManager::remapFileStretches(
    BlockIndexTable& table, int32_t file, const std::vector<ShiftedStretch>& stretches)
{
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        Block& block = table.blocks[k];
        if (block.filen != file)
            continue;
        const int32_t fileStart = block.start + block.offst;
        const int32_t fileEnd = table.blockEnd(k) + block.offst;
        std::vector<std::pair<int32_t, int32_t>> pieces;
        std::vector<int32_t> shifts;
        for (const auto& [stretch, shift] : stretches) {
            // The last stretch reaches to the file's end and anything behind it.
            const bool last = &stretch == &stretches.back().first;
            const int32_t from = std::max(fileStart, stretch.first);
            const int32_t to = last ? fileEnd : std::min(fileEnd, stretch.second);
            if (from < to) {
                pieces.emplace_back(from, to);
                shifts.push_back(shift);
            }
        }
        if (pieces.size() <= 1) {
            if (!shifts.empty())
                block.offst += shifts.front();
            continue;
        }
        // The pieces are placed with the old offset, because the stretches are in current file
        // frames; the shifts follow afterwards. They are copies, so they outlive the erase that
        // ends the use of block.
        BlockIndexTable cut = BlockIndexTable::piecesOfBlock(block, pieces, table.blockEnd(k));
        for (size_t p = 0; p < cut.blocks.size(); ++p)
            cut.blocks[p].offst += shifts[p];
        table.blocks.erase(table.blocks.begin() + static_cast<std::ptrdiff_t>(k));
        table.blocks.insert(
            table.blocks.begin() + static_cast<std::ptrdiff_t>(k), cut.blocks.begin(), cut.blocks.end());
        // Skips the pieces just inserted, which would otherwise be shifted a second time.
        k += cut.blocks.size() - 1;
    }
}
