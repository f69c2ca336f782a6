#pragma once

#include "AudioFiles/Store/FileManagerPolicy.h"
#include "AudioFiles/Codecs/SoundFile.h"

#include <memory>
#include <vector>

// The eight sample policies of an audio store.
namespace FileManagerPolicies {

// Channel layouts: the file's channels, the input's channels and the samples a read delivers.
struct ChannelFormatMono {
    static constexpr int fileChannels = 1;
    static constexpr int inputChannels = 1;
};
struct ChannelFormatStereo {
    static constexpr int fileChannels = 2;
    static constexpr int inputChannels = 2;
};
template <int Channel> struct ExtractSingleChannel {
    static constexpr int fileChannels = 1;
    static constexpr int inputChannels = 2;
    static constexpr int channel = Channel;
};

template <typename Sample, int FullScale, sf_count_t (SoundFile::*Read)(Sample*, sf_count_t),
    sf_count_t (SoundFile::*Write)(const Sample*, sf_count_t), typename Strategy>
class FileManagerPolicyImpl : public FileManagerPolicy {
public:
    static constexpr bool isStereo = Strategy::fileChannels == 2;
    static constexpr bool isExtract = Strategy::inputChannels == 2 && Strategy::fileChannels == 1;

    int bitsPerSample() const override { return static_cast<int>(sizeof(Sample) * 8); }
    int sndfileFormat() const override { return sizeof(Sample) == 2 ? 0x010002 : 0x010006; }
    int fileChannels() const override { return Strategy::fileChannels; }
    int32_t readFrames(void* buffer, int32_t n, int32_t d, ScratchBuffer& scratch) override;
    void applyFade(
        float* buffer, int32_t n, int32_t c, const float* monoGains, const float* stereoGains) override;
    int32_t writeInput(const void* input, uint32_t byteCount, ScratchBuffer& scratch) override;
    bool inputToFloat(const void* input, float* output, int32_t n) override;
    int32_t inputFrames(uint32_t byteCount) const override
    {
        return static_cast<int32_t>(byteCount / (sizeof(Sample) * Strategy::inputChannels));
    }
    uint32_t fileBytes(int32_t frames) const override
    {
        return static_cast<uint32_t>(frames) * sizeof(Sample) * Strategy::fileChannels;
    }

protected:
    // Reads n frames from document frame d through the store's own edit list. This and readTable
    // return the frames before the first that a file fell short of, n when none did.
    int32_t readDocument(
        Sample* buffer, int32_t d, int32_t n, bool average, ScratchBuffer& scratch, bool playback);
    int32_t readTable(const DataManager::BlockIndexTable& table, int32_t s, int32_t n, Sample*& out,
        bool average, ScratchBuffer& scratch, bool playback);
    // One run of frames of one file; always advances out by the frames asked for. A failed read
    // for playback is counted on the store instead of logged: the output thread never logs.
    // Returns the frames read before the file fell short of what it held when last told, n when
    // it did not (frames past that length read as silence, as a silent track's do).
    int32_t readSegment(SoundFile& file, sf_count_t fileFrame, int32_t n, Sample*& out, bool average,
        ScratchBuffer& scratch, bool playback);
    static int samplesPerFrame(bool average) { return isStereo && !average ? 2 : 1; }
};

template <typename Strategy>
class FileManagerPolicy16BitBase : public FileManagerPolicyImpl<short, 32767, &SoundFile::readf_short,
                                       &SoundFile::writef_short, Strategy> { };

template <typename Strategy>
class FileManagerPolicyFloatBase
    : public FileManagerPolicyImpl<float, 1, &SoundFile::readf_float, &SoundFile::writef_float, Strategy> {
public:
    int32_t readFloatFrames(float* buffer, int32_t t, int32_t n, bool average, ScratchBuffer& scratch,
        const DataManager::BlockIndexTable* table) override;
};

class FileManagerPolicy16BitMono : public FileManagerPolicy16BitBase<ChannelFormatMono> { };
class FileManagerPolicyFloatMono : public FileManagerPolicyFloatBase<ChannelFormatMono> { };
class FileManagerPolicy16BitStereo : public FileManagerPolicy16BitBase<ChannelFormatStereo> { };
class FileManagerPolicyFloatStereo : public FileManagerPolicyFloatBase<ChannelFormatStereo> { };
class FileManagerPolicy16BitLeftOnly : public FileManagerPolicy16BitBase<ExtractSingleChannel<0>> { };
class FileManagerPolicyFloatLeftOnly : public FileManagerPolicyFloatBase<ExtractSingleChannel<0>> { };
class FileManagerPolicy16BitRightOnly : public FileManagerPolicy16BitBase<ExtractSingleChannel<1>> { };
class FileManagerPolicyFloatRightOnly : public FileManagerPolicyFloatBase<ExtractSingleChannel<1>> { };

// Indexes of the store's table, in creation order.
enum PolicyIndex {
    Index16BitMono = 0,
    IndexFloatMono = 1,
    Index16BitStereo = 2,
    IndexFloatStereo = 3,
    Index16BitLeftOnly = 4,
    IndexFloatLeftOnly = 5,
    Index16BitRightOnly = 6,
    IndexFloatRightOnly = 7,
};

// The eight policies in index order, without an owner.
std::vector<std::unique_ptr<FileManagerPolicy>> createAll();
// The index for a bit depth row and a channel format column.
int policyIndex(uint32_t bitDepth, int32_t channelFormat);

} // namespace FileManagerPolicies
