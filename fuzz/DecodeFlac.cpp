// Decodes arbitrary bytes as a FLAC file to WAV, and probes its stream information.
#include "AudioFiles/Codecs/FlacCodec.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <string>

// Both codec calls take a path, so the bytes go to disk first. The probe's answer is not used to
// decide anything: the decoder runs on the same file even when the probe has rejected it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const std::string input = dir.filePath(QStringLiteral("input.flac")).toStdString();
    const std::string output = dir.filePath(QStringLiteral("output.wav")).toStdString();
    FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    int rate = 0;
    int channels = 0;
    int bits = 0;
    probeFlacFile(input, rate, channels, bits);
    std::string comment;
    int decodedBits = 0;
    decodeFlacToWav(input, output, nullptr, &comment, &decodedBits);
    // The output name is the same for each input, so a WAV left here would still be there when the
    // next input is decoded.
    std::remove(output.c_str());
    return 0;
}
