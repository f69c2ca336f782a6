/*
 * Checks reading and writing of text, binary data, number lists and console lines. Text files are
 * written with a UTF-8 byte order mark, and reading drops it again. Failures are reported in two
 * ways: the text readers return false for a missing file, while the writers and the binary reader
 * throw IOException with a message naming the path. The tests on replacing and on failed writes
 * also count the entries of the folder, so that no temporary file stays unnoticed.
 */
#include "Core/Files/TextFiles.h"
#include "Core/Files/IOException.h"

#include "TestSupport/TempDir.h"

#include <QStringConverter>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>

using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

namespace {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Other exception types pass through and fail the test. When nothing is thrown, the fixed text
// differs from every expected message, so the comparison fails too.
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const IOException& exception) {
        return exception.message;
    }
    return "(no IOException)";
}

} // namespace

TEST(TextFiles, WrittenTextStartsWithMarkAndReadsBackWithoutIt)
{
    TempDir dir;
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // \x9F escape.
    const QString text = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                           "e \xE2\x99\xAA\r\nline 2\n");
    IO::writeTextFile(qpath(dir.file("a.txt")), text);

    std::string bytes = readFile(dir.file("a.txt"));
    // The line ends are compared byte by byte: "\r\n" and "\n" must both reach the file unchanged.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + text.toStdString());
    QString read;
    ASSERT_TRUE(IO::readTextFile(qpath(dir.file("a.txt")), read));
    EXPECT_EQ(read, text);
}

TEST(TextFiles, ReadsEveryUnicodeFormNamedByItsMark)
{
    TempDir dir;
    // The characters take 1, 2, 3 and 4 bytes in UTF-8; the last of these needs a surrogate pair
    // in UTF-16.
    const QString text = QString::fromUtf8("A\xC3\xA9\xE2\x99\xAA\xF0\x9D\x84\x9E z");
    // The UTF-32LE mark begins with the two bytes of the UTF-16LE mark, so a reader has to test
    // for the longer one first.
    const QStringConverter::Encoding encodings[] = { QStringConverter::Utf8, QStringConverter::Utf16LE,
        QStringConverter::Utf16BE, QStringConverter::Utf32LE, QStringConverter::Utf32BE };
    for (auto encoding : encodings) {
        // The mark is written at the start of an encoder's output, so each encoding gets an
        // encoder of its own.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        QByteArray bytes = encoder.encode(text);
        writeFile(dir.file("t.txt"), bytes.toStdString());
        QString read;
        ASSERT_TRUE(IO::readTextFile(qpath(dir.file("t.txt")), read)) << int(encoding);
        EXPECT_EQ(read, text) << int(encoding);
    }
    // Without a mark the bytes are taken as UTF-8.
    writeFile(dir.file("plain.txt"), text.toStdString());
    std::string utf8;
    ASSERT_TRUE(IO::readTextFileUtf8(dir.file("plain.txt").c_str(), utf8));
    EXPECT_EQ(utf8, text.toStdString());
}

TEST(TextFiles, MissingFileIsAFalseResult)
{
    TempDir dir;
    // The two readers treat their output differently when the file is missing: the QString keeps
    // its old value, the std::string is emptied.
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(IO::readTextFile(qpath(dir.file("missing")), text));
    EXPECT_EQ(text, QStringLiteral("kept"));
    std::string utf8 = "replaced";
    EXPECT_FALSE(IO::readTextFileUtf8(dir.file("missing").c_str(), utf8));
    EXPECT_TRUE(utf8.empty());
}

TEST(TextFiles, Utf8FileOfEmptyTextIsTheMarkAlone)
{
    TempDir dir;
    IO::writeUtf8File(dir.file("e.txt").c_str(), "");
    EXPECT_EQ(readFile(dir.file("e.txt")), "\xEF\xBB\xBF");
}

TEST(TextFiles, BinaryDataIsWrittenWholeAndReadBack)
{
    TempDir dir;
    // The length is given because the data contains zero bytes; built from the pointer alone, the
    // string would end at the first one and be empty.
    const std::string data("\x00\x01zero\x00\xFF tail", 13);
    IO::writeBinaryFile(dir.file("b.bin").c_str(), data);
    EXPECT_EQ(readFile(dir.file("b.bin")), data);
    std::string read;
    EXPECT_TRUE(IO::readBinaryFile(dir.file("b.bin").c_str(), read));
    EXPECT_EQ(read, data);

    // The bytes are copied behind the mark as they are, even 0xFF, which cannot occur in valid
    // UTF-8.
    IO::writeUtf8File(dir.file("u.txt").c_str(), data);
    EXPECT_EQ(readFile(dir.file("u.txt")), "\xEF\xBB\xBF" + data);
}

TEST(TextFiles, WritingIntoMissingFolderThrowsAndCreatesNothing)
{
    TempDir dir;
    const std::string path = dir.file("no/such/f.txt").string();
    const std::string forWriting = "ERROR: Could not open file: " + path + " for writing. (No such file or directory)";
    EXPECT_EQ(messageOf([&] { IO::writeTextFile(QString::fromStdString(path), "x"); }), forWriting);
    EXPECT_EQ(messageOf([&] { IO::writeTextFileUtf8(path, "x"); }), forWriting);
    EXPECT_EQ(messageOf([&] { IO::writeUtf8File(path.c_str(), "x"); }), forWriting);
    EXPECT_EQ(messageOf([&] { IO::writeBinaryFile(path.c_str(), "x"); }), forWriting);
    std::string saveMessage = messageOf([&] { IO::saveTextFile(QString::fromStdString(path), "x"); });
    // Searching backwards from position 0 can match just the start, so this tests the prefix and
    // leaves the system's reason in the brackets open.
    EXPECT_EQ(saveMessage.rfind("ERROR: Could not write file: " + path + " (", 0), 0u) << saveMessage;
    // A writer does not create missing parent folders.
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));

    EXPECT_EQ(messageOf([&] {
        std::string data;
        IO::readBinaryFile(dir.file("missing").c_str(), data);
    }),
        "ERROR: Could not open file: " + dir.file("missing").string() + " for reading.");
}

TEST(TextFiles, ReplacingLeavesNoTemporaryFilesBehind)
{
    TempDir dir;
    // Three different writers replace the same file in turn, so a temporary file left by any of
    // them would raise the count above one.
    IO::writeTextFile(qpath(dir.file("a.txt")), "one");
    IO::saveTextFile(qpath(dir.file("a.txt")), "two");
    IO::writeBinaryFile(dir.file("a.txt").c_str(), "three");
    EXPECT_EQ(readFile(dir.file("a.txt")), "three");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A write that fails half-way (here: the file-size limit) must keep the old file, both when the
// cut falls inside the save file's 16 KiB buffer and when it falls beyond it.
TEST(TextFiles, FailedWriteKeepsTheOldFile)
{
    for (std::size_t size : { std::size_t { 7428 }, std::size_t { 64 * 1024 } }) {
        TempDir dir;
        const std::string old = "old content";
        writeFile(dir.file("keep.txt"), old);

        // By default SIGXFSZ would end the test program; ignored, it lets the write fail with an
        // error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Both sizes exceed 2048 bytes, so every write below must fail. The hard limit stays as it
        // was, which allows the soft one to be raised again.
        limited.rlim_cur = 2048;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const std::string big(size, 'x');
        std::string textMessage
            = messageOf([&] { IO::writeTextFile(qpath(dir.file("keep.txt")), QString::fromStdString(big)); });
        std::string saveMessage
            = messageOf([&] { IO::saveTextFile(qpath(dir.file("keep.txt")), QString::fromStdString(big)); });
        std::string binaryMessage = messageOf([&] { IO::writeBinaryFile(dir.file("keep.txt").c_str(), big); });
        // The limit is lifted before the checks, since it would also apply to files that the test
        // program writes itself.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);

        const std::string prefix = "ERROR: Could not write file: " + dir.file("keep.txt").string() + " (";
        for (const std::string& message : { textMessage, saveMessage, binaryMessage })
            EXPECT_EQ(message.rfind(prefix, 0), 0u) << size << ": " << message;
        EXPECT_EQ(readFile(dir.file("keep.txt")), old) << size;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << size;
    }
}

TEST(TextFiles, NumberListKeepsNonNumbersAsZero)
{
    TempDir dir;
    // The empty line is skipped and blanks around a number are ignored. "abc" and "1,5" count as
    // 0, so a decimal comma is not accepted, and six lines give five values.
    writeFile(dir.file("n.txt"), "1.5\n\n 2 \nabc\n1,5\n-3e2");
    // The old value shows that the list is replaced, not appended to; a missing file empties it as
    // well.
    std::vector<double> values { 9.0 };
    EXPECT_EQ(IO::readNumberList(qpath(dir.file("n.txt")), values), 5);
    EXPECT_EQ(values, (std::vector<double> { 1.5, 2.0, 0.0, 0.0, -300.0 }));
    EXPECT_EQ(IO::readNumberList(qpath(dir.file("missing")), values), 0);
    EXPECT_TRUE(values.empty());
}

TEST(TextFiles, PointPairsSkipCommentsAndBadLines)
{
    TempDir dir;
    // Kept are "1, 2" and "4,5,6", whose third field is ignored. A line with a bad or missing
    // number is dropped whole, so both lists stay equally long. A "#" marks a comment even after
    // blanks.
    writeFile(dir.file("p.txt"), "# x,y\n1, 2\n3,x\n4,5,6\n,7\n   \n  # 8,9\n");
    std::vector<double> xs;
    std::vector<double> ys;
    EXPECT_EQ(IO::readPointPairs(qpath(dir.file("p.txt")), xs, ys), 2);
    EXPECT_EQ(xs, (std::vector<double> { 1.0, 4.0 }));
    EXPECT_EQ(ys, (std::vector<double> { 2.0, 5.0 }));
    EXPECT_EQ(IO::readPointPairs(qpath(dir.file("missing")), xs, ys), 0);
    EXPECT_TRUE(xs.empty() && ys.empty());
}

TEST(TextFiles, ConsoleLineStopsAtEightyCharacters)
{
    TempDir dir;
    writeFile(dir.file("in.txt"), std::string(80, 'a') + std::string(20, 'b') + "\n\r\nlast");
    // readConsoleLine takes no stream, so standard input itself has to be pointed at the file.
    ASSERT_NE(std::freopen(dir.file("in.txt").c_str(), "r", stdin), nullptr);
    // 80 characters and the terminating zero.
    char buffer[81];
    // The result is the last character read. The first call stops after 80 characters without a
    // line end and returns 'a'; the 20 letters "b" stay for the next call, which returns 10 for
    // the newline.
    EXPECT_EQ(IO::readConsoleLine(buffer), 'a');
    EXPECT_EQ(std::string(buffer), std::string(80, 'a'));
    EXPECT_EQ(IO::readConsoleLine(buffer), 10);
    EXPECT_EQ(std::string(buffer), std::string(20, 'b'));
    // The line holds just "\r\n": the carriage return is not handed over, so the buffer is empty.
    EXPECT_EQ(IO::readConsoleLine(buffer), 10);
    EXPECT_EQ(std::string(buffer), "");
    // -1 means the input ended, but the buffer can still hold a last line without a newline, so it
    // must be used before stopping.
    EXPECT_EQ(IO::readConsoleLine(buffer), -1);
    EXPECT_EQ(std::string(buffer), "last");
}
