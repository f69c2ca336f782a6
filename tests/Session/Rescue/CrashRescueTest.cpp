/*
 * Checks the rescue of a crashed session's files on a real temporary folder tree. The fixture
 * tests that run a rescue write files into session folders, all with one fixed modification time,
 * list them in a Session and call crashRescue. They then look at the folder it returns, at the
 * files moved into it and at the session.xml that describes them. The fixed time makes the folder
 * names predictable, because those begin with it. The last two tests call the naming helper and
 * the WAV header helper directly, without the fixture.
 */
#include "Session/Rescue/CrashRescue.h"

#include "Core/Log/Logger.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>

namespace {

// Shifts the bytes out least significant first, so the result is the same on a host of any byte
// order: 1000 (0x3E8) gives E8 03 00 00.
QByteArray le32(uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A 16-bit stereo WAV header (block alignment 4) with the data size field as given, followed
// by body bytes of samples.
QByteArray wavBytes(uint32_t dataSizeField, int body)
{
    // The parts before the data size take 4+4+4+4+4+16+4 = 40 bytes, so that field lies at offset
    // 40 and the samples begin at 44. The RIFF size at offset 4 is left 0, as in a file that was
    // not closed.
    QByteArray bytes = "RIFF" + le32(0) + "WAVE" + "fmt " + le32(16);
    const char format[16] = { 1, 0, 2, 0, 0x40, 0x1F, 0, 0, 0, 0x7D, 0, 0, 4, 0, 16, 0 };
    // The length is passed because the array contains zero bytes, at which appending it as a C
    // string would stop.
    bytes.append(format, 16);
    bytes += "data" + le32(dataSizeField);
    bytes.append(QByteArray(body, '\x11'));
    return bytes;
}

// Only the session folder is created here. The root is left out on purpose for the tests, which
// can then tell whether a rescue made it.
class CrashRescueTest : public ::testing::Test {
protected:
    CrashRescueTest()
        : root(QString::fromStdString(temp.file("Documents/Tonaspect Video Recovered Files").string()))
        , tempFolder(QString::fromStdString(temp.file("recording-temp").string()))
        , sessionFolder(tempFolder + "/session-1")
    {
        QDir().mkpath(sessionFolder);
    }

    // Returns the path it was given, so that a file can be written right inside a session's file
    // list.
    QString write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The time is set through a second handle after the bytes are closed, so that no late
        // write moves it on. QFile sets times only on an open file, and ReadWrite opens it without
        // emptying it.
        QFile touched(path);
        touched.open(QIODevice::ReadWrite);
        touched.setFileTime(stamp, QFileDevice::FileModificationTime);
        return path;
    }

    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The order of these members matters: root and tempFolder are built from temp, and
    // sessionFolder from tempFolder, so each has to be declared after the one it uses.
    TestSupport::TempDir temp;
    QString root;
    QString tempFolder;
    QString sessionFolder;
    // The expected folder names carry this time to the minute only, as 2024-05-01 10-30; the 12
    // seconds are dropped.
    QDateTime stamp { QDate(2024, 5, 1), QTime(10, 30, 12) };
};

} // namespace

// The five listed files take different ways: the original stays where it is, the recorded number
// becomes Recording.wav, a temporary name without a usable suffix becomes Edit and its number,
// take.WAV keeps its name, and a file that is gone is still described by its path.
TEST_F(CrashRescueTest, MovesTheSessionFilesUnderTheirNamesAndDescribesThem)
{
    const QString original = QString::fromStdString(temp.file("My:Song?.wav").string());
    write(original, wavBytes(8, 8));
    CrashRescue::Session session;
    session.originalFile = original.toStdString();
    // The text holds the mark that ends a CDATA section, so writing it into one section unchanged
    // would cut the data short.
    session.sessionData = "<SessionData><Note text=\"a]]>b\"/></SessionData>";
    session.loadedFileNumber = 0;
    session.recordedFileNumber = 1;
    session.recordedFileSize = 250;
    session.files = {
        { 0, original.toStdString(), false },
        { 1, write(sessionFolder + "/x.AbC123", wavBytes(0, 1000)).toStdString(), true },
        { 2, write(sessionFolder + "/y.XyZ789", "edit").toStdString(), true },
        { 3, write(sessionFolder + "/take.WAV", "take").toStdString(), true },
        { 4, (sessionFolder + "/gone.tmp").toStdString(), true },
    };
    // This file is in the session folder but not in the list: it has to be moved with the others,
    // yet gets no entry in session.xml.
    write(sessionFolder + "/stray.bin", "left behind");

    // The root is given with a trailing slash here and without one in other tests; the returned
    // path has a single slash either way.
    const QString folder = CrashRescue::crashRescue(root + "/", tempFolder, session);
    // The name comes from the original file without its suffix, with the colon and the question
    // mark each turned into an underscore.
    EXPECT_EQ(folder, root + "/2024-05-01 10-30 My_Song_");
    for (const char* name : { "Recording.wav", "Edit 2.wav", "take.WAV", "stray.bin", "session.xml" })
        EXPECT_TRUE(QFileInfo::exists(folder + "/" + name)) << name;
    EXPECT_FALSE(QFileInfo::exists(sessionFolder)) << "the emptied session folder goes";
    EXPECT_TRUE(QFileInfo::exists(original)) << "the original file stays";
    EXPECT_EQ(read(folder + "/Recording.wav").mid(40, 4), le32(1000)) << "the unclosed header is completed";

    QXmlStreamReader xml(read(folder + "/session.xml"));
    // Maps a file number to its name, or to its path behind "path:", so that one comparison checks
    // both which attribute was written and its value.
    std::map<QString, QString> files;
    QString data;
    QString recordedNumber;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Files")
            recordedNumber = xml.attributes().value("recordedFileNum").toString();
        if (xml.name() == u"File") {
            const auto attributes = xml.attributes();
            files[attributes.value("number").toString()]
                = attributes.hasAttribute("name") ? attributes.value("name").toString()
                                                  : "path:" + attributes.value("path").toString();
        }
        // readElementText joins the text of neighbouring CDATA sections and moves the reader on to
        // the end tag, so it comes last in the loop.
        if (xml.name() == u"SessionData")
            data = xml.readElementText();
    }
    // The loop also ends at malformed XML, so this has to be checked before the collected values
    // mean anything.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(recordedNumber, "1");
    EXPECT_EQ(files.size(), 5u) << "the swept file has no entry";
    EXPECT_EQ(files["0"], "path:" + original);
    EXPECT_EQ(files["1"], "Recording.wav");
    EXPECT_EQ(files["2"], "Edit 2.wav");
    EXPECT_EQ(files["3"], "take.WAV");
    EXPECT_EQ(files["4"], "path:" + sessionFolder + "/gone.tmp");
    EXPECT_EQ(data.toStdString(), session.sessionData) << "a ]]> in the data survives its CDATA section";
}

// File 5 becomes the recording because it is listed first, although the session names 9 as the
// recorded number. That number is still written to session.xml as given.
TEST_F(CrashRescueTest, WithoutSessionDataTheFirstListedFileIsTheRecording)
{
    CrashRescue::Session session;
    session.recordedFileNumber = 9;
    session.files = { { 5, write(sessionFolder + "/a.tmp", "rec").toStdString(), true },
        { 9, write(sessionFolder + "/b.tmp", "edit").toStdString(), true } };
    const QString folder = CrashRescue::crashRescue(root, tempFolder, session);
    // With no original file to name the folder after, Recording takes the place of its name.
    EXPECT_EQ(folder, root + "/2024-05-01 10-30 Recording");
    EXPECT_TRUE(QFileInfo::exists(folder + "/Recording.wav"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Edit 9.wav"));
    EXPECT_TRUE(read(folder + "/session.xml").contains("recordedFileNum=\"9\""));
    EXPECT_FALSE(read(folder + "/session.xml").contains("<SessionData"));

    // A second session of the same minute gets its own folder.
    QDir().mkpath(sessionFolder);
    session.files = { { 5, write(sessionFolder + "/c.tmp", "rec").toStdString(), true } };
    // The new file has the same fixed time, so the wanted folder name is already taken by the
    // first rescue and gets a count.
    EXPECT_EQ(CrashRescue::crashRescue(root, tempFolder, session), root + "/2024-05-01 10-30 Recording (2)");
}

// Both files are called take.wav but come from different folders. The one listed first keeps the
// name, the next gets a count before its suffix.
TEST_F(CrashRescueTest, FilesWantingTheSameNameAreCounted)
{
    const QString otherFolder = tempFolder + "/session-2";
    QDir().mkpath(otherFolder);
    CrashRescue::Session session;
    session.sessionData = "<SessionData/>";
    session.files = { { 1, write(sessionFolder + "/take.wav", "first").toStdString(), true },
        { 2, write(otherFolder + "/take.wav", "second").toStdString(), true } };
    const QString folder = CrashRescue::crashRescue(root, tempFolder, session);
    EXPECT_EQ(read(folder + "/take.wav"), "first");
    EXPECT_EQ(read(folder + "/take (2).wav"), "second");
    EXPECT_FALSE(QFileInfo::exists(otherFolder));
}

// A description that cannot be written whole (a file-size limit) is logged with its reason and
// leaves no file; the rescued audio is in the folder all the same.
TEST_F(CrashRescueTest, ADescriptionThatCannotBeWrittenIsLoggedAndLeavesNoFile)
{
    CrashRescue::Session session;
    // The data alone is far longer than the 4096 bytes allowed below, so the description fails
    // part way, while the four bytes of take.wav stay well under the limit.
    session.sessionData = "<SessionData>" + std::string(20000, 'd') + "</SessionData>";
    session.files = { { 1, write(sessionFolder + "/take.wav", "take").toStdString(), true } };
    const QString log = QString::fromStdString(temp.file("log.txt").string());
    // The logger is shared by the whole process, so its file and level are kept to be put back
    // later.
    const QString previousLog = Logger::getInstance()->fileName();
    const int previousLevel = Logger::getInstance()->level.load();
    Logger::getInstance()->open(log, Logger::Message, true);
    QString folder;
    {
        // The inner block ends the limit object's life before the log is flushed and read; folder
        // is declared outside so that it outlives the block.
        TestSupport::FileSizeLimit limit(4096);
        folder = CrashRescue::crashRescue(root, tempFolder, session);
    }
    flushLog();
    const QByteArray text = read(log);
    // Put back before the assertions, since a failing ASSERT leaves the test at once and the
    // logger would go on writing to a file in the temporary folder.
    Logger::getInstance()->open(previousLog, previousLevel, false);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(text.contains(("Could not write '" + folder + "/session.xml' (File too large)").toUtf8()))
        << text.toStdString();
    // Hidden files are listed too, so a partly written file under a dot name would also be
    // noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "take.wav" });
    EXPECT_EQ(read(folder + "/take.wav"), "take");
}

TEST_F(CrashRescueTest, NothingToMoveCreatesNoFolder)
{
    CrashRescue::Session session;
    // The only listed file does not exist, so there is nothing to move: the result is empty, the
    // root is not made and even the empty session folder stays.
    session.files = { { 1, (sessionFolder + "/gone.tmp").toStdString(), true } };
    EXPECT_TRUE(CrashRescue::crashRescue(root, tempFolder, session).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(sessionFolder));

    session.files = { { 1, write(sessionFolder + "/kept.tmp", "rec").toStdString(), true } };
    // Here the file exists but the root is empty, so there is no place to move it to and it has to
    // stay where it is.
    EXPECT_TRUE(CrashRescue::crashRescue(QString(), tempFolder, session).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sessionFolder + "/kept.tmp"));
}

TEST_F(CrashRescueTest, TheRescueRootLiesInTheDocumentsFolder)
{
    // Both variables hold for the whole process, so they are saved here and put back before the
    // result is checked.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString user = QString::fromStdString(temp.file("home").string());
    qputenv("HOME", user.toUtf8());
    // Qt looks in the configuration folder for a user setting of the documents folder. Pointing it
    // at a place without one makes Qt fall back to Documents under HOME.
    qputenv("XDG_CONFIG_HOME", (user + "/.config").toUtf8());
    const QString found = CrashRescue::rescueRoot();
    qputenv("HOME", home);
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(found, user + "/Documents/Tonaspect Video Recovered Files");
}

TEST(CrashRescueNames, UniqueNamesCountUpBeforeTheLastSuffix)
{
    TestSupport::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string());
    struct Case {
        const char* name;
        const char* existing[2];
        const char* expected;
    };
    // The count goes before the last dot, whatever follows it: "Take.2" becomes "Take (2).2". A
    // name without a dot gets it at the end, and a free name is returned as it is.
    const Case cases[] = {
        { "Recording.wav", { "Recording.wav", nullptr }, "Recording (2).wav" },
        { "Recording.wav", { "Recording.wav", "Recording (2).wav" }, "Recording (3).wav" },
        { "2024-05-01 10-30 Song", { "2024-05-01 10-30 Song", nullptr }, "2024-05-01 10-30 Song (2)" },
        { "2024-05-01 10-30 Take.2", { "2024-05-01 10-30 Take.2", nullptr }, "2024-05-01 10-30 Take (2).2" },
        { "free.wav", { nullptr, nullptr }, "free.wav" },
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, or names left by the case before would raise the
        // count.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Folders are enough to occupy the names, since any entry of that name counts as taken.
        // Unused slots are null.
        for (const char* existing : c.existing) {
            if (existing)
                QDir(folder).mkdir(existing);
        }
        EXPECT_EQ(CrashRescue::uniqueNameInFolder(folder, c.name), c.expected);
    }
}

TEST(CrashRescueHeaders, AnUnclosedDataChunkIsCompletedToTheSamplesOfTheFile)
{
    TestSupport::TempDir temp;
    const QString path = QString::fromStdString(temp.file("take.wav").string());
    struct Case {
        const char* name;
        QByteArray bytes;
        bool changed;
    };
    // A size of 0 or one short of the samples is completed, cut to whole blocks of 4 bytes: 1002
    // bytes of samples hold 250 blocks, so 1000 is written. A size that is followed by another
    // chunk, or that reaches past the end of the file, is left alone.
    const Case cases[] = {
        { "1,044 bytes", wavBytes(0, 1000), true },
        { "1,046 bytes: no full block at the end", wavBytes(0, 1002), true },
        { "size of an earlier length", wavBytes(500, 1000), true },
        { "size of all the samples", wavBytes(1000, 1000), false },
        { "a chunk after the data", wavBytes(1000, 1000) + "LIST" + le32(4) + "INFO", false },
        { "size beyond the end of a cut file", wavBytes(2000, 1000), false },
        { "shorter than a RIFF header", QByteArray("RIFF1234"), false },
        { "not RIFF/WAVE", "RIFX" + wavBytes(0, 1000).mid(4), false },
        { "no data after the header", wavBytes(0, 0), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block closes the file, so that all bytes are written out before the helper opens
            // it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        CrashRescue::completeUnclosedWavHeader(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        if (!c.changed) {
            EXPECT_EQ(after, c.bytes);
            continue;
        }
        EXPECT_EQ(after.mid(40, 4), le32(1000));
        // The RIFF size counts everything after its own field: 36 more header bytes and 1000 of
        // samples.
        EXPECT_EQ(after.mid(4, 4), le32(1036));
        // Only the two size fields change; the 2 bytes of an unfinished block stay in the file.
        EXPECT_EQ(after.size(), c.bytes.size());
    }
}
