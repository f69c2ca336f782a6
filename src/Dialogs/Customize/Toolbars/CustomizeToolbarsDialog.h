#pragma once

#include "Profiles/SchemaEditorBase.h"
#include "Profiles/ToolbarSchema.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QDialog>
#include <QTimer>

#include <map>
#include <set>
#include <vector>

class CustomListWidget;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class ToolbarEditorHost;

// "Customize Toolbars": the named toolbar layouts and the toolbar options. The user drags or
// adds commands, controls, separators and spacers into up to eight rows; each edit of the rows
// is written into the current layout 500 ms after the last one (at once when the dialog closes
// or another layout is chosen), published to the global layout list, and the main window
// rebuilds its toolbars. Editing a read-only layout forks an editable copy.
//
// Threads: main thread only; one modal run. The host outlives the dialog.
class CustomizeToolbarsDialog
    : public QDialog,
      public SchemaEditorBase<ToolbarSchema, FontStyleComboBox, ToolbarSchemaManager> {
    Q_OBJECT

public:
    CustomizeToolbarsDialog(ToolbarEditorHost& host, QWidget* parent = nullptr);
    ~CustomizeToolbarsDialog() override;

    // SchemaEditorBase
    void applySchema(const ToolbarSchema& layout) override;
    // applySchema has already shown the chosen entry: nothing is left to refresh.
    void schemaApplied() override { }

    void applyCurrentToolbar();
    // Writes a pending edit now.
    void flushPendingEdit();
    bool hasPendingEdit() const { return m_applyTimer.isActive(); }

    void OnBnClickedAddCommand();
    void OnBnClickedMoveUp();
    void OnBnClickedMoveDown();
    void OnBnClickedDeleteCommand();
    void OnCbnSelchangeScheme();
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnNumberOfRowsChanged(double value);
    void OnToolbarOptionsChanged();

    void done(int result) override;

    CustomListWidget* m_availableCommands = nullptr;
    QToolButton* m_addCommand = nullptr;
    CustomListWidget* m_currentCommands = nullptr;
    QWidget* profilePanel = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    NumericEditWidget* m_numberOfRows = nullptr;
    QToolButton* m_upButton = nullptr;
    QToolButton* m_downButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QCheckBox* m_floatableCheckbox = nullptr;
    QComboBox* m_iconSizeCombo = nullptr;

private:
    void buildForm();
    void initElementIds();
    void fillAvailableElements();
    void initToolbarOptions();
    void fillRow(const ToolbarTable::Row& row);
    // The element's name and icon from the host; false when it gives neither.
    bool describe(int id, QString& name, QIcon& icon) const;
    void renumberRows();
    void moveCurrent(int by);
    int headingCount() const;
    void publish();
    void startApplyTimer() { m_applyTimer.start(); }

    ToolbarEditorHost& m_host;
    QTimer m_applyTimer;
    bool m_applying = false;
    std::vector<int> m_controlIds;
    std::vector<int> m_actionIds;
    std::set<int> m_knownIds;
    std::map<int, QString> m_groupHeadings;
};
