/*
 * Compares the sorted names of the capture nodes with the last known list at each change of the
 * folder, and emits its signal only when they differ.
 */
#include "Dialogs/Options/Video/VideoInputWatcher.h"

#include <QDir>

VideoInputWatcher::VideoInputWatcher(QObject* parent, const QString& folder)
    : QObject(parent)
    , m_folder(folder)
    , m_nodes(captureNodes())
{
    m_watcher.addPath(m_folder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &VideoInputWatcher::onFolderChanged);
}

QStringList VideoInputWatcher::captureNodes() const
{
    // Device nodes are not regular files, so QDir::System is needed to list them. Sorting by name
    // makes two listings comparable.
    return QDir(m_folder).entryList({ QStringLiteral("video*") }, QDir::System | QDir::Files, QDir::Name);
}

void VideoInputWatcher::onFolderChanged()
{
    // The folder changes for every device; only the capture nodes matter.
    QStringList nodes = captureNodes();
    if (nodes == m_nodes)
        return;
    m_nodes = std::move(nodes);
    emit videoInputsChanged();
}
