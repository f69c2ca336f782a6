#include "Engine/Commands/AudioFileCommandBase.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Engine/Commands/CommandDocument.h"

namespace FileManagerCommands {

AudioFileCommandBase::AudioFileCommandBase(CommandDocument& document, int nameId)
    : m_document(&document)
    , m_nameId(nameId)
{
}

std::string AudioFileCommandBase::formatCommandName(const FrameRange& range) const
{
    const FrameNumberFormatter& formatter = m_document->frameNumberFormatter();
    const double secondsPerFrame = m_document->frameDuration();
    char start[80];
    char end[80];
    formatter.format(start, sizeof(start), 3, false, range.start * secondsPerFrame);
    formatter.format(end, sizeof(end), 3, false, range.end * secondsPerFrame);
    return StoreTexts::format(m_nameId, QString::fromUtf8(start), QString::fromUtf8(end)).toStdString();
}

} // namespace FileManagerCommands
