/*
 * Swaps the document's audio stores and track layout with the set held here. Running and undoing
 * are the same exchange, so each call reverses the previous one and the two must alternate: the
 * command keeps no flag that tells which side has the added track.
 */
#include "Engine/Commands/AudioFileAddTrackCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Engine/Documents/EditDocument.h"

namespace FileManagerCommands {

AudioFileAddTrackCommand::AudioFileAddTrackCommand(EditDocument& document,
    std::unique_ptr<FileManager> heldStore, std::unique_ptr<FileManager> heldSecondStore,
    const TrackLayout& heldLayout)
    : m_document(&document)
    , m_heldStore(std::move(heldStore))
    , m_heldSecondStore(std::move(heldSecondStore))
    , m_heldLayout(heldLayout)
{
}

AudioFileAddTrackCommand::~AudioFileAddTrackCommand() = default;

void AudioFileAddTrackCommand::doCommand()
{
    m_document->swapTracks(m_heldStore, m_heldSecondStore, m_heldLayout);
}

void AudioFileAddTrackCommand::undo()
{
    m_document->swapTracks(m_heldStore, m_heldSecondStore, m_heldLayout);
}

std::string AudioFileAddTrackCommand::name() const
{
    return StoreTexts::text(36).toStdString();
}

} // namespace FileManagerCommands
