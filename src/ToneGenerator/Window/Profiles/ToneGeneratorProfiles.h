#pragma once

#include "Profiles/SchemaTreeLoader.h"
#include "Profiles/SchemaTreeLoaderCallback.h"
#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"
#include "ToneGenerator/Window/ToneGeneratorProfileList.h"

#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItem;
class QTreeView;
class ToneGeneratorWindowHost;

// The modal "Generator Profiles" dialog: the generator profiles in a tree by
// category, renamed, copied, edited in place, deleted, made read-only, moved
// between categories by drag and drop, and exchanged with profile files.
// Every change goes into the list at once; closing keeps them.
//
// Threads: main thread only. The list and the host outlive the dialog.
class ToneGeneratorProfiles : public QDialog, public SchemaTreeLoaderCallback {
    Q_OBJECT

public:
    ToneGeneratorProfiles(ToneGeneratorWindowHost& host, ToneGeneratorProfileList& list, QWidget* parent,
        const std::string& profileName);
    ~ToneGeneratorProfiles() override;

    // The only profile selected at the last selection change; empty for none or several.
    const std::string& selectedProfileName() const { return m_selectedProfileName; }

    void done(int result) override;
    void schemasDropped(const QList<QByteArray>& names, const QString& category) override;

    void reloadTree();
    void updateSelectionStatus();
    void onRenameCopy();
    void onDelete();
    void onReadOnlyClicked();
    void onImport();
    void onExport();
    // Imports the files as one action and reports once.
    void importFiles(const QStringList& paths);

    QTreeView* treeView() const { return m_profilesTreeView; }
    SchemaTreeLoader<ToneGeneratorProfileList>& treeLoader() { return *m_treeLoader; }
    QLabel* statusLabel() const { return m_msgLabel; }
    QPushButton* renameCopyButton() const { return m_renameCopyButton; }
    QPushButton* deleteButton() const { return m_deleteSchemeButton; }
    QCheckBox* readOnlyBox() const { return m_isReadOnlyCheckbox; }
    QPushButton* exportButton() const { return m_exportToFileButton; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void onItemChanged(QStandardItem* item);
    void report(const ProfileImportResult& result);
    void selectNames(const std::vector<std::string>& names);

    ToneGeneratorWindowHost& m_host;
    ToneGeneratorProfileList& m_list;
    QTreeView* m_profilesTreeView;
    QPushButton* m_renameCopyButton;
    QPushButton* m_deleteSchemeButton;
    QCheckBox* m_isReadOnlyCheckbox;
    QPushButton* m_importFromFileButton;
    QPushButton* m_exportToFileButton;
    QLabel* m_msgLabel;
    std::unique_ptr<SchemaTreeLoader<ToneGeneratorProfileList>> m_treeLoader;
    std::string m_initialProfileName;
    std::string m_selectedProfileName;
};
