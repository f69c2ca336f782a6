/*
 * Ties a command to its edit list: the constructor registers it and gets the key of its saved
 * table, and the destructor gives up the table and the files it used, under the owner's mutex when
 * there is an owner.
 */
#include "Engine/Commands/DataCommand.h"

#include "AudioFiles/Store/FileManagerBase.h"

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
    if (!m_dataManager->isClosing()) {
        // The files this command used lose its stretches once its saved table is gone.
        std::vector<int32_t> files;
        if (m_createdFile >= 0)
            files.push_back(m_createdFile);
        // The file numbers must be collected while the table still exists, but the files are
        // released only after it is erased. Blocks of nothing carry file -1, hence the check
        // below.
        savedTable().usedFileNumbers(files);
        m_dataManager->eraseSavedTable(m_key);
        for (int32_t file : files) {
            if (file >= 0)
                m_dataManager->releaseFile(file);
        }
    }
    if (owner != nullptr)
        owner->mutex().unlock();
}

std::string DataCommand::description() const
{
    return name() + " " + m_range.toString() + "@" + std::to_string(m_dataManager->endFrame());
}

} // namespace FileManagerCommands
