#pragma once

#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysCtrl.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/SchemaEditorBase.h"
#include "Widgets/Combos/FontStyleComboBox.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// The settings page "Keyboard Shortcuts": the shortcut grid of the selected set at the left,
// the set combo with Rename / Copy, Delete, Read-only and the Add Key / Clear Key buttons at
// the right. Every edit goes into a working copy of the global hotkey-set list; the first edit
// of a read-only set forks it into an editable copy. Applying copies the list back, makes the
// current set's table the live one and lets the main window take the new shortcuts.
//
// Threads: main thread only. The page owns its form; the engine's option set (expansion state)
// must outlive it.
class CustomizeHotkeysDialog : public OptionsPage,
                               public CustomizeHotkeysCtrl::Client,
                               public SchemaEditorBase<HotkeySchema, FontStyleComboBox, HotkeySchemaManager> {
    Q_OBJECT

public:
    static constexpr const char* kStateNode = "Hotkeys";

    explicit CustomizeHotkeysDialog(QWidget* parent = nullptr);
    ~CustomizeHotkeysDialog() override;

    std::string helpId() const override { return "ref-settings-keyboard"; }

    // CustomizeHotkeysCtrl::Client: stores the grid's edit.
    void OnPropertyChanged(QTreeWidgetItem* row, const QVariant& value) override;

    // SchemaEditorBase
    void schemaApplied() override;
    void applySchema(const HotkeySchema& schema) override;

    CustomizeHotkeysCtrl* m_propertyControl = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* profilePanel = nullptr;
    QLabel* label = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QToolButton* addKeyButton = nullptr;
    QToolButton* clearKeyButton = nullptr;

public slots:
    void OnOK() override;
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnBnClickedClearhotkey();
    void OnBnClickedAddKey();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void saveGridState();
};
