/*
 * Applies a profile through a working copy in which the live parts are registered, so the schema
 * itself stays unchanged. The functions setUpdatesSuspended, registerParts and requestUpdate are
 * called without a test and must be set.
 */
#include "App/Settings/SettingsSchemaApplication.h"

#include "App/Settings/ScopedUpdateSuspension.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaManagerBase.h"
#include "Profiles/SettingsSchema.h"
#include "Settings/Options/KalventGraphOptions.h"

void applySettingsSchema(const SettingsSchema& schema, const SettingsSchemaTarget& target)
{
    ScopedUpdateSuspension suspension(target.setUpdatesSuspended);
    Options::KalventGraphOptions* options = target.options;
    // Read before the defaults or the profile can overwrite it, and put back on both the normal
    // and the failure path.
    const int iconTheme = options ? options->iconTheme : 0;
    if (options && schema.type == 2)
        options->setDefaults(true);

    Profile copy(schema.profile, true);
    target.registerParts(schema, copy);
    try {
        // The profile's lists replace the user's entries; the built-in ones stay.
        SchemaManagerBase::BuiltInsKept builtInsKept;
        copy.applyProfileToObjects(true);
    } catch (...) {
        if (options)
            options->iconTheme = iconTheme;
        // The parts read before the failure are in force.
        if (target.customisationChanged)
            target.customisationChanged();
        throw;
    }
    if (options)
        options->iconTheme = iconTheme;
    if (target.rebuildToolbars && schema.isIncluded(SettingsSchema::Toolbars))
        target.rebuildToolbars();
    if (target.closeDockWindows && schema.type == 1)
        target.closeDockWindows();
    if (target.customisationChanged)
        target.customisationChanged();
    // The suspension is still in force here; updates resume when it is destroyed on return, after
    // the request is made.
    target.requestUpdate(4);
}
