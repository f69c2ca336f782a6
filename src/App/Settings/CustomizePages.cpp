#include "App/Settings/CustomizePages.h"

#include "App/Application/CKalventGraphApp.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsDialog.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialogRunnerQt.h"
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

namespace {

// The customised colours and fonts reach the views of the main window: its graph window and
// the vowel chart; the engine update that follows redraws them.
void notifyCustomUIListeners()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    auto* window = app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
    if (!window)
        return;
    if (DocumentPanes* panes = window->documentPanes())
        if (RhiMdiParentWindow* graph = panes->graphWindow())
            graph->customUIChanged();
    if (IPAChartViewFrame* chart = window->vowelChart())
        chart->customUIChanged();
}

} // namespace

namespace CustomizePages {

void install()
{
    static SaveSchemaDialogRunnerQt saveSchemaDialogs;
    SaveSchemaDialogRunner::install(&saveSchemaDialogs);
    CustomizeUIChanges::installNotifier(&notifyCustomUIListeners);
    OptionsPageMakers::install(5, [](QWidget* parent) { return new ColorSchemeDialog(parent); });
    OptionsPageMakers::install(8, [](QWidget* parent) { return new CustomizeHotkeysDialog(parent); });
    OptionsPageMakers::install(9, [](QWidget* parent) { return new CustomizeFontsAndColorsDialog(parent); });
    OptionsPageMakers::install(10, [](QWidget* parent) { return new CustomizeAmbitusViewDialog(parent); });
}

} // namespace CustomizePages
