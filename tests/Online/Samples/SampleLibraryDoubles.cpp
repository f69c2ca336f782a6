#include "Samples/SampleLibraryDoubles.h"

#include "Dialogs/Export/Downloads/DownloadTransfer.h"
#include "Online/Download/FileDownloader.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace SampleTest {

namespace {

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
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start(20);
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_last = modal;
    seen.append(QString::fromLatin1(modal->metaObject()->className()));
    m_handler(modal);
}

} // namespace SampleTest
