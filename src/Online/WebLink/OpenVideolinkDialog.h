#pragma once

// The modal dialog that opens audio or video from a web link: the user's
// consent to running the media downloader, its installation or background
// self-update, the link check on a pool thread, the audio and video format
// lists with their coupling, the output folder and file name. The dialog
// downloads nothing; after acceptance the caller reads the checked link, the
// format selector and the output path.
//
// Only http(s) links with a host are checked. Each check takes the next
// generation at submission; a result whose generation or link is no longer
// current is dropped. The render pause of a check is taken and released on
// the main thread.
//
// Threads: main thread, except the check task and the self-update task,
// which run on the global thread pool. The check task reaches only a shared
// block (result, its mutex and the generation) that outlives the dialog; the
// self-update task touches nothing of the dialog.

#include "Online/WebLink/OpenVideolinkDialogForm.h"
#include "Online/WebLink/WebLinkRunner.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class RhiRenderPause;
class WebLinkHost;

class OpenVideolinkDialog : public QDialog {
    Q_OBJECT
public:
    struct VerifyResult {
        QString url;
        QString title;
        QString fileName;
        QString description;
        QString defaultFormatId;
        double duration = 0.0;
        QJsonArray formats;
        bool ok = false;
        int errorKind = 0;
    };

    using FolderChooser
        = std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;
    using FileChooser = std::function<QString(
        QWidget* parent, const QString& caption, const QString& start, const QString& filter)>;

    // runner and host default to the standard runner and the installed host; a
    // runner given here must outlive the dialog's pool tasks.
    explicit OpenVideolinkDialog(
        QWidget* parent = nullptr, WebLinkRunner* runner = nullptr, WebLinkHost* host = nullptr);
    ~OpenVideolinkDialog() override;

    void verifyURL(const QString& text);
    void cancelVerification();
    // The selector for the current choice; expectedSize is left alone when nothing is chosen.
    QString formatSelector(qint64* expectedSize) const;
    static QString messageForError(int errorKind, bool brief);
    void showUrlError(const QString& text);

    QString url() const { return m_url; }
    QString outputPath() const { return m_outputPath; }
    bool urlVerified() const { return m_urlVerified; }
    bool confirmed() const { return m_confirmed; }
    const Ui::OpenVideolinkDialog& form() const { return m_ui; }
    // True while a link check runs.
    bool isVerifying() const { return m_verifyWatcher != nullptr; }
    bool isUpdating() const { return m_updating.load(); }

    // Returns the stored consent; when store is set, then stores value.
    static bool confirmedSetting(bool store, bool value);
    static QStringList recentFolders();

    // The system's folder dialog and the export save dialog unless replaced (tests).
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    void accept() override;
    void done(int result) override;

public slots:
    void showDisclaimer();
    void pasteLink();
    void browseFolder();
    void saveAs();

private slots:
    void onVerifyFinished();
    void onUpdateFinished();
    void onDisclaimerClicked(bool checked);
    void onLinkEditingFinished();
    void onAudioFormatChanged(int index);
    void onVideoFormatChanged(int index);

private:
    struct Shared {
        QMutex mutex;
        VerifyResult result;
        std::atomic<quint32> generation { 0 };
    };

    bool verifyAndDownloadYTDownloader();
    void ensureJsRuntime();
    void fillFormatLists();
    void selectFormat(MediaFormatComboBox* list, const QString& id);
    QString chosenVideo() const;
    QString chosenAudio() const;
    void updateFileNameSuffix();
    void updateOutputPath();
    void updateOpenButton();
    void addRecentFolder(const QString& folder);

    Ui::OpenVideolinkDialog m_ui;
    WebLinkRunner& m_runner;
    WebLinkHost* m_host;
    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<void>* m_verifyWatcher = nullptr;
    std::unique_ptr<RhiRenderPause> m_renderPause;
    std::atomic<bool> m_updating { false };
    QFutureWatcher<void> m_updateWatcher;
    bool m_confirmed = false;
    bool m_urlVerified = false;
    QString m_url;
    double m_duration = 0.0;
    QJsonArray m_formats;
    QMap<QString, qint64> m_formatSizes;
    QString m_defaultFormatId;
    QString m_outputPath;
    QString m_linkHint;
    QString m_jsRetriedUrl;
    FolderChooser m_chooseFolder;
    FileChooser m_chooseFile;
};
