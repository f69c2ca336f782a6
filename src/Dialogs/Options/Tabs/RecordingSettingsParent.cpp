/*
 * Builds a tabbed page from an audio page, which is handed the device parent, and a video page,
 * then returns to the tab stored in the options.
 */
#include "Dialogs/Options/Tabs/RecordingSettingsParent.h"

#include "Dialogs/Options/Recording/RecordingSettingsDialog.h"
#include "Dialogs/Options/Video/VideoSettingsPage.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace {

int* storedTab()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? &engine->getOptions().activeRecordingSettingsTab : nullptr;
}

} // namespace

// The cast yields null for a parent object that is no widget, and the page then starts without a
// parent widget.
RecordingSettingsParent::RecordingSettingsParent(DeviceOptionsDialogParent* parent)
    : TabbedOptionsPage(
        dynamic_cast<QWidget*>(parent), tr("Recording"), tr("Recording Settings"), storedTab())
    , m_audioPage(new RecordingSettingsDialog(parent))
    , m_videoPage(new VideoSettingsPage)
{
    setObjectName(QStringLiteral("RecordingSettingsParent"));
    addTab(m_audioPage, tr("Audio"));
    addTab(m_videoPage, tr("Video"));
    selectStoredTab();
}

void RecordingSettingsParent::readOptions()
{
    m_videoPage->readOptions();
}
