#pragma once

// The modal form that sends a message with diagnostic files (log, settings
// and, on request, a screenshot, up to ten seconds of the visible audio and
// the project file) to the support service, as one signed multipart POST.
// In crash-report mode it also sends the saved crash report and offers the
// restart choices, which the caller reads after exec.
//
// Threads: main thread only. Sending waits in the HTTP client's local event
// loop with the dialog disabled. Attachments that the dialog makes live in a
// private folder of the user (0700) and are removed with the dialog.

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <memory>

class FileManager;
struct FrameRange;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class WaitCursor;

class SendSupportRequestDialog : public QDialog {
    Q_OBJECT
public:
    explicit SendSupportRequestDialog(
        QWidget* parent = nullptr, bool crashReport = false, const QString& crashReportPath = {});
    ~SendSupportRequestDialog() override;

    void setCrashTime(const QDateTime& time);

    // The form's widgets, in tab order first.
    QLabel* textLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLabel* m_msgLabel = nullptr;
    QPlainTextEdit* messageEdit = nullptr;
    QCheckBox* m_attachScreenshot = nullptr;
    QCheckBox* m_attachAudioRecording = nullptr;
    QCheckBox* m_attachProjectFile = nullptr;
    QCheckBox* m_restartAppAfterCrash = nullptr;
    QCheckBox* m_restartInSafeMode = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    const QStringList& temporaryFiles() const { return tempFiles; }

    static bool isValidEmail(const QString& address);
    // Up to ten seconds of the store from the start of the visible range (both ends clamped to
    // the store's length) as 16-bit FLAC at path; false when there is nothing to write.
    static bool writeAudioClip(FileManager& store, const FrameRange& visible, const QString& path);

public slots:
    void onAccepted();
    void onLinkActivated(const QString& link);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Every box the dialog shows goes through here; OK is the only button.
    virtual void showBox(
        QMessageBox::Icon icon, const QString& title, const QString& text, Qt::TextFormat format);

    bool send(const QString& name, const QString& email, const QString& message);
    QString makeScreenshot();
    QString makeAudioClip();
    static QString projectFilePath();

private:
    void buildForm();
    void applyMode();
    void fillHeading(const QString& heading);
    void loadContact();
    void saveContact();
    void onSent();
    void onSendFailed(const QString& reason);
    // A new empty file of the private attachment folder, kept until the dialog goes.
    QString newAttachmentPath(const QString& pattern);

    bool crashReport = false;
    bool painted = false;
    bool systemCheckNoted = false;
    QString userSettingsPath;
    QString logFilePath;
    QString crashReportPath;
    QStringList tempFiles;
    std::unique_ptr<WaitCursor> waitCursor;
};
