#pragma once

#include "Engine/Commands/AudioFileTransformCommand.h"

namespace FileManagerCommands {

// Multiplies a range by a gain; a stereo file may take one gain per channel.
class AudioFileNormalizeCommand : public AudioFileTransformCommand {
public:
    // perChannel holds only when the two gains differ.
    AudioFileNormalizeCommand(TransformDocument& document, int32_t start, int32_t end, bool perChannel,
        float gainLeft, float gainRight);
    bool process() override;

    float gainLeft() const { return m_gainLeft; }
    float gainRight() const { return m_gainRight; }
    bool perChannel() const { return m_perChannel; }

private:
    float m_gainLeft;
    float m_gainRight;
    bool m_perChannel;
};

} // namespace FileManagerCommands
