#pragma once

#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsCtrl.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/SchemaEditorBase.h"
#include "Widgets/Combos/FontStyleComboBox.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The settings page "Fonts and Colors": the list of named font and colour
// schemes (choose, rename or copy, delete, protect) beside the grid of the
// current scheme's fonts and colours. Edits go into the page's copy of the
// list; OnOK copies it back, puts the current scheme's colours and fonts in
// force and makes the views redraw. An edit of a read-only scheme goes into a
// new editable copy under a unique name.
//
// Threads: main thread only. The form's widgets are children of the page.
class CustomizeFontsAndColorsDialog
    : public OptionsPage,
      public CustomizeUIPropertyCtrl::Client,
      public SchemaEditorBase<FontAndColorSchema, FontStyleComboBox, FontAndColorSchemaManager> {
    Q_OBJECT

public:
    static constexpr const char* kExpansionNode = "FontsAndColors";

    explicit CustomizeFontsAndColorsDialog(QWidget* parent = nullptr);
    ~CustomizeFontsAndColorsDialog() override;

    std::string helpId() const override { return "ref-settings-fonts-and-colors"; }
    void readOptions() override;

    // CustomizeUIPropertyCtrl::Client.
    void OnPropertyChanged(QtProperty* property, const QVariant& value) override;
    // SchemaEditorBase.
    void applySchema(const FontAndColorSchema& schema) override;
    void schemaApplied() override { SetModified(); }
    // Without a chosen scheme the values shown stay as they are.
    void noSchemaSelected() override { }
    QString itemText(const QString& displayName, const FontAndColorSchema&) const override { return displayName; }

    CustomizeFontsAndColorsCtrl* propertyControl() const { return m_propertyControl; }
    FontStyleComboBox* schemeListCombo() const { return m_schemeListCombo; }
    QPushButton* renameCopyButton() const { return m_renameCopyButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QCheckBox* readOnlyCheckBox() const { return m_isReadOnlyCheckBox; }
    QWidget* profilePanel() const { return m_profilePanel; }

public slots:
    void OnOK() override;
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    Options::ExpansionState::Node* expansionNode() const;
    void saveGridState();
    void restoreGridState();

    QLabel* m_titleLabel = nullptr;
    CustomizeFontsAndColorsCtrl* m_propertyControl = nullptr;
    QWidget* m_profilePanel = nullptr;
    QLabel* m_profileLabel = nullptr;
    FontStyleComboBox* m_schemeListCombo = nullptr;
    QPushButton* m_renameCopyButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QCheckBox* m_isReadOnlyCheckBox = nullptr;
    // Stands in for the option set's node when no engine runs.
    mutable Options::ExpansionState::Node m_ownNode;
};
