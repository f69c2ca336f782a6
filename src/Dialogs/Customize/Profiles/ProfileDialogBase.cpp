/*
 * Ties the settings-profile editor to a dialog: the editor starts from a copy of the published
 * list, so edits stay private until publishWorkingList assigns the whole copy back and then
 * notifies the option listeners. Names are made unique against the working copy, which includes
 * entries not yet published. The tooltips sit here for the derived dialogs to share.
 */
#include "Dialogs/Customize/Profiles/ProfileDialogBase.h"

#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>

ProfileDialogBase::ProfileDialogBase(QWidget* parent)
    : QDialog(parent)
    , SettingsProfileEditor(ProfileList::publishedCopy())
{
    // Takes the context help question mark off the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setShowHidden(false);
}

ProfileDialogBase::~ProfileDialogBase() = default;

void ProfileDialogBase::itemAdded(int row, const std::string&, const SettingsSchema& profile)
{
    ProfileList::setDescriptionRole(comboBox(), row, profile);
}

void ProfileDialogBase::publishWorkingList()
{
    setFocus(Qt::OtherFocusReason);
    // The assignment replaces the whole published list, so pointers to its entries must not be
    // kept across this call. Listeners are told afterwards and so find the new list.
    if (SettingsSchemaManager* published = SettingsSchema::publishedManager())
        *published = manager();
    if (Options::KalventGraphOptions* options = Options::KalventGraphOptions::registered())
        options->notifyOptionsChanged(nullptr);
}

std::string ProfileDialogBase::uniqueName(const QString& name) const
{
    return manager().uniqueName(name.toStdString());
}

QString ProfileDialogBase::profileNameToolTip()
{
    return QCoreApplication::translate(
        "ProfileDialogBase", "Enter a new profile name, or select an existing profile to overwrite it.");
}

QString ProfileDialogBase::partsToolTip()
{
    return QCoreApplication::translate("ProfileDialogBase", "Check the settings to store in this profile.");
}
