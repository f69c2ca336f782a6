#pragma once

#include "Core/Xml/XmlElement.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SchemaManagerBase;

// Asks for the name (and, where the kind has them, the description and
// category) under which a schema editor saves, renames or copies an entry,
// and exports the entry to a settings-profile file. Apart from the export
// the dialog changes nothing: the caller reads the answers after exec().
//
// Threads: main thread only.
class SaveSchemaDialog : public QDialog {
    Q_OBJECT

public:
    enum SaveAction : int32_t { NoAction = 0, Rename = 1, Copy = 2 };

    // The entry "Export to File" writes, independent of its record type.
    struct ExportTarget {
        // Writes the entry under the name into its list's table element.
        std::function<void(XmlElement& table, const std::string& name)> writeSchema;
        // Takes the description and category into the entry; may be empty.
        std::function<void(const std::string& description, const std::string& category)> setTexts;
    };

    // description and category are ignored without showDetails; schemaList,
    // exportSchema, categories and titleText may be null (no export, no
    // categories, no title label).
    SaveSchemaDialog(const std::string& name, const std::string& description, const std::string& category,
        bool offerOverwrite, bool allowRename, bool showDetails, bool offerVowelChartDefault, QWidget* parent,
        const SchemaManagerBase* schemaList, const ExportTarget* exportSchema,
        const std::vector<std::string>* categories, const QString* titleText);
    ~SaveSchemaDialog() override;

    // "Create New Profile" when creating, else "Rename / Copy Profile".
    void setRenaming(bool creating);

    std::string name() const;
    std::string description() const;
    std::string category() const;
    bool overwriteExisting() const;
    bool setAsDefaultVowelChart() const;
    int32_t saveAction() const { return m_saveAction; }

    // The extension of settings-profile files, ".tqxp".
    static const QString& settingsProfileExtension();
    // "Tonaspect Video Settings (*.tqxp);;All Files (*.*)", translated.
    static QString settingsProfileFileFilter();

    // Form widgets, for the callers' layout checks and for tests.
    QLineEdit* nameEdit() const { return m_schemaName; }
    QLineEdit* descriptionEdit() const { return m_schemaDescription; }
    QComboBox* categoryBox() const { return m_category; }
    QCheckBox* overwriteBox() const { return m_overwriteExistingControl; }
    QCheckBox* vowelChartBox() const { return m_setAsDefaultVowelChartProfile; }
    QGroupBox* saveActionGroup() const { return m_groupBox; }
    QRadioButton* renameButton() const { return m_renameAction; }
    QRadioButton* copyButton() const { return m_copyAction; }
    QPushButton* exportButton() const { return m_exportToFileButton; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QLabel* titleLabel() const { return m_titleLabel; }

protected:
    virtual void initDialog();

private:
    void buildForm();
    void onSave();
    void exportToFile();

    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_schemaName = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLineEdit* m_schemaDescription = nullptr;
    QLabel* m_categoryLabel = nullptr;
    QComboBox* m_category = nullptr;
    QWidget* m_overwritePanel = nullptr;
    QCheckBox* m_overwriteExistingControl = nullptr;
    QCheckBox* m_setAsDefaultVowelChartProfile = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QRadioButton* m_renameAction = nullptr;
    QRadioButton* m_copyAction = nullptr;
    QPushButton* m_exportToFileButton = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;

    bool m_offerOverwrite;
    bool m_offerVowelChartDefault;
    bool m_allowRename;
    int32_t m_saveAction = NoAction;
    const SchemaManagerBase* m_schemaList;
    const ExportTarget* m_exportSchema;
};
