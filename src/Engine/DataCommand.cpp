#include "Engine/DataCommand.h"

#include "AudioFiles/FileManagerBase.h"

#include <QMutexLocker>

namespace FileManagerCommands {

DataCommand::DataCommand(DataManager& editList, int32_t start, int32_t end, int32_t createdFile)
    : m_key(editList.registerCommand(this, end))
    , m_dataManager(&editList)
    , m_range(start, end)
    , m_createdFile(createdFile)
{
}

DataCommand::~DataCommand()
{
    if (m_detached)
        return;
    FileManagerBase* owner = m_dataManager->owner();
    if (owner != nullptr)
        owner->mutex().lock();
    m_dataManager->forgetCommand(m_key);
    // Compacting the files that only this command used is the housekeeping's business; the
    // saved table goes with the command.
    if (!m_dataManager->isClosing())
        m_dataManager->eraseSavedTable(m_key);
    if (owner != nullptr)
        owner->mutex().unlock();
}

std::string DataCommand::description() const
{
    return name() + " " + m_range.toString() + "@" + std::to_string(m_dataManager->endFrame());
}

} // namespace FileManagerCommands
