#pragma once

#include <cstdint>
#include <string>

// What the header of a RIFF or RF64 WAVE file claims, read without libsndfile, so that files that
// libsndfile refuses or reads as empty can be told apart and named to the user. The file is outside
// input: every field is read only when it lies inside the file. Stateless; any thread.
struct WaveHeader {
    // The file starts with "RIFF" or "RF64" and the form type "WAVE".
    bool isWave = false;
    // A complete "fmt " chunk came before the data chunk.
    bool hasFormat = false;
    uint32_t channels = 0;
    uint32_t sampleRate = 0;
    // The data chunk's size as the header gives it (for RF64 from its "ds64" chunk); 0 without one.
    uint64_t claimedDataBytes = 0;

    static WaveHeader read(const std::string& path);
};
