/*
 * Arithmetic on frame ranges whose end is the first frame no longer included, plus their text and
 * XML forms. Most operations build on overlap() and intersect(), and the ones that cut a range
 * return the pieces through out parameters. In subtract and subtractWithOffset, this range is
 * taken away from the other one, not the reverse. The moving methods shift both ends and so keep
 * the length.
 */
#include "Core/Frames/FrameRange.h"

#include "Core/Xml/XmlAttributes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// strtol's reading: leading blanks and a sign, up to the first non-digit, 0 without digits.
void readFrame(int32_t& field, const XmlAttribute& attribute)
{
    // A missing attribute leaves the field at its present value.
    if (attribute.isNull())
        return;
    const long value = std::strtol(attribute.valueCStr(), nullptr, 10);
    // Clamping comes before the narrowing cast: where long has 64 bits, "3000000000" becomes
    // 2147483647 instead of wrapping to a negative frame.
    field = static_cast<int32_t>(
        std::clamp<long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool overlap(const FrameRange& a, const FrameRange& b)
{
    // Strictly less, so 0-10 and 10-20 only touch and do not overlap. An empty range overlaps
    // nothing.
    return std::max(a.start, b.start) < std::min(a.end, b.end);
}

} // namespace

void FrameRange::intersect(const FrameRange& other, FrameRange& out) const
{
    // The result is complete before out is assigned, so out may be this range or other.
    const FrameRange common(std::max(start, other.start), std::min(end, other.end));
    out = common.isEmpty() ? FrameRange() : common;
}

FrameRange FrameRange::intersection(const FrameRange& other) const
{
    FrameRange out;
    intersect(other, out);
    return out;
}

bool FrameRange::contains(const FrameRange& other, bool* partial) const
{
    const bool result = start <= other.start && end >= other.end;
    // Set only when the ranges share frames but other sticks out on at least one side.
    if (partial)
        *partial = !result && overlap(*this, other);
    return result;
}

void FrameRange::subtract(
    const FrameRange& other, FrameRange& common, FrameRange& before, FrameRange& after, bool keepSides) const
{
    // The out ranges are written while both inputs are still being read, so none of them may be
    // this range or other. Taking 10-20 from 5-30 gives common 10-20, before 5-10 and after 20-30.
    intersect(other, common);
    before = FrameRange();
    after = FrameRange();
    if (!overlap(*this, other)) {
        // Without overlap all of other remains. With keepSides it goes to the side of this range
        // on which it lies; otherwise it always goes into before.
        if (keepSides && end <= other.start)
            after = other;
        else
            before = other;
        return;
    }
    if (other.start < start)
        before = FrameRange(other.start, start);
    if (end < other.end)
        after = FrameRange(end, other.end);
    // Without keepSides a single remainder is always found in before: 0-10 taken from 5-20 leaves
    // 10-20 there.
    if (!keepSides && before.isEmpty()) {
        before = after;
        after = FrameRange();
    }
}

void FrameRange::subtractWithOffset(
    const FrameRange& other, FrameRange& common, int32_t& offset, FrameRange& first, FrameRange& second) const
{
    if (!overlap(*this, other)) {
        common = FrameRange();
        offset = 0;
        first = other;
        second = FrameRange();
        return;
    }
    intersect(other, common);
    // The distance from other's start to this range's start, negative when this range begins
    // earlier: 5 for 10-20 in 5-30, -5 for 0-10 in 5-20.
    offset = start - other.start;
    const FrameRange head(other.start, common.start);
    const FrameRange tail(common.end, other.end);
    first = head.isEmpty() ? FrameRange() : head;
    second = tail.isEmpty() ? FrameRange() : tail;
    if (first.isEmpty() && !second.isEmpty()) {
        first = second;
        second = FrameRange();
    }
}

void FrameRange::symmetricDifference(const FrameRange& other, FrameRange& first, FrameRange& second) const
{
    if (overlap(*this, other)) {
        const FrameRange common = intersection(other);
        // 0-10 and 5-20 share 5-10, which leaves 0-5 and 10-20.
        first = FrameRange(std::min(start, other.start), common.start);
        second = FrameRange(common.end, std::max(end, other.end));
    } else {
        first = *this;
        second = other;
    }
    if (first.isEmpty()) {
        first = second;
        second = FrameRange();
    }
}

void FrameRange::unite(const FrameRange& other)
{
    // Empty ranges are sorted out first, as their positions would otherwise stretch the result. A
    // gap is filled: 0-5 and 10-20 become 0-20.
    if (other.isEmpty())
        return;
    if (isEmpty()) {
        *this = other;
        return;
    }
    start = std::min(start, other.start);
    end = std::max(end, other.end);
}

bool FrameRange::uniteIfTouching(const FrameRange& other)
{
    // Equality passes, so 0-10 and 10-20 join to 0-20, while 0-10 and 11-20 leave this range
    // unchanged.
    if (std::max(start, other.start) > std::min(end, other.end))
        return false;
    start = std::min(start, other.start);
    end = std::max(end, other.end);
    return true;
}

void FrameRange::moveStartTo(int32_t position)
{
    const int32_t newStart = std::max(position, 0);
    // end must move first, as it needs the old start: 10-30 moved to 5 becomes 5-25.
    end += newStart - start;
    start = newStart;
}

void FrameRange::moveEndTo(int32_t position)
{
    start += position - end;
    end = position;
}

void FrameRange::clampStartToZero()
{
    if (start < 0) {
        // The range is shifted, not cut: -5 to 10 becomes 0 to 15.
        end -= start;
        start = 0;
    }
}

void FrameRange::splitEvenly(int n, std::vector<FrameRange>& out) const
{
    out.clear();
    if (n <= 0)
        return;
    out.resize(static_cast<std::size_t>(n));
    if (isEmpty())
        return;
    // At least one frame per part. Splitting 0-3 into five gives three parts of one frame, then
    // the loop stops and the last two entries keep their default value.
    const int32_t step = std::max(length() / n, 1);
    int last = 0;
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)] = FrameRange(start + i * step, start + (i + 1) * step);
        last = i;
        if (start + (i + 1) * step == end)
            break;
    }
    // The last part made takes up the rounding remainder: 0-10 in three parts gives 0-3, 3-6 and
    // 6-10.
    out[static_cast<std::size_t>(last)].end = end;
}

std::string FrameRange::toString() const
{
    // The longest text, two numbers of 11 characters with brackets and comma, needs 26 bytes with
    // its NUL.
    char text[32];
    std::snprintf(text, sizeof text, "[%i,%i]", start, end);
    return text;
}

QString FrameRange::toQString() const
{
    return QString::fromStdString(toString());
}

void FrameRange::readFromElement(const XmlElement& element)
{
    readFrame(start, element.attribute("start"));
    readFrame(end, element.attribute("end"));
}

void FrameRange::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("start"), start);
    setAttributeInt(element.getOrCreateAttribute("end"), end);
}

const FrameRange& FrameRange::emptyRange()
{
    static const FrameRange empty;
    return empty;
}
