#pragma once

#include "Dialogs/Customize/Profiles/ProfileDialogBase.h"

#include <string>

class ClickableLabel;
class OSXHelpButton;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;
class QWidget;

// "Profile Settings": the full editor of the saved settings profiles. The user picks a
// profile, applies it, creates, renames, copies, deletes (after confirmation) and protects
// profiles, imports and exports profile files, gives a profile a shortcut, edits its
// description and chooses its parts, and stores the live settings into it. Edits go to a copy
// of the published list, which goes back when the dialog finishes (however it is closed) and
// at each Save Profile. Shortcut changes go into the live hotkey table at once and are
// committed to the current keyboard-shortcut set.
//
// Threads: main thread only; one modal run.
class ProfileManagerDlg : public ProfileDialogBase {
    Q_OBJECT

public:
    explicit ProfileManagerDlg(QWidget* parent = nullptr);
    ~ProfileManagerDlg() override;

    // Imports into the published list without messages; with apply, a successful import is
    // put in force. False when nothing was imported.
    static bool importProfileFile(const std::string& path, bool apply);
    // Loads a profile file into the list as a read-only profile and makes it current; a
    // profile with the same non-empty tag is selected instead. False when the file could not be
    // read or loaded (a load failure is logged and shown, whatever showMessages says).
    static bool importProfile(const std::string& path, SettingsSchemaManager& list, bool showMessages);

    // applySchema has already shown the chosen entry: nothing is left to refresh.
    void schemaApplied() override { }
    void applySchema(const SettingsSchema& profile) override;
    void noSchemaSelected() override;

    QWidget* m_topProfilesPanel = nullptr;
    QLabel* m_profilesLabel = nullptr;
    FontStyleComboBox* schemeList = nullptr;
    QPushButton* m_activateProfileButton = nullptr;
    QPushButton* createSchemeButton = nullptr;
    QPushButton* saveSchemeButton = nullptr;
    QPushButton* deleteSchemeButton = nullptr;
    QCheckBox* isReadOnlyCheckbox = nullptr;
    QLabel* m_newNameLabel = nullptr;
    FontStyleComboBox* m_newProfileCombo = nullptr;
    QLineEdit* m_profileName = nullptr;
    QComboBox* m_categoryCtrl = nullptr;
    QTextEdit* m_descriptionCtrl = nullptr;
    QKeySequenceEdit* m_hotkey = nullptr;
    QPushButton* m_clearKeyButton = nullptr;
    QPushButton* m_importFromFileButton = nullptr;
    QPushButton* m_exportToFileButton = nullptr;
    QListWidget* m_properties = nullptr;
    ClickableLabel* m_checkTypesAll = nullptr;
    ClickableLabel* m_checkTypesNone = nullptr;
    QPushButton* m_writeSettingsToProfileButton = nullptr;
    QPushButton* m_helpButtonWin = nullptr;
    OSXHelpButton* m_helpButtonMac = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void fillPartsList(bool resize);
    void showProfile();
    void enableProfileFields();
    void commitChanges();
    void storeDescription();
    void setTexts(SettingsSchema& profile, const std::string& description, const std::string& category);

    void onActivate();
    void onSaveProfile();
    void onCreateNew();
    void OnBnClickedSaveScheme();
    void onDelete();
    void onReadOnly();
    void OnCbnSelchangeScheme();
    void onPartChanged(QListWidgetItem* item);
    void onShortcut();
    void onClearKey();
    void onImport();
    void onExport();

    bool m_categorySetByUser = false;
};
