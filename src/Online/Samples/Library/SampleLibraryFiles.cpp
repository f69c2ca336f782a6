// The sample library's operations on sample files, used by the window and by
// the export and screenshot profiles without it.

#include "Online/Samples/Library/SampleLibraryDialog.h"

#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Online/Samples/Library/SampleLibraryHost.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

// The catalogue lies in the same folder as the samples, so an entry that carries just the name
// "catalog.json" is enough for localPath() to build its path. The catalogue is read anew on each
// call, so one installed since the last call is seen.
SampleCatalog loadCatalog(const SampleStore& store)
{
    SampleCatalogEntry catalogFile;
    catalogFile.url = QStringLiteral("catalog.json");
    SampleCatalog catalog;
    catalog.loadPreferringDownloaded(
        store.localPath(catalogFile), QStringLiteral("en"), SampleCatalog::builtInPath(), SampleCatalog::publisherKeys());
    return catalog;
}

// Gives two spellings of a path one form for comparison: "/a/b/../c.wav" becomes "/a/c.wav". This
// works on the text alone, so symbolic links are not resolved and letter case still counts.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

SampleStore SampleLibraryDialog::sampleStore()
{
    if (const SampleLibraryHost* host = SampleLibraryHost::installed())
        return SampleStore { host->sampleDownloadBase(), host->sampleFilesFolder() };
    return SampleStore { SampleStore::defaultDownloadBase(false), SampleStore::defaultFolder() };
}

// Each round checks the file before it transfers, so an intact copy costs no download, and checks
// again after it, because an accepted progress window alone does not prove the content. Leaving
// the loop means failure.
bool SampleLibraryDialog::downloadSample(QWidget* parent, const SampleCatalogEntry& entry)
{
    const SampleStore store = sampleStore();
    const QString path = store.localPath(entry);
    const QString url = store.url(entry).toString(QUrl::FullyEncoded);
    for (;;) {
        if (store.verify(entry))
            return true;
        DownloadProgressDialog progress(parent, url, path, tr("Downloading sample \"%1\"…").arg(entry.url));
        const bool accepted = progress.exec() == QDialog::Accepted;
        if (accepted && store.verify(entry))
            return true;
        // A progress window that was not accepted ends the attempt without a retry question; the
        // question is for a finished transfer whose file does not verify.
        if (!accepted)
            break;
        const SampleLibraryHost* host = SampleLibraryHost::installed();
        if (host && host->isRemoteControlled()) {
            logErrorQString(QStringLiteral("Sample Library: \"%1\" failed verification after its download").arg(entry.url));
            break;
        }
        QMessageBox box(QMessageBox::Warning, tr("Sample Library"),
            tr("The sample \"%1\" could not be downloaded.<br/>Please check your internet connection and try again.").arg(entry.url),
            QMessageBox::Retry | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Retry);
        if (box.exec() != QMessageBox::Retry)
            break;
    }
    // A partial or damaged copy.
    IO::removeFile(path);
    return false;
}

// When the id is unknown, entry keeps what the caller put in it.
bool SampleLibraryDialog::findSample(const QString& id, SampleCatalogEntry& entry)
{
    const std::optional<SampleCatalogEntry> found = loadCatalog(sampleStore()).findById(id);
    if (!found)
        return false;
    entry = *found;
    return true;
}

QString SampleLibraryDialog::localPathOf(const SampleCatalogEntry& entry)
{
    return sampleStore().localPath(entry);
}

QString SampleLibraryDialog::ensureSampleAvailable(QWidget* parent, const SampleCatalogEntry& entry)
{
    const QString path = localPathOf(entry);
    if (QFileInfo::exists(path))
        return path;
    return downloadSample(parent, entry) ? path : QString();
}

// The folder comparison comes first, as it spares files from elsewhere the catalogue load and the
// hashing. After that just the entry with the same file name is hashed, and a changed file yields
// no id. Cleaning both sides drops the trailing slash: "/data/Sample_Files/" matches a file whose
// folder is "/data/Sample_Files".
QString SampleLibraryDialog::sampleIdForPath(const QString& path)
{
    const SampleStore store = sampleStore();
    const QFileInfo file(path);
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(QDir(store.folder).absolutePath()))
        return {};
    const SampleCatalog catalog = loadCatalog(store);
    for (const SampleCatalogEntry& entry : catalog.samples) {
        if (entry.url == file.fileName())
            return store.state(entry) == SampleState::Downloaded ? entry.id : QString();
    }
    return {};
}

// Both sides go through cleanAbsolute(), so a relative and an absolute spelling of one file match.
bool SampleLibraryDialog::isOpenInApp(const QString& path)
{
    const SampleLibraryHost* host = SampleLibraryHost::installed();
    if (!host)
        return false;
    const QString wanted = cleanAbsolute(path);
    const QStringList open = host->openDocumentPaths();
    return std::any_of(open.begin(), open.end(), [&](const QString& document) { return !document.isEmpty() && cleanAbsolute(document) == wanted; });
}
