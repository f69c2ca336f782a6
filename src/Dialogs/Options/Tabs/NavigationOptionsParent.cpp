/*
 * Builds a tabbed page from the pointer and trackpad settings and returns to the tab stored in the
 * options. The base class writes the current tab back on destruction.
 */
#include "Dialogs/Options/Tabs/NavigationOptionsParent.h"

#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"
#include "Dialogs/Options/Trackpad/TrackpadDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace {

// Null without a usable engine, which turns off restoring and saving.
int* storedTab()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? &engine->getOptions().activeNavigationSettingsTab : nullptr;
}

} // namespace

NavigationOptionsParent::NavigationOptionsParent(QWidget* parent)
    : TabbedOptionsPage(parent, tr("Navigation"), tr("Navigation Settings"), storedTab())
{
    setObjectName(QStringLiteral("NavigationOptionsParent"));
    const QString pointer = tr("Pointer & Selection");
    // The tab bar would take a single "&" as a mnemonic marker.
    addTab(new NavigationOptionsDialog(parentWidget()),
        QString(pointer).replace(QLatin1Char('&'), QStringLiteral("&&")));
    addTab(new TrackpadDialog(parentWidget()), tr("Trackpad"));
    // Comes after both addTab calls, since a stored index is checked against the tabs present.
    selectStoredTab();
}
