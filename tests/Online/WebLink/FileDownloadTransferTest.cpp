/*
 * Downloads a file from a loopback HTTPS server through DownloadProgressDialog and looks at both
 * the dialog's result and what is left at the target path. exec() blocks until the transfer ends,
 * so the file can be examined right after it.
 */
#include "Online/WebLink/FileDownloadTransfer.h"

#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Online/WebLink/WebLinkServices.h"
#include "Support/LoopbackHttpsServer.h"
#include "TestSupport/TempDir.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using OnlineTest::LoopbackHttpsServer;

QByteArray payload()
{
    // 200003 bytes with a distinct tail, so a transfer cut short would not compare equal.
    return QByteArray(200000, 'x') + "end";
}

class DownloadOverHttps : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        server.put(QStringLiteral("tools/tool.zip"), payload());
        // Comes before any dialog is created, since the dialogs get nothing but a URL, a target
        // and a text.
        WebLinkServices::install();
    }
    LoopbackHttpsServer server;
    TestSupport::TempDir dir;
    QString target = QString::fromStdString(dir.file("tool.zip").string());
};

TEST_F(DownloadOverHttps, AVerifiedDownloadIsKept)
{
    DownloadProgressDialog dialog(nullptr, server.url(QStringLiteral("/tools/tool.zip")), target,
        QStringLiteral("Installing a component required for downloading…"));
    dialog.setExpectedSha256(
        QString::fromLatin1(QCryptographicHash::hash(payload(), QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), payload());
}

TEST_F(DownloadOverHttps, AWrongDigestOrAMissingFileRejects)
{
    DownloadProgressDialog wrong(
        nullptr, server.url(QStringLiteral("/tools/tool.zip")), target, QStringLiteral("…"));
    // Has the 64 hex digits of a SHA-256 value, so it is refused for not matching and not for its
    // form.
    wrong.setExpectedSha256(QString(64, QLatin1Char('a')));
    EXPECT_EQ(wrong.exec(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(target));

    // No digest is set here, so the rejection comes from the failed request alone.
    DownloadProgressDialog missing(
        nullptr, server.url(QStringLiteral("/tools/none.zip")), target, QStringLiteral("…"));
    EXPECT_EQ(missing.exec(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
