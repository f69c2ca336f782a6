#pragma once

#include <sndfile.h>

#include <cstdint>
#include <vector>

class SoundFile;
class TransferProgress;

// The one conversion between the store's samples and a file's. The store holds floats at
// libsndfile's normal scale, whatever the file: a B-bit integer k reads as k / 2^(B-1), so that
// -1.0 is the most negative value and full scale one step below 1.0. Every file the program
// writes takes them back by the inverse scale, rounded to the nearest step of its format and
// clipped to its range, so a sample read from a file goes back into a file of its depth (or
// more, or into float) unchanged. Every handle gets the scale when it opens (SoundFile does it),
// every float written into an integer file goes through write (SoundFile::writef_float does it),
// every copy between files through copy, and writers that encode themselves (FLAC) use
// toInteger, so no road converts by a scale or a rounding of its own.
// Threads: stateless; a call uses only the handles and the buffer it is given.
class SampleConversion {
public:
    // Sets an open handle to the scale wherever libsndfile converts by itself: integers written
    // into a float file are scaled as reads are (libsndfile otherwise writes them unscaled), and
    // floats and doubles that it turns into integers are clipped at the reads' scale (otherwise
    // they are scaled by 2^(B-1) - 1, one step low above half scale, and wrap past full scale).
    static void prepare(SNDFILE* handle);
    // The format of a store's own file that holds the samples of a file of format: 16- and
    // 24-bit PCM kept, everything else (8-bit, 32-bit, float, double) as 32-bit float, which
    // holds 8-bit and float samples exactly. A WAV format.
    static int storeFormatFor(int format);
    // The integer of a bits-deep format (8 to 32) for a sample: the nearest step, clipped to the
    // format's range; NaN gives 0.
    static int32_t toInteger(float sample, int bits);
    // Bits of an integer (PCM) subtype of format, any container; 0 for every other subtype.
    static int integerBits(int format);
    // Writes frames of floats at the handle's write position: into an integer file as toInteger's
    // integers (libsndfile's own conversion takes the step below a value that lies between two),
    // into any other as they are. Returns the frames written, short when a write fell short.
    static sf_count_t write(SNDFILE* handle, const SF_INFO& info, const float* frames, sf_count_t count);
    // Copies frames from source's read position to destination's write position, both open and
    // of the same channel count: as integers from an integer file into one as deep or deeper,
    // else as floats through write. Returns the frames written; stops at a short read or
    // a short write (the handles' error states then say why); progress counts the frames.
    static int64_t copy(SoundFile& source, SoundFile& destination, int64_t frames, TransferProgress* progress,
        std::vector<float>& buffer);
};
