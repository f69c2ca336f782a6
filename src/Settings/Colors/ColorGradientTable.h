#pragma once

#include <cstdint>
#include <vector>

// A colour gradient sampled into colour words with alpha. Entries
// 0 .. numFadeoutEntries - 1 fade from a background colour into the gradient;
// the rest sample the gradient from position 0 upward. Owned by the view or
// dialog that fills it (ColorGradientModel::fillTable); main thread.
class ColorGradientTable {
public:
    static constexpr int maxEntries = 100000;

    // Stores both sizes unchecked; the entries stay empty until a fill.
    ColorGradientTable(int numTableEntries, int numFadeoutEntries);
    ~ColorGradientTable();

    // Stores both sizes, logging and correcting those out of range. The
    // entries keep their size until the next fill.
    void setNumEntries(int numTableEntries, int numFadeoutEntries);

    // Raises red, green and blue of every entry to the power gamma and
    // clears every alpha byte.
    void applyGamma(double gamma);

    int numTableEntries;
    int numFadeoutEntries;
    std::vector<uint32_t> entries;
};
