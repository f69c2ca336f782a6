#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class DataManager;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class SessionHandle;

// The modal "Project Media" window: a summary of the document and, as a tree grouped by where
// each file lives, every media file the document uses, with the probe text of the selected one.
// It shows a file in the file manager, copies its path, or ends with AdjustOffsets so that the
// caller opens the track-offset window with offsetStream() checked. It changes nothing.
// Main thread only; the document is not owned and must outlive the dialog.
class ProjectMediaBrowser : public QDialog {
    Q_OBJECT
public:
    static constexpr int AdjustOffsets = 2;

    enum MediaGroup {
        ExternalFiles = 1,
        ProjectFiles = 2,
        TemporaryFiles = 3,
        WorkingCopies = 4,
        MissingFiles = 5
    };

    struct MediaEntry {
        QString name;
        QString formatText;
        QString startText;
        uint32_t stream = 0;
        QString sizeText;
        QString path;
        bool viaConversionCache = false;
        int32_t group = ExternalFiles;
        bool isVideo = false;
        bool isSessionFile = false;
    };

    ProjectMediaBrowser(QWidget* parent, SessionHandle* document);
    ~ProjectMediaBrowser() override;

    uint32_t offsetStream() const { return m_offsetStream; }
    const QList<MediaEntry>& entries() const { return m_entries; }

    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Text rules of the inventory.
    static QString normalizedPath(const QString& path);
    static bool isInsideFolder(const QString& path, const QString& folder);
    static QString joinParts(const QStringList& parts);
    static QString sizeText(int64_t bytes);
    static QString channelsText(int channels);
    static QString bitDepthText(const QString& path, int formatCode);
    static QString bitDepthTextForBits(const QString& path, int bits);
    static QString groupTitle(int group);
    QString groupDescription(int group) const;
    int classifyPath(const QString& path) const;
    QString displayPath(const QString& path) const;

private:
    void buildForm();
    void collectMedia();
    void collectFirstTrack();
    void collectSecondTrack();
    void collectVideo();
    void collectSessionFile();
    void fillSessionInfo();
    void buildMediaTree();
    void updateButtons();
    std::optional<MediaEntry> selectedEntry() const;
    QString mediaInfoText(const QString& path);
    void setElidedText(QLabel* label, const QString& text);
    void onSelectionChanged();
    void onShowInFolder();
    void onCopyPath();
    void onAdjustTrackOffsets();
    QString startTextOf(uint32_t stream) const;
    MediaEntry entryFor(const QString& path, uint32_t stream) const;

    SessionHandle* m_document;
    QStandardItemModel* m_model = nullptr;
    QList<MediaEntry> m_entries;
    QHash<QString, QString> m_mediaInfoCache;
    QString m_cacheFolder;
    QString m_tempFolder;
    QString m_projectFolder;
    QString m_locationText;
    QString m_selectedPathText;
    uint32_t m_offsetStream = 0;

    QLabel* m_docName = nullptr;
    QLabel* m_docPath = nullptr;
    QLabel* m_docStorage = nullptr;
    QLabel* m_docFormat = nullptr;
    QLabel* m_docLength = nullptr;
    QTreeView* m_mediaList = nullptr;
    QLabel* m_selectedPath = nullptr;
    QPlainTextEdit* m_mediaInfo = nullptr;
    QPushButton* m_revealButton = nullptr;
    QPushButton* m_copyPathButton = nullptr;
    QPushButton* m_adjustOffsetButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
