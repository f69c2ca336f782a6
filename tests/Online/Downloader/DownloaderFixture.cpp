#include "Downloader/DownloaderFixture.h"

#include "Cookies/SafariStoreBuilder.h"
#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/Tools/ToolInstaller.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"
#include "Platform/Sqlite3x/Connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace OnlineTest {

void DownloaderFixture::SetUp()
{
    QString why;
    if (!SandboxedProcessRunner::sandboxAvailable(&why))
        GTEST_SKIP() << why.toStdString();
    FirefoxStoreFixture::SetUp();
    ToolInstaller::setToolsFolder(m_tools.path());
    VideoDownloadCommandLine::resetProcessState();
    VideoDownloadCommandLine::setRetryWaitUnitMs(100);
    downloader = std::make_unique<ScriptedDownloader>(m_tools.path());
    m_log = std::make_unique<LogCapture>();
}

void DownloaderFixture::TearDown()
{
    m_log.reset();
    ToolInstaller::setToolsFolder({});
    VideoDownloadCommandLine::resetProcessState();
    VideoDownloadCommandLine::setRetryWaitUnitMs(2000);
    FirefoxStoreFixture::TearDown();
}

void DownloaderFixture::firefoxCookieFor(const QString& host, const QString& name, const QString& value)
{
    writeProfilesIni("[Profile0]\nPath=p.default-release\n");
    StoredCookie row;
    row.host = host;
    row.name = name;
    row.value = value.isEmpty() ? "ff-" + name : value;
    writeStore(makeProfile("p.default-release"), { row });
    QFile store(firefox() + "/p.default-release/cookies.sqlite");
    store.open(QIODevice::ReadWrite);
    store.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

void DownloaderFixture::safariCookieFor(const QString& host, const QString& name)
{
    BrowserCookie cookie;
    cookie.host = host;
    cookie.name = name;
    cookie.value = "sf-" + name;
    const QString path = home() + "/Library/Cookies/Cookies.binarycookies";
    QDir().mkpath(home() + "/Library/Cookies");
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(safariStore({ cookie }));
}

} // namespace OnlineTest
