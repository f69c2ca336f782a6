#pragma once

#include "Dialogs/Export/Base/RecentItemList.h"
#include "Settings/Export/ProjectArchiveExportOptions.h"

#include <QDialog>
#include <QString>

#include <memory>

class ExportFileNamesController;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class SessionExportTarget;
class SessionHandle;
class SettingsCheckBox;

// Asks where, and under which name, a document is saved as a ".tqproj" project folder, and
// whether the project carries copies of its source media. It saves nothing: the caller saves to
// the returned path. The choices live in the engine's project-export record (MediaDialogHost),
// written back when the user saves. Modal; main thread only; the document is not owned.
class SaveProjectAsDialog : public QDialog {
    Q_OBJECT
public:
    // document may be null.
    SaveProjectAsDialog(QWidget* parent, SessionHandle* document);
    ~SaveProjectAsDialog() override;

    // Runs the dialog; true with the path and the source-media choice when the user saved.
    static bool getSaveProjectPath(
        QWidget* parent, SessionHandle* document, QString& projectPath, bool& includeSourceMedia);

    QString projectPath() const { return m_projectPath; }
    bool includeSourceMedia() const { return m_includeSourceMedia; }

private slots:
    void onAccepted();
    void onFileNameChanged(bool requestFilenameUpdate);
    void onOutputFolderChanged(bool requestFolderUpdate);

private:
    void buildForm();

    SessionHandle* m_document;
    std::unique_ptr<SessionExportTarget> m_target;
    Options::ProjectArchiveExportOptions m_options;
    RecentItemList m_recentFolders;
    ExportFileNamesController* m_fileNames = nullptr;
    QString m_projectPath;
    bool m_includeSourceMedia = false;

    QComboBox* m_folderCombo = nullptr;
    QPushButton* m_selectFolder = nullptr;
    QCheckBox* m_useRecordingFolder = nullptr;
    SettingsCheckBox* m_openDestFolder = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_selectFile = nullptr;
    QCheckBox* m_useFilename = nullptr;
    QCheckBox* m_includeSourceMediaCheck = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
