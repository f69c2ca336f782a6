/*
 * Turns lists of frame ranges into normalised sets and answers set questions on them. Normalising
 * packs the non-empty entries to the front, sorts them and joins neighbours; the vector forms then
 * cut the list to the number kept. The containment test and the set difference rely on such input,
 * because they search by start or walk two sorted lists side by side. The offset table is separate
 * and is kept in order of position.
 */
#include "Core/Frames/FrameRangeList.h"

#include <algorithm>

namespace {

// Moves the non-empty entries to the front in order and returns their number.
int compactNonEmpty(FrameRange* ranges, int count)
{
    // kept never passes i, so no unread entry is overwritten; the slots from kept on still hold
    // old values.
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (!ranges[i].isEmpty())
            ranges[kept++] = ranges[i];
    return kept;
}

} // namespace

int mergeSortedFrameRanges(FrameRange* first, FrameRange* last)
{
    const auto count = static_cast<int>(last - first);
    for (int i = 0; i + 1 < count; ++i) {
        FrameRange& current = first[i];
        if (current.isEmpty())
            continue;
        for (int j = i + 1; j < count; ++j) {
            FrameRange& r = first[j];
            if (r.isEmpty())
                continue;
            // In a list sorted by start no later entry can reach current either. Equality goes on
            // to the join: [0,5) and [5,8) become [0,8).
            if (r.start > current.end)
                break;
            if (r.start < current.start && r.end < current.start)
                continue; // out of order and apart; left for a later turn
            current.start = std::min(current.start, r.start);
            current.end = std::max(current.end, r.end);
            // Blanked in place, so that the outer loop skips it and the packing below drops it.
            r = FrameRange();
        }
    }
    const int kept = compactNonEmpty(first, count);
    std::fill(first + kept, last, FrameRange());
    return kept;
}

int normalizeFrameRangeArray(FrameRange* ranges, int count)
{
    // Only the packed front is sorted and merged, so the slots from front to count keep leftovers
    // that the caller must cut off or fill.
    const int front = compactNonEmpty(ranges, count);
    std::sort(ranges, ranges + front);
    return mergeSortedFrameRanges(ranges, ranges + front);
}

void normalizeFrameRangeSlots(FrameRange* ranges, int count)
{
    const int kept = normalizeFrameRangeArray(ranges, count);
    std::fill(ranges + kept, ranges + count, FrameRange());
}

void normalizeFrameRanges(std::vector<FrameRange>& ranges)
{
    ranges.resize(
        static_cast<std::size_t>(normalizeFrameRangeArray(ranges.data(), static_cast<int>(ranges.size()))));
}

void mergeFrameRanges(std::vector<FrameRange>& ranges)
{
    ranges.resize(
        static_cast<std::size_t>(mergeSortedFrameRanges(ranges.data(), ranges.data() + ranges.size())));
}

bool frameRangeSetContains(
    std::span<const FrameRange> set, const FrameRange& r, bool* partial, FrameRange* container)
{
    bool overlaps = false;
    const FrameRange* found = nullptr;
    if (set.size() == 1) {
        if (set[0].start <= r.start && set[0].end >= r.end)
            found = &set[0];
        else
            overlaps = !set[0].intersection(r).isEmpty();
    } else if (!set.empty()) {
        // l is the first entry starting at or after r.start, so in a normalised set only l or the
        // entry before it can hold r whole.
        const auto l = std::lower_bound(
            set.begin(), set.end(), r.start, [](const FrameRange& e, int32_t s) { return e.start < s; });
        if (l == set.begin()) {
            if (l->start >= r.end)
                overlaps = false;
            else if (l->start == r.start && l->end >= r.end)
                found = &*l;
            else
                overlaps = true;
        } else if (l == set.end()) {
            const FrameRange& p = set.back();
            if (p.end >= r.end)
                found = &p;
            else
                overlaps = p.end > r.start;
        } else {
            // With {[0,10), [20,30)} and r = [12,22), l is [20,30) and c is [0,10): c ends too
            // early, but l starts before 22, so r overlaps in part.
            const FrameRange& c = l->start == r.start ? *l : *(l - 1);
            if (c.end >= r.end)
                found = &c;
            else
                overlaps = c.end > r.start || l->start < r.end;
        }
    }
    if (partial)
        *partial = overlaps;
    if (found && container)
        *container = *found;
    return found != nullptr;
}

void intersectFrameRangeSets(std::span<const FrameRange> a, std::span<const FrameRange> b,
    std::vector<FrameRange>& intersections, std::vector<FrameRange>& remainder, bool mergeIntersections)
{
    std::size_t ia = 0;
    for (const FrameRange& piece : b) {
        // b is sorted, so an entry of a that ends before this piece is of no use to later pieces.
        // The inner loop has its own index because a long entry of a may reach the next piece too.
        while (ia < a.size() && a[ia].end <= piece.start)
            ++ia;
        // pos is the first frame of the piece not yet settled. With a = {[2,4), [6,12)} the piece
        // [0,10) gives the common parts [2,4) and [6,10) and the remainder [0,2) and [4,6); pos
        // ends at 12, so there is no tail.
        int32_t pos = piece.start;
        for (std::size_t j = ia; j < a.size() && a[j].start < piece.end; ++j) {
            const FrameRange common = piece.intersection(a[j]);
            if (!common.isEmpty())
                intersections.push_back(common);
            if (a[j].start > pos)
                remainder.emplace_back(pos, a[j].start);
            pos = std::max(pos, a[j].end);
        }
        if (pos < piece.end)
            remainder.emplace_back(pos, piece.end);
    }
    if (mergeIntersections)
        mergeFrameRanges(intersections);
    normalizeFrameRanges(remainder);
}

bool flattenFrameRanges(std::span<const FrameRange> ranges, std::vector<FrameRange>& out)
{
    if (ranges.size() <= 1) {
        out.assign(ranges.begin(), ranges.end());
        return false;
    }
    bool gaps = false;
    out.push_back(ranges[0]);
    int32_t reach = ranges[0].end;
    for (const FrameRange& r : ranges.subspan(1)) {
        if (r.end <= reach)
            continue;
        if (r.start > reach)
            gaps = true;
        // Only the part past reach is new: {[0,10), [5,15), [20,25)} becomes [0,10), [10,15),
        // [20,25), with a gap.
        out.emplace_back(std::max(r.start, reach), r.end);
        reach = r.end;
    }
    return gaps;
}

void insertIntoOffsetTable(int32_t& total, const FrameRange& inserted, std::vector<FrameOffset>& table)
{
    const int32_t p = inserted.start;
    const int32_t oldTotal = total;
    total += inserted.length();
    if (p >= oldTotal)
        return;
    auto it = std::lower_bound(
        table.begin(), table.end(), p, [](const FrameOffset& e, int32_t pos) { return e.position() < pos; });
    const int32_t prev = it == table.begin() ? 0 : (it - 1)->offset;
    // prev is the displacement in force just before p, so p - prev is the undisplaced frame; an
    // entry with that base is reused. With a total of 100 and an empty table, inserting [20,30)
    // gives {20,10}, and inserting [20,25) next turns it into {20,15}.
    if (it == table.end() || (it->position() != p && it->base != p - prev))
        it = table.insert(it, FrameOffset { p - prev, prev });
    // Each entry from here on moves by the same length, which keeps the table sorted for the next
    // search.
    for (; it != table.end(); ++it)
        it->offset += inserted.length();
}
