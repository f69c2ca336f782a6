/*
 * Checks the log's file names, locks, levels and line format on local Logger objects, then the
 * global logger with the free log functions and the way warnings take to a presenter. Most tests
 * write some lines, read the file back through bodies(), which strips the time, and compare the
 * rest. An opened log begins with "Program started", so the expected lists do too. The global
 * logger, the presenter and the text provider are shared by the whole process, so the GlobalLog
 * fixture sets the log up and clears all three around each test.
 */
#include "Core/Log/Logger.h"
#include "Core/Text/UiTextProvider.h"
#include "Core/Log/WarningPresenter.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <thread>
#include <vector>

using TestSupport::readFile;
using TestSupport::TempDir;

namespace {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Whether text has the shape: '#' stands for a digit, '*' for one or more
// digits, any other character for itself.
bool hasShape(const std::string& text, const std::string& shape)
{
    size_t at = 0;
    for (char c : shape) {
        if (c == '#' || c == '*') {
            // The cast matters: isdigit is undefined for the negative values a plain char can
            // have.
            if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
                return false;
            ++at;
            while (c == '*' && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
                ++at;
        } else if (at >= text.size() || text[at++] != c) {
            return false;
        }
    }
    // Text left over after the shape is a mismatch.
    return at == text.size();
}

// getline drops the line ends, and a newline at the very end adds no empty last line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The lines of a log without the byte-order mark and without date and time.
std::vector<std::string> bodies(const std::filesystem::path& path)
{
    std::string text = readFile(path);
    // With a start position of 0, rfind looks only at the beginning of the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<std::string> result;
    for (const std::string& line : lines(text)) {
        // Date and time with the blank after them take 19 characters. EXPECT is used as ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(hasShape(line.substr(0, 19), "##/##:## ##:##:##: ")) << line;
        result.push_back(line.size() > 19 ? line.substr(19) : line);
    }
    return result;
}

} // namespace

TEST(Logger, FileNamesPerInstanceIndex)
{
    // The first instance has no number in its name. A slash is added only when the folder does not
    // already end in a slash or backslash.
    EXPECT_EQ(Logger::makeLogFileName("/d", "App", 1), QStringLiteral("/d/App.log"));
    EXPECT_EQ(Logger::makeLogFileName("/d/", "App", 2), QStringLiteral("/d/App-2.log"));
    EXPECT_EQ(Logger::makeLogFileName("/d\\", "App", 20), QStringLiteral("/d\\App-20.log"));
}

TEST(Logger, SecondInstanceTakesTheNextFreeLogFile)
{
    TempDir dir;
    const QString folder = qpath(dir.file("data"));
    std::unique_ptr<QLockFile> firstLock;
    std::unique_ptr<QLockFile> secondLock;
    QString first = Logger::lockLogFile(folder, "Tonaspect Video", firstLock);
    // firstLock still holds the first name, so this call moves on to index 2.
    QString second = Logger::lockLogFile(folder, "Tonaspect Video", secondLock);
    EXPECT_EQ(first, folder + "/Tonaspect Video.log");
    EXPECT_EQ(second, folder + "/Tonaspect Video-2.log");
    ASSERT_TRUE(firstLock && secondLock);
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/Tonaspect Video.log.lock")));

    Logger a;
    Logger b;
    // The logger owns the lock from here on; the file name stays taken until the lock is replaced
    // or released.
    a.setLockFile(std::move(firstLock));
    b.setLockFile(std::move(secondLock));
    // Level 3 lets errors, warnings and messages through, which is why the debug line is missing
    // below.
    a.open(first, 3, true);
    b.open(second, 3, true);
    a.write(Logger::Error, "from a");
    b.write(Logger::Warning, "from b");
    a.write(Logger::Debug, "debug from a");

    // Both logs are still open while their files are read, so a line must have reached the file
    // when write() returns.
    EXPECT_EQ(bodies(dir.file("data/Tonaspect Video.log")),
        (std::vector<std::string> { "(Message) Program started", "(Error)   from a" }));
    EXPECT_EQ(bodies(dir.file("data/Tonaspect Video-2.log")),
        (std::vector<std::string> { "(Message) Program started", "(Warning) from b" }));
    std::string raw = readFile(dir.file("data/Tonaspect Video.log"));
    EXPECT_EQ(raw.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(hasShape(raw.substr(3, 19), "##/##:## ##:##:##: "));

    // Once the first instance is gone its file is free again.
    a.setLockFile(nullptr);
    // Destroying a QLockFile unlocks it and removes its file, which frees the name.
    EXPECT_FALSE(std::filesystem::exists(dir.file("data/Tonaspect Video.log.lock")));
    std::unique_ptr<QLockFile> thirdLock;
    EXPECT_EQ(Logger::lockLogFile(folder, "Tonaspect Video", thirdLock), first);
}

TEST(Logger, AllIndexesTakenSharesTheLastWithoutLock)
{
    TempDir dir;
    const QString folder = qpath(dir.file("d"));
    // The vector keeps all locks alive to the end of the test; a dropped one would free its index.
    std::vector<std::unique_ptr<QLockFile>> held(Logger::kMaxInstances);
    for (auto& lock : held)
        Logger::lockLogFile(folder, "App", lock);
    // Starts out non-null, so the null below shows that the call itself cleared it.
    std::unique_ptr<QLockFile> extra = std::make_unique<QLockFile>(folder + "/unrelated.lock");
    EXPECT_EQ(Logger::lockLogFile(folder, "App", extra), folder + "/App-20.log");
    EXPECT_EQ(extra, nullptr);
}

TEST(Logger, LevelsDecideWhatIsWritten)
{
    struct Case {
        int configured;
        std::vector<int> written;
    };
    const Case cases[] = {
        { 0, {} },
        { 1, { 1 } },
        { 3, { 1, 2, 3 } },
        { 4, { 1, 2, 3, 4 } },
        { 5, { 1, 2, 3, 4, 5 } },
        { 6, { 1, 2, 3, 4, 6 } },
        { 7, { 1, 2, 3, 4, 7 } },
        { 8, { 1, 2, 3, 4, 5, 6, 7 } },
    };
    // Indexed by level, with an empty entry as there is no level 0 line. The tags are padded to
    // the same width so that the texts line up.
    const char* tags[] = { "", "(Error)   ", "(Warning) ", "(Message) ", "(Debug)   ", "(Graphics)",
        "(Audio)   ", "(Gesture) " };
    for (const Case& c : cases) {
        TempDir dir;
        Logger log;
        // Opened at level 3 so that "Program started" is written in every case, even the one set
        // to level 0 just after.
        log.open(qpath(dir.file("l.log")), 3, true);
        log.level = c.configured;
        for (int level = 1; level <= 7; ++level)
            log.write(level, "line " + std::to_string(level));
        std::vector<std::string> expected { "(Message) Program started" };
        for (int level : c.written)
            expected.push_back(std::string(tags[level]) + "line " + std::to_string(level));
        EXPECT_EQ(bodies(dir.file("l.log")), expected) << "level " << c.configured;
    }
}

TEST(Logger, RepeatedLineIsDroppedAndAppendingAddsNoSecondMark)
{
    TempDir dir;
    {
        Logger log;
        log.open(qpath(dir.file("l.log")), 3, true);
        log.write(Logger::Message, "same");
        // Dropped although its level differs: only the text is compared with the line before. The
        // later "same" is written because "other" came between.
        log.write(Logger::Error, "same");
        log.write(Logger::Message, "other");
        log.write(Logger::Message, "same");
    }
    {
        // Passing false appends to the file that the first logger left behind.
        Logger log;
        log.open(qpath(dir.file("l.log")), 3, false);
    }
    std::string raw = readFile(dir.file("l.log"));
    // rfind searches from the end, so a result of 0 means that the mark occurs once, at the start.
    EXPECT_EQ(raw.rfind("\xEF\xBB\xBF"), 0u);
    EXPECT_EQ(bodies(dir.file("l.log")),
        (std::vector<std::string> { "(Message) Program started", "(Message) same", "(Message) other",
            "(Message) same", "(Message) Program started" }));
}

TEST(Logger, LevelZeroOpensNoFile)
{
    TempDir dir;
    Logger log;
    log.open(qpath(dir.file("l.log")), 0, true);
    log.write(Logger::Error, "x");
    EXPECT_FALSE(std::filesystem::exists(dir.file("l.log")));
}

TEST(Logger, ConcurrentLinesStayWhole)
{
    TempDir dir;
    Logger log;
    log.open(qpath(dir.file("l.log")), 3, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, since the loop goes on changing it while the threads run.
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 200; ++i)
                log.write(Logger::Message, "thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<std::string> written = bodies(dir.file("l.log"));
    // 4 threads with 200 lines each, and the start line. No two texts are equal, so none is
    // dropped as a repeat.
    ASSERT_EQ(written.size(), 801u);
    // The order between threads is open, so only the shape is checked; two lines mixed together
    // would not fit it.
    for (size_t i = 1; i < written.size(); ++i)
        EXPECT_TRUE(hasShape(written[i], "(Message) thread # line *")) << written[i];
}

class GlobalLog : public testing::Test {
protected:
    void SetUp() override { Logger::getInstance()->open(path(), 3, true); }
    // Runs after the test body, when a presenter or text provider made there is already destroyed,
    // so the installed pointers must be cleared before another test logs. The log is released here
    // while m_dir still exists.
    void TearDown() override
    {
        Logger::releaseAtExit();
        WarningPresenter::install(nullptr);
        UiTextProvider::install(nullptr);
    }
    QString path() const { return qpath(m_dir.file("global.log")); }
    std::vector<std::string> written() const { return bodies(m_dir.file("global.log")); }
    TempDir m_dir;
};

TEST_F(GlobalLog, FormattedTextsAreCutAt2046Bytes)
{
    const std::string longText(3000, 'x');
    Logger::logf(Logger::Error, "%s", longText.c_str());
    logErrorf("%s!", longText.c_str());
    Logger::logf(Logger::Debug, "%d hidden", 4);
    logErrorWithReason("Cannot open", "f.wav", "busy");
    std::vector<std::string> lines = written();
    // The second text is cut to the same bytes as the first, so it is dropped as a repeat.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "(Error)   " + longText.substr(0, 2046));
    EXPECT_EQ(lines[2], "(Error)   Cannot open 'f.wav'  Reason: busy");
}

TEST_F(GlobalLog, LevelFunctionsAndGestureTime)
{
    // At this level errors, warnings, messages and gestures are written, but audio is not.
    Logger::getInstance()->level = Logger::Gesture;
    // The literal is split before the e, which would otherwise be read as one more hex digit of
    // \x9F.
    logWarningQString(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                        "e"));
    logMessageText("text");
    logAudio("hidden audio");
    logGesture("pinch");
    std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1],
        "(Warning) Gr\xC3\xBC\xC3\x9F"
        "e");
    EXPECT_EQ(lines[2], "(Message) text");
    // A gesture carries a time of its own, with milliseconds, after the one that bodies() strips.
    EXPECT_TRUE(hasShape(lines[3], "(Gesture) ##:##:##.### pinch")) << lines[3];
}

TEST_F(GlobalLog, AfterReleaseNothingIsWritten)
{
    Logger::releaseAtExit();
    // Logging after the release must neither fail nor open the file again.
    logError("late");
    EXPECT_EQ(written(), (std::vector<std::string> { "(Message) Program started" }));
}

// A lock file that was removed under the log (its folder made read-only, the home cleaned) makes Qt
// warn when the lock goes; the warning, logged as the program logs Qt's messages, does not wait
// for the log it is released by.
TEST_F(GlobalLog, ALockFileGoneFromUnderTheLogIsReleasedAndItsWarningLogged)
{
    // Without captures the lambda converts to the plain function pointer that Qt asks for.
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logWarningQString(text); });
    // The lock is let go in both ways: by replacing it in a running logger, and by the release at
    // exit.
    for (const bool atExit : { false, true }) {
        const QString name = qpath(m_dir.file(atExit ? "second.lock" : "first.lock"));
        auto lock = std::make_unique<QLockFile>(name);
        ASSERT_TRUE(lock->tryLock(0));
        Logger::getInstance()->setLockFile(std::move(lock));
        // Removes the file behind the lock's back, so that Qt finds nothing to remove when the
        // lock is destroyed.
        ASSERT_TRUE(QFile::remove(name));
        if (atExit)
            Logger::releaseAtExit();
        else
            Logger::getInstance()->setLockFile(nullptr);
    }
    qInstallMessageHandler(before);
    const std::vector<std::string> lines = written();
    // The start line and the warning for first.lock. The one for second.lock comes during the
    // release and is not in the file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("(Warning) Could not remove our own lock file"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("first.lock"), std::string::npos) << lines[1];
}

// Keeps each title and text instead of showing them, so that a test can check them in order.
struct RecordingPresenter : WarningPresenter {
    void presentWarning(const QString& title, const QString& text) override
    {
        shown.push_back({ title, text });
    }
    std::vector<std::pair<QString, QString>> shown;
};

// Puts the id into the text, so a warning shown by id proves that the lookup was made: 17 gives
// "text 17".
struct FixedTexts : UiTextProvider {
    QString getString(int id) const override { return QStringLiteral("text %1").arg(id); }
    std::string translateContentName(const std::string& text) const override { return text; }
};

TEST_F(GlobalLog, WarningWithoutPresenterIsLoggedAsError)
{
    // With no presenter the text goes to the log even though the flag is false, so that it is not
    // lost.
    showWarning(QStringLiteral("no box"), false);
    showWarningText("logged once", true);
    EXPECT_EQ(written(),
        (std::vector<std::string> {
            "(Message) Program started", "(Error)   no box", "(Error)   logged once" }));
}

TEST_F(GlobalLog, WarningGoesToThePresenter)
{
    RecordingPresenter presenter;
    FixedTexts texts;
    WarningPresenter::install(&presenter);
    UiTextProvider::install(&texts);
    // With a presenter the flag decides whether the text is logged as well. showWarningById has no
    // flag and logs its text too.
    showWarning(QStringLiteral("shown only"), false);
    showWarning(QStringLiteral("shown and logged"), true);
    showWarningById(17);

    ASSERT_EQ(presenter.shown.size(), 3u);
    EXPECT_EQ(presenter.shown[0].first, QCoreApplication::applicationName());
    EXPECT_EQ(presenter.shown[0].second, QStringLiteral("shown only"));
    EXPECT_EQ(presenter.shown[2].second, QStringLiteral("text 17"));
    EXPECT_EQ(written(),
        (std::vector<std::string> {
            "(Message) Program started", "(Error)   shown and logged", "(Error)   text 17" }));
}
