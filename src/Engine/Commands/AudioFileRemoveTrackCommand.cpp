/*
 * Takes an added track out of the document and puts it back on undo. Both directions hand the same
 * three held members to the document, so the command carries the removed track's state between
 * them.
 */
#include "Engine/Commands/AudioFileRemoveTrackCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Engine/Documents/EditDocument.h"

namespace FileManagerCommands {

AudioFileRemoveTrackCommand::AudioFileRemoveTrackCommand(EditDocument& document)
    : m_document(&document)
{
}

AudioFileRemoveTrackCommand::~AudioFileRemoveTrackCommand() = default;

void AudioFileRemoveTrackCommand::doCommand()
{
    m_document->removeAddedTrack(m_heldStore, m_heldNames, m_heldOffset);
}

void AudioFileRemoveTrackCommand::undo()
{
    m_document->restoreAddedTrack(m_heldStore, m_heldNames, m_heldOffset);
}

std::string AudioFileRemoveTrackCommand::name() const
{
    return StoreTexts::text(37).toStdString();
}

} // namespace FileManagerCommands
