/*
 * Picks a cache kind's file-name ending; unlisted kinds get .wav.
 */
#include "AudioFiles/Cache/CacheFileKind.h"

const char* cacheFileEnding(int kind)
{
    switch (kind) {
    case CachePeaks:
        return ".pf.bin";
    case CachePitch:
        return ".pc.bin";
    default:
        return ".wav";
    }
}
