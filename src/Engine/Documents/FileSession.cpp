#include "Engine/Documents/FileSession.h"

#include "AudioFiles/Store/FileManager.h"

int32_t FileSession::endFrame() const
{
    return constFileManager().getEndFrame();
}

int FileSession::sampleRate() const
{
    return static_cast<int>(constFileManager().getSampleRate());
}
