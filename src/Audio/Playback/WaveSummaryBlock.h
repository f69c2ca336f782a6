#pragma once

#include <iosfwd>
#include <vector>

// One level of a file's wave summary: per summary step its maximum, minimum, a third value and
// its energy, four arrays of equal length, with the little-endian stream form of the cache file.
// Threads: none of its own; its owner serialises access.
class WaveSummaryBlock {
public:
    // Energy values are stored from this file version on.
    static constexpr unsigned kEnergyVersion = 3;

    // New entries are 0, surplus entries are dropped.
    void resize(unsigned count);
    // An index past the end starts the run at the end, shortened by the gap.
    void insertZeros(int index, unsigned count);
    // False for a short or damaged stream; the block may then hold part of it.
    bool readFrom(std::istream& in, unsigned fileVersion);
    std::ostream& writeTo(std::ostream& out) const;

    unsigned size() const { return static_cast<unsigned>(maximum.size()); }

    std::vector<float> maximum;
    std::vector<float> minimum;
    std::vector<float> third;
    std::vector<float> energy;
};
