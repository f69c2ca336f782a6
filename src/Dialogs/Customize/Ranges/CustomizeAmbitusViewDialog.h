#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/SchemaEditorBase.h"
#include "Widgets/Combos/FontStyleComboBox.h"

class CustomizeAmbitusDataCtrl;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

using AmbitusDataSchemaManager = SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames>;

// The settings page "Fundamental Ranges": picks, renames, copies, deletes,
// hides and protects the voice-range sets that the staff view draws, and
// edits the chosen set's ranges in a property grid. It works on its own copy
// of the program's list; OnOK copies the list back, puts the chosen set in
// force and tells the views. The first edit of a read-only set goes into a
// new editable copy under a unique name.
//
// Threads: main thread only. Rebuilds of the grid that an edit in the grid
// asks for run on the next event-loop turn, after the edited row's editor
// has returned.
class CustomizeAmbitusViewDialog
    : public OptionsPage,
      public CustomizeUIPropertyCtrl::Client,
      public SchemaEditorBase<Options::AmbitusData, FontStyleComboBox, AmbitusDataSchemaManager> {
    Q_OBJECT

public:
    explicit CustomizeAmbitusViewDialog(QWidget* parent = nullptr);
    ~CustomizeAmbitusViewDialog() override;

    std::string helpId() const override { return "ref-settings-fundamentalRanges"; }
    void readOptions() override;

    // SchemaEditorBase.
    void schemaApplied() override { SetModified(); }
    void applySchema(const Options::AmbitusData& preset) override { onSchemaSelected(preset); }
    virtual void onSchemaSelected(const Options::AmbitusData& preset);

    QFrame* frame;
    QLabel* m_titleLabel;
    QLabel* m_hideCategoryLabel;
    CustomizeAmbitusDataCtrl* m_propertyControl;
    QWidget* profilePanel;
    QLabel* label;
    FontStyleComboBox* schemeListCombo;
    QPushButton* renameCopyButton;
    QPushButton* deleteButton;
    QCheckBox* isReadOnlyCheckBox;
    QCheckBox* isVisibleCheckBox;
    QGroupBox* groupBox;
    QToolButton* addButton;
    QToolButton* removeButton;
    QToolButton* moveUpButton;
    QToolButton* moveDownButton;

public slots:
    void OnRebuildPropertyControl() override;
    void OnPropertyChanged(QtProperty* property, const QVariant& value) override;
    void OnSelectionChanged(QtProperty* property = nullptr) override;
    void OnOK() override;
    void OnCancel();
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnBnClickedAdd();
    void OnBnClickedRemove();
    void OnBnClickedMovedown();
    void OnBnClickedMoveup();
    void OnBnClickedVisible();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    // Stores the grid's copy as the current set (or a copy of it) and rebuilds.
    void storeGridData();
    // The range index of the grid's current row when it is a range group, else -1.
    int currentRangeIndex() const;
    void selectRange(int index);
    void moveRange(int offset);
    void saveExpansion();
    void restoreExpansion();
    void showPending();

    bool m_structureChanged = false;
    // A display that an edit in the grid asked for, waiting for the next turn.
    bool m_displayPending = false;
    bool m_copyPending = false;
};
