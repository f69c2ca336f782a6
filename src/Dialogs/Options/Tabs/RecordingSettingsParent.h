#pragma once

#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

class DeviceOptionsDialogParent;

// The "Recording" page: the tabs "Audio" and "Video".
//
// Threads: main thread only.
class RecordingSettingsParent : public TabbedOptionsPage {
    Q_OBJECT

public:
    explicit RecordingSettingsParent(DeviceOptionsDialogParent* parent);

    // The "Video" tab only: the "Audio" tab follows the devices by itself.
    void readOptions() override;

    OptionsPage* audioPage() const { return m_audioPage; }
    OptionsPage* videoPage() const { return m_videoPage; }

private:
    OptionsPage* m_audioPage;
    OptionsPage* m_videoPage;
};
