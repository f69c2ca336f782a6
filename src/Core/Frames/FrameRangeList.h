#pragma once

#include "Core/Frames/FrameRange.h"

#include <span>
#include <vector>

// A list of frame ranges standing for the set of frames it covers. A list is
// normalised when it is sorted by start and holds no empty, overlapping or touching
// entries. All functions work on lists their caller owns; none allocates except to
// grow an output list.

// Drops empty entries, sorts, joins overlapping and touching entries.
void normalizeFrameRanges(std::vector<FrameRange>& ranges);
// As normalizeFrameRanges for a list already sorted by start.
void mergeFrameRanges(std::vector<FrameRange>& ranges);

// Merges a fixed array sorted by start in place. The entries kept stand at the front
// in order and their number is returned; the slots after them become [0,0].
int mergeSortedFrameRanges(FrameRange* first, FrameRange* last);
// Drops empty entries, sorts and merges; returns the number kept (at the front). The
// slots after them are left with unspecified values.
int normalizeFrameRangeArray(FrameRange* ranges, int count);
// As normalizeFrameRangeArray, with the slots after the kept entries set to [0,0].
void normalizeFrameRangeSlots(FrameRange* ranges, int count);

// Whether one entry of the normalised set holds r whole; that entry is copied to
// container. Otherwise partial tells whether r overlaps the set.
bool frameRangeSetContains(std::span<const FrameRange> set, const FrameRange& r, bool* partial = nullptr,
    FrameRange* container = nullptr);

// Appends the pieces of b that lie inside a (in order; merged when asked) to
// intersections, and b minus a (normalised) to remainder. Both inputs normalised.
void intersectFrameRangeSets(std::span<const FrameRange> a, std::span<const FrameRange> b,
    std::vector<FrameRange>& intersections, std::vector<FrameRange>& remainder, bool mergeIntersections);

// Appends to out a copy of the list (sorted by start) in which no two entries overlap;
// touching pieces stay separate. Returns whether the copy has gaps.
bool flattenFrameRanges(std::span<const FrameRange> ranges, std::vector<FrameRange>& out);

// An entry of an offset table: from frame base on, frames are displaced by offset.
struct FrameOffset {
    int32_t base = 0;
    int32_t offset = 0;

    int32_t position() const { return base + offset; }
    friend bool operator==(const FrameOffset&, const FrameOffset&) = default;
};

// Records in the table (sorted by position) that the frames of inserted were inserted
// into a stream of total frames; total grows by the inserted length.
void insertIntoOffsetTable(int32_t& total, const FrameRange& inserted, std::vector<FrameOffset>& table);
