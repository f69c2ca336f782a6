#pragma once

#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/SavedTableOwner.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Commands/Command.h"

namespace FileManagerCommands {

// A change of one track's edit list that keeps the blocks it needs for undo and redo in a saved
// table of that edit list. Never touches samples. Main thread only; the document-level command
// holds the store's mutex around doCommand and undo.
class DataCommand : public Command, public SavedTableOwner {
public:
    // Document frames [start, end); registers with the edit list.
    DataCommand(DataManager& editList, int32_t start, int32_t end, int32_t createdFile = -1);
    ~DataCommand() override;
    DataCommand(const DataCommand&) = delete;
    DataCommand& operator=(const DataCommand&) = delete;

    std::string description() const override;
    // By how much the last run changed the track's lead-in.
    virtual int32_t leadInChange() const { return 0; }

    void detachFromEditList() override { m_detached = true; }
    std::string shortClassName() const override { return commandClassName(*this); }

    DataManager& editList() const { return *m_dataManager; }
    const FrameRange& range() const { return m_range; }
    DataManager::BlockIndexTable& savedTable() const { return m_dataManager->savedTable(m_key); }
    int32_t key() const { return m_key; }
    int32_t createdFile() const { return m_createdFile; }
    bool withVideo() const { return m_withVideo; }
    void setWithVideo(bool withVideo) { m_withVideo = withVideo; }

protected:
    int32_t m_key;
    DataManager* m_dataManager;
    FrameRange m_range;
    int32_t m_createdFile;
    bool m_detached = false;
    bool m_withVideo = false;
};

} // namespace FileManagerCommands
