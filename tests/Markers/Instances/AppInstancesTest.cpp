/*
 * Exercises how running application instances are recorded in the marker database and how the
 * leftovers of a crashed one are taken over. The first two tests lead one connection through
 * opening an instance, its sessions and their files, and closing them, and look at the tables
 * after the steps. The last two let several connections to the same database file meet over one
 * instance row and its lock file. Every test has to open the fixture's database before it uses it.
 */
#include "Database/MarkerDbFixture.h"
#include "Markers/Instances/LeftoverInstanceClaim.h"

#include <QFile>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QString>

namespace {

TEST_F(MarkerDbFixture, InstancesAreOpenedRejectedAndClosed)
{
    ASSERT_TRUE(open());
    int64_t offered = 0;
    // The callback gets the new id before the instance is final. Returning false backs out: the
    // call gives -1, no row stays in app_instances and processId() remains 0.
    EXPECT_EQ(db.openNewAppInstance([&](int64_t id) {
        offered = id;
        return false;
    }),
        -1);
    EXPECT_GT(offered, 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM app_instances"), 0);
    EXPECT_EQ(db.processId(), 0);

    const int64_t own = db.openNewAppInstance([](int64_t) { return true; });
    ASSERT_GT(own, 0);
    EXPECT_EQ(db.processId(), own);
    const int64_t other = db.openNewAppInstance(nullptr);
    EXPECT_FALSE(db.hasOpenAppInstance(own).empty());

    std::vector<int64_t> ids;
    EXPECT_TRUE(db.getOpenAppInstanceIDs(ids));
    EXPECT_EQ(ids, (std::vector<int64_t> { own, other }));

    db.closeAppInstance(own);
    // Closing one instance makes processId() fall back to the one this connection still has open;
    // closing the last brings it to 0.
    EXPECT_EQ(db.processId(), other);
    db.closeAppInstance(other);
    EXPECT_EQ(db.processId(), 0);
    EXPECT_TRUE(db.hasOpenAppInstance(own).empty());
    // False means that no instance is open, not that the query failed.
    EXPECT_FALSE(db.getOpenAppInstanceIDs(ids));
    // AUTOINCREMENT never hands the id of a closed instance out again.
    EXPECT_GT(db.openNewAppInstance(nullptr), other);
}

TEST_F(MarkerDbFixture, DocumentsAndTheirFilesAreRecordedForRestoring)
{
    ASSERT_TRUE(open());
    const int64_t instance = db.openNewAppInstance(nullptr);
    const int64_t session = db.openFileSession(instance);
    ASSERT_GT(session, 0);
    const std::string path = "/docs/project.tsv";
    const std::string xml = "<Doc a='1'/>";
    // The three numbers are read back below as loaded 2, recorded 3 and size 4096. Path and xml
    // are passed as pointers because either may be left out; the later call gives null for the
    // xml, and then the path is stored.
    db.updateFileSession(session, true, &path, &xml, 2, 3, 4096);
    db.openAppFile(session, 2, true, false, "/audio/a.wav");
    const int64_t temp = db.openAppFile(session, 3, true, true, "/tmp/rec.wav");

    bool modified = false;
    std::string fullpath;
    std::string readXml;
    std::vector<SessionFileEntry> files;
    int32_t loaded = 0;
    int32_t recorded = 0;
    int32_t size = 0;
    ASSERT_TRUE(db.getFileSessionData(session, modified, fullpath, readXml, files, loaded, recorded, size));
    EXPECT_TRUE(modified);
    EXPECT_EQ(fullpath, ""); // the xml form writes no path
    EXPECT_EQ(readXml, xml);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(recorded, 3);
    EXPECT_EQ(size, 4096);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[1].isTemp);

    db.updateFileSession(session, false, &path, nullptr, 0, 0, 0);
    db.closeAppFile(temp);
    ASSERT_TRUE(db.getFileSessionData(session, modified, fullpath, readXml, files, loaded, recorded, size));
    EXPECT_FALSE(modified);
    EXPECT_EQ(fullpath, path);
    EXPECT_EQ(files.size(), 1u);

    EXPECT_EQ(db.getSessionRestoreAttempts(session), 0);
    db.incrementSessionRestoreAttempts(session);
    db.incrementSessionRestoreAttempts(session);
    EXPECT_EQ(db.getSessionRestoreAttempts(session), 2);
    db.resetSessionRestoreAttempts(session);
    EXPECT_EQ(db.getSessionRestoreAttempts(session), 0);
    // A session that does not exist counts as zero attempts.
    EXPECT_EQ(db.getSessionRestoreAttempts(9999), 0);

    std::vector<int64_t> sessions;
    EXPECT_TRUE(db.getSessionsForInstance(instance, sessions));
    EXPECT_EQ(sessions, std::vector<int64_t> { session });
    // One file is still recorded here, so closing the instance has to take its sessions and their
    // files along.
    db.closeAppInstance(instance);
    EXPECT_EQ(queryInt("SELECT count(*) FROM app_sessions"), 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM app_files"), 0);

    // An unknown session still returns true. The variables hold a path and one file from the read
    // before, so this also shows that every output is reset.
    ASSERT_TRUE(db.getFileSessionData(12345, modified, fullpath, readXml, files, loaded, recorded, size));
    EXPECT_EQ(fullpath, "");
    EXPECT_EQ(loaded, -1);
    EXPECT_EQ(recorded, -1);
    EXPECT_TRUE(files.empty());
}

// The lock file of an instance whose process has ended, as a crash leaves it.
void writeStaleLock(const QString& path)
{
    QByteArray contents;
    {
        // The contents are copied while the lock is held, because QLockFile removes its file when
        // it is released at the end of the block.
        QLockFile live(path);
        ASSERT_TRUE(live.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    // A short-lived process supplies an id that did belong to a process but no longer does. It is
    // read before waitForFinished(), since processId() gives 0 once the process has ended.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    ASSERT_TRUE(process.waitForStarted());
    const qint64 deadPid = process.processId();
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_GT(deadPid, 0);
    // The first line of a lock file is the process id. Only that is replaced, so "4711\napp\nhost"
    // becomes "9000\napp\nhost"; application and host must stay, as QLockFile looks at them to
    // judge whether the lock is stale.
    contents = QByteArray::number(deadPid) + contents.mid(contents.indexOf('\n'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Two instances started together both see the leftover; only the first to take its
// lock restores it, and the second cannot claim it later either.
TEST_F(MarkerDbFixture, OnlyOneInstanceClaimsALeftover)
{
    ASSERT_TRUE(open());
    const QString folder = QString::fromStdString(temp.file("Instances").string());
    // This instance is never closed, so its row stays behind just as after a crash.
    const int64_t crashed = db.openNewAppInstance(nullptr);
    QDir().mkpath(folder);
    writeStaleLock(LeftoverInstanceClaim::lockFilePath(folder, crashed));

    // Two more connections with their own instances play the two applications started together.
    MarkerDB first;
    MarkerDB second;
    ASSERT_TRUE(first.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    ASSERT_TRUE(second.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    first.openNewAppInstance(nullptr);
    second.openNewAppInstance(nullptr);

    LeftoverInstanceClaim firstClaim(folder, crashed);
    LeftoverInstanceClaim secondClaim(folder, crashed);
    EXPECT_TRUE(firstClaim.tryClaim(first));
    EXPECT_FALSE(secondClaim.tryClaim(second));

    firstClaim.finish(first);
    EXPECT_TRUE(first.hasOpenAppInstance(crashed).empty());
    EXPECT_FALSE(QFile::exists(LeftoverInstanceClaim::lockFilePath(folder, crashed)));
    // The row is gone: a late claim gets nothing to restore.
    EXPECT_FALSE(secondClaim.tryClaim(second));
}

TEST_F(MarkerDbFixture, ALiveOrOwnInstanceIsNeverClaimed)
{
    ASSERT_TRUE(open());
    const QString folder = QString::fromStdString(temp.file("Instances").string());
    const int64_t own = db.openNewAppInstance(nullptr);
    LeftoverInstanceClaim ownClaim(folder, own);
    // The test takes no lock for its own instance, so the refusal does not depend on one being
    // held.
    EXPECT_FALSE(ownClaim.tryClaim(db));

    MarkerDB other;
    ASSERT_TRUE(other.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    const int64_t live = other.openNewAppInstance(nullptr);
    QDir().mkpath(folder);
    // The lock belongs to this running process and so is not stale. It has to stay in scope until
    // the claim has been tried.
    QLockFile liveLock(LeftoverInstanceClaim::lockFilePath(folder, live));
    ASSERT_TRUE(liveLock.tryLock(0));
    LeftoverInstanceClaim liveClaim(folder, live);
    EXPECT_FALSE(liveClaim.tryClaim(db));
}

} // namespace
