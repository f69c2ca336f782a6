#pragma once

// FLAC files through libFLAC++: encoding a reader's audio with one comment tag and 4096 bytes of
// padding, decoding to a WAV file, reading the stream information. All run on the calling thread
// (the main thread, behind a progress display). Outputs are written under a temporary name and
// renamed after success.

#include <cstdint>
#include <string>

class FileManagerReader;
class MediaProgressListener;

// requestedBits 0 takes the reader's depth; level -1 is libFLAC's default (5).
bool encodeFlacFile(const std::string& destinationPath, FileManagerReader& reader, int64_t frameCount,
    MediaProgressListener* listener, const std::string* comment, int requestedBits, int level);
bool decodeFlacToWav(const std::string& sourcePath, const std::string& destinationPath,
    MediaProgressListener* listener, std::string* commentOut, int* bitsPerSampleOut);
bool probeFlacFile(const std::string& path, int& sampleRate, int& channels, int& bitsPerSample);

// Helpers of the encoder, exposed for their own checks.
int flacBitsFor(int requestedBits, int readerBits);
int flacLevelFor(int level);
