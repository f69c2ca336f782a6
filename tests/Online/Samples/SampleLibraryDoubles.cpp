/*
 * Stands in for the application around the sample library, so the real dialog code can run in a
 * test. Creating the host installs it together with a factory that gives the progress window
 * transfers over the real downloader. The watcher sits on the application object and passes modal
 * windows to the test's handler as they appear.
 */
#include "Samples/SampleLibraryDoubles.h"

#include "Dialogs/Export/Downloads/DownloadTransfer.h"
#include "Online/Download/FileDownloader.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace SampleTest {

namespace {

// Relays the downloader's signals under the transfer's interface. The cancelled flag is never
// reset, so each object serves one download; the factory makes a new one per call.
class NetworkTransfer : public DownloadTransfer {
public:
    NetworkTransfer()
    {
        connect(&m_downloader, &FileDownloader::updateDownloadProgress, this, &DownloadTransfer::progress);
        connect(&m_downloader, &FileDownloader::finished, this, &DownloadTransfer::finished);
        connect(&m_downloader, &FileDownloader::networkError, this,
            [this](QNetworkReply::NetworkError, const QString& text) {
                if (!m_cancelled)
                    emit failed(text);
            });
    }
    bool start(const QUrl& url, const QString& targetPath) override { return m_downloader.start(url, targetPath); }
    void cancel() override
    {
        // Set before the downloader is told, so an error raised during its cancel() is already
        // held back.
        m_cancelled = true;
        m_downloader.cancel();
    }

private:
    FileDownloader m_downloader { nullptr, false };
    bool m_cancelled = false;
};

} // namespace

FakeLibraryHost::FakeLibraryHost(const QString& folder_, const QString& downloadBase_)
    : folder(folder_)
    , downloadBase(downloadBase_)
{
    SampleLibraryHost::install(this);
    DownloadTransfer::setFactory([] { return std::make_unique<NetworkTransfer>(); });
}

FakeLibraryHost::~FakeLibraryHost()
{
    // Clears both hooks instead of restoring earlier ones, so two hosts must not overlap.
    SampleLibraryHost::install(nullptr);
    DownloadTransfer::setFactory({});
}

QString FakeLibraryHost::generateClockDriftReference(QWidget*)
{
    ++generatorRuns;
    return generatedPath;
}

} // namespace SampleTest

namespace SampleTest {

ModalWatcher::ModalWatcher(Handler handler)
    : m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

ModalWatcher::~ModalWatcher()
{
    qApp->removeEventFilter(this);
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The filter on qApp sees events for other objects too, so the type is checked before the
    // cast.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            seen.append(QString::fromLatin1(widget->metaObject()->className()));
            // Queued: a dialog answered inside its show would never leave exec().
            QTimer::singleShot(0, widget, [this, widget] { m_handler(widget); });
        }
    }
    // The event is only observed; returning true would stop the window from receiving its show
    // event.
    return false;
}

} // namespace SampleTest
