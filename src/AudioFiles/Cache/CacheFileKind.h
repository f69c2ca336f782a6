#pragma once

// The kinds of file in the cache folder; the numbers appear in names and in the database.
enum CacheFileKind : int {
    CacheUncompressed = 0, // WAV copy of the source
    CachePeaks = 1, // wave-peak data
    CachePitch = 2, // pitch cache
    CacheResampled = 3, // WAV copy at another sample rate
    CacheKindCount = 4,
};

// The ending of a kind's file names (".wav", ".pf.bin", ".pc.bin").
const char* cacheFileEnding(int kind);
