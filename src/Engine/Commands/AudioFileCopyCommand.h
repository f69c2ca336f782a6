#pragma once

#include "Engine/Commands/AudioFileCommandBase.h"
#include "Engine/Commands/DataCopyCommand.h"
#include "Engine/Documents/FileMarkerRecord.h"

#include <memory>
#include <string>
#include <vector>

class EditDocument;
class SliderDataAccess;
class SliderSnapshot;

namespace FileManagerCommands {

// The blocks of a range of the document, with its note sliders, its video blocks and, on request,
// its audio on the system clipboard. The document keeps it outside the history as its clipboard
// content; its saved tables keep the files they use in the stores.
class AudioFileCopyCommand : public DataCopyCommand, public AudioFileCommandBase {
public:
    enum Options : uint32_t { WithSliders = 2u, WithVideo = 4u };

    AudioFileCopyCommand(EditDocument& document, int32_t start, int32_t end,
        const AudioFileCopyCommand* source, uint32_t toClipboard, uint32_t options);
    ~AudioFileCopyCommand() override;

    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }

    void setOverlayContent(
        const SliderDataAccess& sliders, const std::vector<FileMarkerRecord>& markers, int64_t markerFileId);
    void setVideoTable(const DataManager::BlockIndexTable& table);

    uint64_t clipboardStamp() const { return m_clipboardStamp; }
    // None when the document took no snapshot of its sliders.
    const SliderSnapshot* sliders() const { return m_sliders.get(); }
    const std::vector<FileMarkerRecord>& markers() const { return m_markers; }
    int64_t markerFileId() const { return m_markerFileId; }
    const std::string& sliderText() const { return m_sliderText; }
    // None when the document has no video edit list.
    const DataCopyCommand* videoPart() const { return m_videoPart.get(); }

private:
    EditDocument* m_editDocument;
    uint32_t m_toClipboard;
    uint32_t m_options;
    uint64_t m_clipboardStamp = 0;
    std::unique_ptr<SliderSnapshot> m_sliders;
    std::vector<FileMarkerRecord> m_markers;
    int64_t m_markerFileId = 0;
    std::string m_sliderText;
    std::unique_ptr<DataCopyCommand> m_videoPart;
};

} // namespace FileManagerCommands
