#pragma once

#include <QFileDialog>
#include <functional>
#include <QObject>
#include <QString>
#include <QStringList>

class ExportDocument;
class ExportFileNames;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class RecentItemList;

// Drives the output folder and file-name widgets of an export dialog over an ExportFileNames
// record: shows what an export of the followed document would be called, validates folder and
// name before an export and builds the output path. Main thread only; the widgets belong to the
// dialog's form, the record and the folder history to the dialog.
class ExportFileNamesController : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QComboBox* folderCombo = nullptr; // editable
        QAbstractButton* selectFolderButton = nullptr;
        QCheckBox* useRecordingFolderCheck = nullptr;
        QCheckBox* openFolderCheckBox = nullptr;
        QLineEdit* fileNameEdit = nullptr;
        QAbstractButton* browseFileButton = nullptr;
        QCheckBox* useRecordingNameCheck = nullptr;
    };

    // noun: the translated word for what is exported ("audio").
    ExportFileNamesController(QWidget* parent, const Widgets& widgets, ExportFileNames* record,
        RecentItemList* folderHistory, const QString& defaultExtension, const QStringList& allowedExtensions,
        const QString& fileDialogFilter, const QString& noun);

    void applyTexts(const QString& noun);
    void connectWidgets();
    void loadFolderHistory();
    void updateFolderFromSession(const ExportDocument* document);
    void updateFileNameFromSession(const ExportDocument* document);
    // Shows its own warning and returns false when folder or name cannot be used; a missing
    // folder is created.
    bool validate(const QString& missingFolderMessage);
    void storeToOptions();
    void addFolderToHistory();
    QString outputFilePath() const;
    void setFileTypes(const QString& defaultExtension, const QStringList& allowedExtensions, const QString& filter);
    void setExtension(const QString& extension);

    static QString replaceExtension(const QString& extension, const QString& name);
    // The entry of the ";;"-separated filter that names the suffix; empty when none does.
    static QString filterForSuffix(const QString& filter, const QString& suffix);
    // A QFileDialog::getSaveFileName that refuses protected locations and asks again.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
        const QString& filter, QString* selectedFilter, QFileDialog::Options options);
    // Replaces the chooser in tests; null restores QFileDialog.
    using SaveFileChooser = std::function<QString(
        QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options)>;
    static void setSaveFileChooserForTesting(SaveFileChooser chooser);

    const Widgets& widgets() const { return m_widgets; }

signals:
    void fileNameChanged(bool requestFilenameUpdate = false);
    void outputFolderChanged(bool requestFolderUpdate = false);
    void extensionTyped(const QString& extension);

private:
    void checkTypedExtension(const QString& name);
    void normalizeNameField();
    void chooseFolder();
    void chooseFile();
    void warn(const QString& title, const QString& text) const;
    QWidget* parentWidget() const;

    Widgets m_widgets;
    ExportFileNames* m_record;
    RecentItemList* m_folderHistory;
    QStringList m_allowedExtensions;
    QString m_fileDialogFilter;
    bool m_updating = false;
};
