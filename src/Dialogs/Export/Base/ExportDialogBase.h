#pragma once

#include "Analysis/Updates/FreqViewRangeListener.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Core/Frames/FrameRange.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class ExportRangeController;
class ExportTarget;
class FileProgressDialog;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SettingsCheckBox;

// The modeless base of the export dialogs that write the open document to a file. It follows
// the active document (its selection, edits and visible range), runs the "Export Now" sequence
// (validation, the overwrite question, storing the choices, the export, closing unless "Keep
// dialog open") and binds the two per-dialog check boxes to settings keys. A closed dialog
// deletes itself.
// Threads: main thread only. The document (ExportTarget) is not owned; the dialog registers as
// range listener with at most one document at a time and leaves it on destruction.
class ExportDialogBase : public ModelessDialog, public AppEngineListener, public FreqViewRangeListener {
    Q_OBJECT
public:
    explicit ExportDialogBase(QWidget* parent = nullptr);
    ~ExportDialogBase() override;

    static void setupKeepOpenCheckBox(SettingsCheckBox* box, const QString& key);
    // Keyboard-shortcut exports: command is a hotkey table index.
    static void setShortcutButtonText(QAbstractButton* button, int command);
    static QString noShortcutText();
    // False, after a warning naming the command (message's %1), when it has no key sequence.
    static bool checkShortcutAssigned(QWidget* parent, int command, const QString& message);

    ExportTarget* target() const { return m_target; }
    ExportFileNamesController* fileNames() const { return m_fileNames; }
    ExportRangeController* rangeController() const { return m_rangeController.get(); }
    // The range handed to the export: [0,0] for the entire recording.
    FrameRange exportFrameRange() const;
    bool openFolderOnExport() const;

    // Follow another document; a null target forgets the current one.
    virtual void setTarget(ExportTarget* target);
    virtual void targetClosing(ExportTarget* target);
    void refreshRangeLabels();

    // AppEngineListener.
    void onActiveSessionChanged(FileSession* session) override;
    void onSessionClosing(FileSession* session) override;
    void onSelectionChanged(FileSession* session) override;
    void onChannelRolesChanged(FileSession* session) override;
    void onDataModified(FileSession* session) override;
    // FreqViewRangeListener.
    void freqViewRangeChanged(const FrameRange& frames, const TimeRange& times) override;
    // The dialog follows the visible range only, not the pointer.
    void hoverCursorMoved(int32_t, double) override { }

public slots:
    void exportNow();
    void done(int result) override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    virtual bool doExport() = 0;
    virtual bool canExport() { return true; }
    virtual void storeOptions() { }
    virtual void targetChanged() { }
    virtual QString missingFolderMessage() const = 0;
    virtual int exportTimeRange() const { return 2; }
    virtual void setExportTimeRange(int) { }

    void initExportControls(ExportFileNamesController* fileNames, SettingsCheckBox* openFolderCheck,
        const QString& openFolderKey, SettingsCheckBox* keepOpenCheck, const QString& keepOpenKey,
        QAbstractButton* exportButton);
    void setupHelpButton(QAbstractButton* helpButton, const QString& helpId);
    void placeWindow();

    // The folder row (0) and the file-name rows (3, 4) of the output-file group; the two folder
    // check boxes are created between them (tab order) and placed by the caller.
    void buildFileRows(QGroupBox* group, QGridLayout* grid);
    ExportFileNamesController::Widgets fileWidgets() const;
    QCheckBox* useRecordingFolderCheck() const { return m_useRecordingFolder; }
    SettingsCheckBox* openDestFolderCheck() const { return m_openDestFolder; }
    QLineEdit* fileNameEdit() const { return m_fileName; }
    // Connects the controller given to initExportControls to its widgets and fills them for the
    // current document.
    void startFileNames();
    // Refills folder or name from the document whenever the controller asks for it.
    void followSessionFileNames();

    // The range group (selected, visible and entire range with their labels) and its controller.
    QGroupBox* buildRangeGroup();
    void initRangeControls();

    // Runs write under a file progress dialog with rendering paused. Afterwards reveals the file
    // when asked, or, unless cancelled, warns with errorText (%1: the path). True when written.
    bool writeExportFile(const QString& path, const std::function<bool(FileProgressDialog&)>& write,
        const QString& errorText);

private:
    void listenTo(ExportTarget* target);
    void storeAll();

    QString m_helpId;
    QComboBox* m_outputFolder = nullptr;
    QPushButton* m_selectFolder = nullptr;
    QCheckBox* m_useRecordingFolder = nullptr;
    SettingsCheckBox* m_openDestFolder = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_selectFileName = nullptr;
    QCheckBox* m_useFileName = nullptr;
    QGroupBox* m_rangeGroup = nullptr;
    QButtonGroup* m_rangeButtons = nullptr;
    QRadioButton* m_selectedRange = nullptr;
    QRadioButton* m_visibleRange = nullptr;
    QRadioButton* m_entireRange = nullptr;
    QLabel* m_selectedRangeLabel = nullptr;
    QLabel* m_visibleRangeLabel = nullptr;
    QLabel* m_entireRangeLabel = nullptr;
    ExportTarget* m_target = nullptr;
    ExportFileNamesController* m_fileNames = nullptr;
    QPointer<SettingsCheckBox> m_openFolderCheck;
    QPointer<SettingsCheckBox> m_keepOpenCheck;
    QPointer<QAbstractButton> m_exportButton;
    std::unique_ptr<ExportRangeController> m_rangeController;
    ExportTarget* m_listenedTarget = nullptr;
    QTimer m_rangeRefreshTimer;
};
