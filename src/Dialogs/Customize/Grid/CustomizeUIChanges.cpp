/*
 * Passes word of a customisation to one installed callback, then to the running engine.
 */
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"

#include "Core/Installation/InstallationPoint.h"
#include "Engine/Facade/AppEngine.h"

#include <utility>

namespace CustomizeUIChanges {

namespace {

// Built on first use, so it is ready even if another file's static initialiser asks for it first.
Notifier& installed()
{
    static Notifier notifier;
    return notifier;
}

const InstallationPoint installationPoint("CustomizeUIChanges::Notifier", [] { return bool(installed()); });

} // namespace

void installNotifier(Notifier notifier)
{
    installed() = std::move(notifier);
}

void publish()
{
    if (const Notifier& notifier = installed())
        notifier();
    AppEngine* engine = AppEngine::current();
    if (engine && engine->implementation())
        engine->requestUpdate(3, false);
}

} // namespace CustomizeUIChanges
