/*
 * Runs the sample library's file functions against a temporary folder and a local HTTPS server.
 * The fixture puts recordings on the server, and FakeLibraryHost supplies the folder, the download
 * address and the list of open documents. downloadSample() blocks while its windows are up, so a
 * ModalWatcher created beforehand notes each window and lets the test act on it. Afterwards the
 * tests compare the file on disk, the windows seen and the number of requests the server received.
 */
#include "Online/Samples/Library/SampleLibraryDialog.h"

#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Samples/SampleFixtures.h"
#include "Samples/SampleLibraryDoubles.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleTest;
using OnlineTest::LogCapture;
using OnlineTest::LoopbackHttpsServer;

// Makes repeatable test bytes. i * 7 alone would repeat every 256 bytes; the slow term i / 251
// shifts the pattern, so byte 0 is 0 but byte 256 is 1. A lost or swapped block therefore changes
// the content.
QByteArray recording(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

class SampleFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a running server or a valid key nothing below can work, so the test is skipped,
        // not failed.
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        if (!SigningKey::publisher().isValid())
            GTEST_SKIP() << SigningKey::publisher().failure().toStdString();
        server.put("samples/voice.flac", voice);
        server.put("slow/big.flac", big);
        // Created only now because it needs the address of the running server.
        host = std::make_unique<FakeLibraryHost>(dir.filePath("Sample_Files/"), server.url("/samples/"));
        entry = makeEntry("voice", "voice.flac", voice);
    }

    // Takes size and digest from the contents, so the entry verifies unless a test alters it.
    static SampleCatalogEntry makeEntry(const QString& id, const QString& url, const QByteArray& contents)
    {
        SampleCatalogEntry e;
        e.id = id;
        e.type = "A";
        e.url = url;
        e.bytes = contents.size();
        e.sha256 = sha256(contents);
        return e;
    }

    // Puts a signed catalogue of its own into the sample folder.
    void installCatalog(const QList<QJsonObject>& samples)
    {
        // Revision 50 is above the current 1 passed below, so the install is accepted and returns
        // 50. This also requires publisherKeys() to contain the test key.
        const QByteArray bytes = SampleTest::catalog(50, samples);
        ASSERT_EQ(SampleCatalog::installDownloaded(bytes, SigningKey::publisher().sign(bytes), host->folder + "catalog.json", 1,
                      SampleCatalog::publisherKeys()),
            50);
    }

    // Counts the requests for exactly this path, which shows whether a call went to the server or
    // made do with the local file.
    int gets(const QString& path) const { return server.requests().count("GET " + path); }
    QString local(const QString& name) const { return host->folder + name; }

    TestPublisher publisher;
    LoopbackHttpsServer server;
    QTemporaryDir dir;
    std::unique_ptr<FakeLibraryHost> host;
    const QByteArray voice = recording(40000);
    const QByteArray big = recording(400000);
    SampleCatalogEntry entry;
};

TEST_F(SampleFilesTest, DownloadsAndVerifiesASample)
{
    // The empty callback leaves the windows alone; the watcher just records them.
    ModalWatcher watcher([](QWidget*) {});
    EXPECT_TRUE(SampleLibraryDialog::downloadSample(nullptr, entry));
    EXPECT_EQ(read(local("voice.flac")), voice);
    EXPECT_EQ(watcher.seen, QStringList({ "DownloadProgressDialog" }));

    // Present and intact: nothing to fetch.
    EXPECT_TRUE(SampleLibraryDialog::downloadSample(nullptr, entry));
    // Still one request after two calls, so the second call was answered from the disk.
    EXPECT_EQ(gets("/samples/voice.flac"), 1);
}

TEST_F(SampleFilesTest, ProgressWindowShowsTheFileNameAndTheTransfer)
{
    QString label;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* progress = qobject_cast<DownloadProgressDialog*>(modal)) {
            // Copied while the window is up and compared after the call has returned.
            label = progress->labelText();
            EXPECT_EQ(progress->url(), server.url("/samples/voice.flac"));
            EXPECT_EQ(progress->targetPath(), local("voice.flac"));
        }
    });
    EXPECT_TRUE(SampleLibraryDialog::downloadSample(nullptr, entry));
    EXPECT_EQ(label, QString::fromUtf8("Downloading sample \"voice.flac\"…"));
}

// The transfer itself succeeds each time; only the comparison with the entry fails.
TEST_F(SampleFilesTest, FileThatFailsVerificationOffersRetryThenRemovesIt)
{
    SampleCatalogEntry upper = entry;
    // The digest is compared with regard to case, so capital letters are enough to make intact
    // bytes fail.
    upper.sha256 = upper.sha256.toUpper();
    int boxes = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        ++boxes;
        EXPECT_EQ(box->windowTitle(), "Sample Library");
        EXPECT_TRUE(box->text().startsWith("The sample \"voice.flac\" could not be downloaded.<br/>"));
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Retry));
        // Retry once, then give up.
        box->button(boxes == 1 ? QMessageBox::Retry : QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(SampleLibraryDialog::downloadSample(nullptr, upper));
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(gets("/samples/voice.flac"), 2);
    EXPECT_FALSE(QFile::exists(local("voice.flac")));
}

TEST_F(SampleFilesTest, UnderRemoteControlAFailedVerificationIsLoggedWithoutABox)
{
    LogCapture log;
    host->remote = true;
    SampleCatalogEntry wrong = entry;
    // The digest is still right; a size that is off by one is enough for the file to be refused.
    wrong.bytes += 1;
    ModalWatcher watcher([](QWidget*) {});
    EXPECT_FALSE(SampleLibraryDialog::downloadSample(nullptr, wrong));
    // The progress window still appears under remote control, but no message box follows it.
    EXPECT_EQ(watcher.seen, QStringList({ "DownloadProgressDialog" }));
    EXPECT_TRUE(log.text().contains("Sample Library: \"voice.flac\" failed verification after its download"));
    EXPECT_FALSE(QFile::exists(local("voice.flac")));
}

TEST_F(SampleFilesTest, CancelledOrFailedTransfersLeaveNoFileAndNoMessage)
{
    host->downloadBase = server.url("/slow/");
    const SampleCatalogEntry slow = makeEntry("big", "big.flac", big);
    ModalWatcher watcher([](QWidget* modal) {
        // The window is the timer's context object, so the timer is dropped if the window is
        // destroyed before the 300 ms are up.
        if (auto* progress = qobject_cast<DownloadProgressDialog*>(modal))
            QTimer::singleShot(300, progress, &QProgressDialog::cancel);
    });
    EXPECT_FALSE(SampleLibraryDialog::downloadSample(nullptr, slow));
    EXPECT_FALSE(QFile::exists(local("big.flac")));

    host->downloadBase = server.url("/samples/");
    // Never put on the server, so this transfer fails by itself.
    const SampleCatalogEntry absent = makeEntry("absent", "absent.flac", "x");
    EXPECT_FALSE(SampleLibraryDialog::downloadSample(nullptr, absent));
    EXPECT_FALSE(QFile::exists(local("absent.flac")));
    // One progress window for each transfer and no message box for either outcome.
    EXPECT_EQ(watcher.seen, QStringList({ "DownloadProgressDialog", "DownloadProgressDialog" }));
}

// For this function it is enough that the file exists. A copy that no longer matches the catalogue
// is handed out as it is and not overwritten, since it may hold the user's own work.
TEST_F(SampleFilesTest, EnsureAvailableKeepsAChangedCopyAndFetchesAMissingOne)
{
    write(local("voice.flac"), "my own take");
    EXPECT_EQ(SampleLibraryDialog::ensureSampleAvailable(nullptr, entry), local("voice.flac"));
    EXPECT_EQ(read(local("voice.flac")), "my own take");
    EXPECT_EQ(gets("/samples/voice.flac"), 0);

    QFile::remove(local("voice.flac"));
    EXPECT_EQ(SampleLibraryDialog::ensureSampleAvailable(nullptr, entry), local("voice.flac"));
    EXPECT_EQ(read(local("voice.flac")), voice);

    // An empty path tells the caller that the sample could not be fetched.
    EXPECT_EQ(SampleLibraryDialog::ensureSampleAvailable(nullptr, makeEntry("absent", "absent.flac", "x")), "");
    EXPECT_EQ(SampleLibraryDialog::localPathOf(entry), local("voice.flac"));
}

// A path yields an id only if it lies directly in the sample folder, its name is in the catalogue
// and its content still matches.
TEST_F(SampleFilesTest, ProfilesFindSamplesByIdAndIdsByPath)
{
    installCatalog({ sample("voice", "voice.flac", voice), sample("other", "other.flac", "o") });
    SampleCatalogEntry found;
    ASSERT_TRUE(SampleLibraryDialog::findSample("voice", found));
    EXPECT_EQ(found.url, "voice.flac");
    EXPECT_FALSE(SampleLibraryDialog::findSample("nope", found));

    write(local("voice.flac"), voice);
    write(local("sub/voice.flac"), voice);
    write(dir.filePath("elsewhere/voice.flac"), voice);
    write(local("stray.flac"), "stray");
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(local("voice.flac")), "voice");
    // The path is cleaned before it is compared, so the detour through "sub/.." makes no
    // difference.
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(host->folder + "sub/../voice.flac"), "voice");
    // Same name and same bytes as the sample, so only the location rules this one and the next
    // out.
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(local("sub/voice.flac")), "");
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(dir.filePath("elsewhere/voice.flac")), "");
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(local("stray.flac")), "");
    // Listed in the catalogue but never written to the folder.
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(local("other.flac")), "");

    // The right name in the right place is not enough once the content differs.
    write(local("voice.flac"), "changed");
    EXPECT_EQ(SampleLibraryDialog::sampleIdForPath(local("voice.flac")), "");
}

// No catalogue is installed in this test, so the entry can only come from the shipped one.
TEST_F(SampleFilesTest, WithoutADownloadedCatalogueTheBuiltInOneServesTheLookups)
{
    SampleCatalogEntry found;
    ASSERT_TRUE(SampleLibraryDialog::findSample("baritone-intervals", found));
    EXPECT_EQ(found.url, "A01_baritone_intervals.flac");
}

TEST_F(SampleFilesTest, OpenDocumentsAreFoundByTheirCleanedPath)
{
    // The folder "a" does not exist, so the ".." has to be resolved in the text of the path and
    // not through the file system. The empty path in front must not disturb the search.
    host->openDocuments = { "", dir.filePath("a/../Sample_Files/voice.flac") };
    EXPECT_TRUE(SampleLibraryDialog::isOpenInApp(local("voice.flac")));
    // File names are compared with regard to case.
    EXPECT_FALSE(SampleLibraryDialog::isOpenInApp(local("Voice.flac")));
    EXPECT_FALSE(SampleLibraryDialog::isOpenInApp(local("other.flac")));
}

} // namespace
