/*
 * Goes through a list of paths, makes each one absolute and clean, and opens it in a new window,
 * counting the successes.
 */
#include "App/Documents/StartupFileOpener.h"

#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/SessionHandle.h"

#include <QDir>
#include <QFile>

namespace StartupFileOpener {

int openFiles(AppEngine& engine, const QStringList& paths, const QString& baseFolder, OnFailure onFailure)
{
    int opened = 0;
    const QDir base(baseFolder);
    for (const QString& given : paths) {
        // An empty entry is no failure, so it does not end the run even with OnFailure::Stop.
        if (given.isEmpty())
            continue;
        // Absolute paths ignore the base folder; with base /a/b, "../c.wav" becomes /a/c.wav.
        const QString path = QDir::cleanPath(base.absoluteFilePath(given));
        const QByteArray encoded = QFile::encodeName(path);
        SessionHandle* window = openFileInNewWindow(engine, encoded.toStdString(), nullptr);
        if (!window) {
            Logger::logf(Logger::Warning, "'%s' was not opened", encoded.constData());
            if (onFailure == OnFailure::Stop)
                break;
            continue;
        }
        Logger::logf(Logger::Message, "Opened '%s' into document %lld", encoded.constData(),
            static_cast<long long>(window->documentId()));
        ++opened;
    }
    return opened;
}

} // namespace StartupFileOpener
