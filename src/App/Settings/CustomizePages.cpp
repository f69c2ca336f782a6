#include "App/Settings/CustomizePages.h"

#include "App/Settings/AppAdvancedSettingsHost.h"
#include "App/Settings/AppDevicePagesHost.h"
#include "App/Settings/AppDisplayPagesHost.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsDialog.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialogRunnerQt.h"
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"

namespace CustomizePages {

void install()
{
    static SaveSchemaDialogRunnerQt saveSchemaDialogs;
    SaveSchemaDialogRunner::install(&saveSchemaDialogs);
    // Customised colours and fonts reach every customisation listener (the graph window and its
    // views, the vowel chart, the staff, the keyboard and the path timeline); the engine update
    // that follows redraws them.
    CustomizeUIChanges::installNotifier(&CustomUIListenerList::notifyCurrent);
    OptionsPageMakers::install(5, [](QWidget* parent) { return new ColorSchemeDialog(parent); });
    OptionsPageMakers::install(8, [](QWidget* parent) { return new CustomizeHotkeysDialog(parent); });
    OptionsPageMakers::install(9, [](QWidget* parent) { return new CustomizeFontsAndColorsDialog(parent); });
    OptionsPageMakers::install(10, [](QWidget* parent) { return new CustomizeAmbitusViewDialog(parent); });
    AppAdvancedSettingsHost::install();
    AppDevicePagesHost::install();
    AppDisplayPagesHost::install();
    OptionsPageMakers::install(11, [](QWidget* parent) { return new CustomizeOtherDialog(parent); });
}

} // namespace CustomizePages
