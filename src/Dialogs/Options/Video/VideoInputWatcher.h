#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// Tells when a camera comes or goes: watches the device folder for the video capture nodes
// ("video*") appearing or disappearing. Qt Multimedia's QMediaDevices would tell too, but in Qt 6.4
// making one starts the toolkit's PulseAudio client, which is torn down among the library's statics
// at exit without its main loop's lock and can then abort the process as it ends.
//
// Threads: the thread it was made on.
class VideoInputWatcher : public QObject {
    Q_OBJECT

public:
    explicit VideoInputWatcher(QObject* parent = nullptr, const QString& folder = QStringLiteral("/dev"));

signals:
    void videoInputsChanged();

private:
    QStringList captureNodes() const;
    void onFolderChanged();

    QString m_folder;
    QStringList m_nodes;
    QFileSystemWatcher m_watcher;
};
