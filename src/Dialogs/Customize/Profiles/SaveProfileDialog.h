#pragma once

#include "Dialogs/Customize/Profiles/ProfileDialogBase.h"

class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Save Profile": writes the live settings of the checked parts into a named settings profile,
// new or existing. "Advanced Profile Settings…" saves the name and parts without the settings
// and sets advanced, after which the main window opens the profile manager.
//
// Threads: main thread only; one modal run.
class SaveProfileDialog : public ProfileDialogBase {
    Q_OBJECT

public:
    explicit SaveProfileDialog(QWidget* parent = nullptr);
    ~SaveProfileDialog() override;

    // The common save of both exits; false only when the settings were to be stored and no
    // profile is current.
    bool saveProfile(bool storeSettings);
    bool advanced() const { return m_advanced; }
    const SettingsSchema& stagedProfile() const { return m_staged; }

    // applySchema has already shown the chosen entry: nothing is left to refresh.
    void schemaApplied() override { }
    void applySchema(const SettingsSchema& profile) override;

    QLabel* label = nullptr;
    FontStyleComboBox* schemeList = nullptr;
    QFrame* frame = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_6 = nullptr;
    QListWidget* m_properties = nullptr;
    QPushButton* m_advancedButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

public slots:
    void OnCbnSelchangeScheme();
    void OnBnClickedAdvanced();
    void trimProfileName();
    void OnBnClickedWriteSettingsToProfile();
    void OnNMClickProperties(QListWidgetItem* item);
    void ensureProfileNameNotEmpty(const QString& text);

private:
    void buildForm();
    void fillPartsList();
    QString defaultName() const;
    QString nameText() const;
    void setNameText(const QString& text);

    SettingsSchema m_staged;
    // The included parts of the profile last taken from the list, and whether the user chose
    // it there: a save keeps that profile's parts that the list does not show.
    int64_t m_takenIncluded = 0;
    bool m_chosenFromList = false;
    bool m_advanced = false;
};
