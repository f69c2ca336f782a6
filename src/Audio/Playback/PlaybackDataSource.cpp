/*
 * Scales a buffer in place by a stretch of a curve, which must reach offset + count values.
 */
#include "Audio/Playback/PlaybackDataSource.h"

void PlaybackDataSource::applyEnvelope(float* buffer, int count, int offset, const float* curve) const
{
    for (int i = 0; i < count; ++i)
        buffer[i] *= curve[offset + i];
}
