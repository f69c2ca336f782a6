#pragma once

#include "Core/Xml/XmlElement.h"

#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// A half-open interval [start, end) of frames (or of view columns). Any range with
// start >= end counts as empty; the canonical empty range is [0,0]. A plain value,
// safe to use from any thread.
struct FrameRange {
    int32_t start = 0;
    int32_t end = 0;

    constexpr FrameRange() = default;
    constexpr FrameRange(int32_t first, int32_t past)
        : start(first)
        , end(past)
    {
    }

    int32_t length() const { return end - start; }
    bool isEmpty() const { return start >= end; }

    // Ranges compare by start, then by end.
    friend bool operator==(const FrameRange&, const FrameRange&) = default;
    friend auto operator<=>(const FrameRange&, const FrameRange&) = default;

    // [max(starts), min(ends)), or [0,0] when that is empty.
    void intersect(const FrameRange& other, FrameRange& out) const;
    FrameRange intersection(const FrameRange& other) const;

    // Whether other lies wholly inside this range. When partial is given, it tells for
    // a false result whether the two ranges overlap (false otherwise).
    bool contains(const FrameRange& other, bool* partial = nullptr) const;

    // The parts of other that this range does not cover, and the common part. With
    // keepSides the parts stay on their side (before / after this range); without it
    // the first part found is always in before.
    void subtract(const FrameRange& other, FrameRange& intersection, FrameRange& before, FrameRange& after,
        bool keepSides) const;

    // As subtract without keepSides; offset = start - other.start when they overlap.
    void subtractWithOffset(const FrameRange& other, FrameRange& intersection, int32_t& offset,
        FrameRange& first, FrameRange& second) const;

    // Frames covered by exactly one of the two ranges. Where the ranges share a start or
    // an end the piece there may be empty at that frame (for example [10,10)).
    void symmetricDifference(const FrameRange& other, FrameRange& first, FrameRange& second) const;

    // Smallest range holding both; an empty range adds nothing to the other one.
    void unite(const FrameRange& other);
    // Unites when the ranges overlap or touch; returns whether it did.
    bool uniteIfTouching(const FrameRange& other);

    // Moves the range keeping its length; moveStartTo never starts before frame 0.
    void moveStartTo(int32_t position);
    void moveEndTo(int32_t position);
    void clampStartToZero();

    // n consecutive parts; the last takes the remainder. A range shorter than n frames
    // gives one-frame parts and [0,0] for the slots left over.
    void splitEvenly(int n, std::vector<FrameRange>& out) const;

    // "[start,end]"
    std::string toString() const;
    QString toQString() const;

    // The attributes start and end as decimal integers (a value without digits reads
    // as 0); an absent attribute leaves its field unchanged.
    void readFromElement(const XmlElement& element);
    void writeToElement(XmlElement& element) const;

    static const FrameRange& emptyRange();
};

Q_DECLARE_METATYPE(FrameRange)
