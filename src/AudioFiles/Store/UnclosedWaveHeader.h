#pragma once

#include <QString>

// Brings the sizes in the header of a WAV recording that was never closed up to the samples the
// file holds. A recording's header is brought up to date only now and then while it grows, so a
// run that ends abruptly leaves a data size of 0, or of an earlier length, before more samples.
// The samples count to the end of the file in whole frames. A data chunk that other chunks
// follow, as a closed file may have, keeps its size. Stateless; any thread, one caller per file.
class UnclosedWaveHeader {
public:
    // True when the header was changed.
    static bool complete(const QString& path);
};
