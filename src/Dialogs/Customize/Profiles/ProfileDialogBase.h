#pragma once

#include "Dialogs/Customize/Profiles/ProfileList.h"

#include <QDialog>

// The base of the save-profile dialog and the profile manager: a dialog holding the
// settings-profile editor, which works on a copy of the published settings-profile list until
// the dialog copies it back.
//
// Threads: main thread only.
class ProfileDialogBase : public QDialog, public SettingsProfileEditor {
    Q_OBJECT

public:
    explicit ProfileDialogBase(QWidget* parent);
    ~ProfileDialogBase() override;

    void itemAdded(int row, const std::string& name, const SettingsSchema& profile) override;

protected:
    // Moves the focus to the dialog (a description being typed is taken first), copies the
    // working list into the published one and tells the option-change listeners.
    void publishWorkingList();
    // name made unique in the working list.
    std::string uniqueName(const QString& name) const;
    static QString profileNameToolTip();
    static QString partsToolTip();
};
