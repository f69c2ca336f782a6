// Opens arbitrary bytes as a document's audio file and reads what opened.
#include "AudioFiles/Store/FileManager.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

// Stores the bytes under a fixed name, opens them through a FileManager without collaborators, and
// reads the start of the audio twice with different flags. Input that does not open ends the run
// normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("input.wav")).toStdString();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    FileManager store(nullptr, nullptr);
    if (store.openFile(path, true)) {
        // The cap keeps buffer and reading time small whatever length the file claims: 4096 frames
        // need 8194 floats, two for each frame and two spare.
        const int32_t frames = std::min<int32_t>(store.getEndFrame(), 4096);
        std::vector<float> buffer(static_cast<size_t>(frames) * 2 + 2);
        store.readFrames(buffer.data(), -16, frames, false, false);
        store.readFrames(buffer.data(), 0, frames, true, true);
    }
    return 0;
}
