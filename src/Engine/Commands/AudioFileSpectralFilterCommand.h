#pragma once

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Commands/AudioFileTransformCommand.h"

namespace FileManagerCommands {

// Passes a range through the document's spectral filter. The filter settings are copied once, at
// construction, so a redo filters as the first run did; the document's own filter is switched off,
// since the sound now carries it.
class AudioFileSpectralFilterCommand : public AudioFileTransformCommand {
public:
    static constexpr int32_t kFftSize = 4096;

    AudioFileSpectralFilterCommand(TransformDocument& document, int32_t start, int32_t end);
    bool process() override;

    const FrequencyFilterData& filter() const { return m_filter; }

private:
    FrequencyFilterData m_filter;
};

} // namespace FileManagerCommands
