/*
 * Runs the catalogue updater end to end against a loopback HTTPS server and checks what it
 * reports, what it leaves on disk and what it asked the server for. A test publishes a catalogue,
 * with or without its signature, starts the updater and collects the revisions its finished signal
 * carries: the new revision after an install, -1 when nothing was stored. The fixture gives each
 * test its own server and temporary folder, so logged requests and leftover files belong to that
 * test alone. Publishing has to precede the run that should find the files.
 */
#include "Online/Samples/Update/SampleCatalogUpdater.h"

#include "Samples/SampleFixtures.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleTest;
using OnlineTest::LogCapture;
using OnlineTest::LoopbackHttpsServer;

class SampleCatalogUpdaterTest : public ::testing::Test {
protected:
    // Skips instead of failing where the server or the signing key could not be made, with their
    // own reason in the message. GTEST_SKIP returns at once, so the paths below stay empty, and
    // gtest then leaves out the test body.
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        if (!SigningKey::publisher().isValid())
            GTEST_SKIP() << SigningKey::publisher().failure().toStdString();
        // Neither folder is created here, so an install has to make both. The trailing slash lets
        // file names be appended directly.
        folder = dir.filePath("data/Sample_Files/");
        target = folder + "catalog.json";
    }

    void publish(const QByteArray& catalog, bool withSignature = true)
    {
        server.put("samples/catalog.json", catalog);
        // The signature covers the exact catalogue bytes; the line feed is added to the signature
        // file after signing.
        if (withSignature)
            server.put("samples/catalog.json.sig", SigningKey::publisher().sign(catalog) + "\n");
    }

    // Runs one update to its end; the revisions that finished reported.
    QList<int> run(SampleCatalogUpdater& updater, int current, const QString& path = {})
    {
        // finished may already be emitted inside start, so the spy has to listen before it. The
        // isEmpty check then avoids waiting 20 s for a signal that has come and gone.
        QSignalSpy spy(&updater, &SampleCatalogUpdater::finished);
        updater.start(QUrl(server.url("/samples/")), path.isEmpty() ? target : path, current);
        if (spy.isEmpty())
            spy.wait(20000);
        // Anything late, such as a second finished, arrives here.
        QSignalSpy(&updater, &SampleCatalogUpdater::finished).wait(200);
        // One entry per emission, so a comparison with a one-element list also proves that
        // finished came exactly once.
        QList<int> revisions;
        for (const QList<QVariant>& arguments : spy)
            revisions.append(arguments.at(0).toInt());
        return revisions;
    }

    // A missing folder gives an empty list too, so the check also holds when nothing was ever
    // created.
    QStringList leftovers() const { return QDir(folder).entryList({ "*.download" }, QDir::Files); }

    TestPublisher publisher;
    LoopbackHttpsServer server;
    QTemporaryDir dir;
    QString folder, target;
};

TEST_F(SampleCatalogUpdaterTest, InstallsASignedNewerCatalogueIntoANewFolder)
{
    LogCapture log;
    const QByteArray newer = SampleTest::catalog(4, { sample("new", "new.flac") });
    publish(newer);
    SampleCatalogUpdater updater;
    EXPECT_EQ(run(updater, 1), QList<int>({ 4 }));
    EXPECT_EQ(read(target), newer);
    // Reads the pair back from disk, which proves that the installed signature fits the installed
    // catalogue.
    EXPECT_TRUE(SampleCatalog::verifySignature(read(target), read(target + ".sig"), SampleCatalog::publisherKeys()));
    EXPECT_TRUE(log.text().contains("Sample catalog updated to revision 4"));
    EXPECT_TRUE(leftovers().isEmpty());
    // The order counts: catalogue first, signature second, nothing twice.
    EXPECT_EQ(server.requests(), QStringList({ "GET /samples/catalog.json", "GET /samples/catalog.json.sig" }));
    EXPECT_FALSE(updater.isBusy());
}

TEST_F(SampleCatalogUpdaterTest, UpdatesThatStoreNothing)
{
    const QByteArray newer = SampleTest::catalog(4, { sample("new", "new.flac") });
    struct Case {
        const char* name;
        QByteArray catalog;
        bool published;
        // "publisher", "other" or none.
        const char* signer;
        // The revision the updater is told it already has. The published one is 4, so the third
        // case stores nothing although its signature is right.
        int current;
        // Text the log must contain; when empty it is not checked.
        QString logged;
    } cases[] = {
        { "no signature on the server", newer, true, nullptr, 1,
            "Sample catalog update: no signature (catalog.json.sig), so the catalog is not used: ContentNotFoundError" },
        { "no catalogue on the server", newer, false, nullptr, 1, "Sample catalog update: ContentNotFoundError" },
        { "same revision", newer, true, "publisher", 4, {} },
        { "signed by someone else", newer, true, "other", 1, "the downloaded catalog is not signed by the publisher" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The cases share one server, so a signature from the case before would still be served.
        // put creates the folders again.
        QDir(server.root()).removeRecursively();
        if (c.published)
            server.put("samples/catalog.json", c.catalog);
        if (c.signer) {
            const SigningKey& key = QString(c.signer) == "publisher" ? SigningKey::publisher() : SigningKey::make("rsa:2048", 1);
            server.put("samples/catalog.json.sig", key.sign(c.catalog));
        }
        SampleCatalogUpdater updater;
        EXPECT_EQ(run(updater, c.current), QList<int>({ -1 })) << c.name;
        EXPECT_FALSE(QFile::exists(target)) << c.name;
        EXPECT_FALSE(QFile::exists(target + ".sig")) << c.name;
        EXPECT_TRUE(leftovers().isEmpty()) << c.name;
        EXPECT_FALSE(log.text().contains("Sample catalog updated")) << c.name;
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.text().contains(c.logged)) << c.name << ": " << log.text().toStdString();
    }
}

TEST_F(SampleCatalogUpdaterTest, SecondStartDuringAnUpdateChangesNothing)
{
    publish(SampleTest::catalog(4, { sample("new", "new.flac") }));
    SampleCatalogUpdater updater;
    QSignalSpy spy(&updater, &SampleCatalogUpdater::finished);
    updater.start(QUrl(server.url("/samples/")), target, 1);
    // Names another target and a lower revision: had it been taken up, a file would appear there
    // or more than two requests would be logged.
    updater.start(QUrl(server.url("/samples/")), dir.filePath("elsewhere/catalog.json"), 0);
    ASSERT_TRUE(spy.wait(20000));
    QSignalSpy(&updater, &SampleCatalogUpdater::finished).wait(300);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere/catalog.json")));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(SampleCatalogUpdaterTest, RemovesLeftoversOfAKilledRunAndUpdatesAgainAfterAFailure)
{
    // The two names a run stopped midway can leave behind. The server has nothing yet, so the
    // first run fails and still has to clear them.
    write(target + ".download", "stale");
    write(target + ".sig.download", "stale");
    SampleCatalogUpdater updater;
    EXPECT_EQ(run(updater, 1), QList<int>({ -1 }));
    EXPECT_TRUE(leftovers().isEmpty());

    // The same updater, later in the run, once the server has the pair.
    publish(SampleTest::catalog(6, { sample("new", "new.flac") }));
    EXPECT_EQ(run(updater, 1), QList<int>({ 6 }));
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(SampleCatalogUpdaterTest, RefusedTransferEndsAtOnce)
{
    // The sample folder's place is taken by a file, so no download can start.
    write(dir.filePath("blocked"), "a file");
    SampleCatalogUpdater updater;
    EXPECT_EQ(run(updater, 1, dir.filePath("blocked/catalog.json")), QList<int>({ -1 }));
    EXPECT_FALSE(updater.isBusy());
    // Shows that the update ended before anything was asked for; -1 alone could also come from a
    // failed download.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
