/*
 * Writes filtered, time-stamped lines to a log file and offers free functions that feed it from
 * several string types. lockLogFile picks a file name, setLockFile keeps its lock and open creates
 * the stream; this order keeps instances on separate files while one of the names is free. Each
 * line then has to pass the level, re-entry and repeat tests in write. One mutex guards the file
 * name, last line, stream and lock, while the level is read without it. Warnings for the user go
 * through showWarning, which can log them too.
 */
#include "Core/Log/Logger.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Text/UiTextProvider.h"
#include "Core/Log/WarningPresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QTime>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <locale>

namespace {

// Indexed by the line's level, so the order must follow Logger::Level.
const char* const kTags[] = { "(NoLogging) ", "(Error)   ", "(Warning) ", "(Message) ", "(Debug)   ",
    "(Graphics)", "(Audio)   ", "(Gesture) ", "(Debug)   " };

// Set while this thread is inside Logger::write.
thread_local bool t_writing = false;

// Clears the mark on every way out of write, including an exception, so the thread can log again.
struct WritingMark {
    WritingMark() { t_writing = true; }
    ~WritingMark() { t_writing = false; }
};

std::string localTimeText(const char* format)
{
    std::time_t now = std::time(nullptr);
    std::tm parts {};
    // localtime_r fills the caller's own struct, so threads can format times without holding the
    // mutex.
    localtime_r(&now, &parts);
    char text[32];
    size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

std::string formatText(const char* format, va_list arguments)
{
    char buffer[Logger::kMaxFormattedLength + 1];
    // Longer text is cut to kMaxFormattedLength bytes and still terminated; a negative result
    // means the formatting failed.
    int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    if (length < 0)
        return std::string();
    return std::string(buffer);
}

} // namespace

Logger::Logger() = default;

Logger::~Logger()
{
    release();
}

Logger* Logger::getInstance()
{
    // Never deleted, so code running late at exit can still call it; releaseAtExit closes the file
    // instead.
    static Logger* const instance = new Logger();
    return instance;
}

QString Logger::makeLogFileName(const QString& folder, const QString& baseName, int index)
{
    QString name = IO::withTrailingSlash(folder) + baseName;
    if (index != 1)
        name += QStringLiteral("-%1").arg(index);
    return name + QStringLiteral(".log");
}

QString Logger::lockLogFile(
    const QString& folder, const QString& baseName, std::unique_ptr<QLockFile>& lockOut)
{
    IO::makePath(folder);
    for (int index = 1; index <= kMaxInstances; ++index) {
        QString name = makeLogFileName(folder, baseName, index);
        auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
        // 0 turns off expiry by age, so a program that runs for a long time keeps its lock.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lockOut = std::move(lock);
            return name;
        }
    }
    lockOut.reset();
    return makeLogFileName(folder, baseName, kMaxInstances);
}

void Logger::setLockFile(std::unique_ptr<QLockFile> lock)
{
    static bool exitHandlerRegistered = false;
    // Read before the swap, after which lock holds the previous one.
    bool haveLock = lock != nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::swap(m_lockFile, lock);
    }
    // Outside the mutex: a lock file that cannot be removed any more makes Qt warn, and the
    // warning is logged.
    lock.reset();
    if (haveLock && !exitHandlerRegistered) {
        exitHandlerRegistered = true;
        std::atexit(&Logger::releaseAtExit);
    }
}

void Logger::open(const QString& fileName, int newLevel, bool truncate)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_fileName = fileName.toStdString();
        level = newLevel;
        if (newLevel < 1)
            return;
        IO::createParentFolder(m_fileName.c_str());
        auto mode = std::ios::out | std::ios::binary | (truncate ? std::ios::trunc : std::ios::app);
        auto stream = std::make_unique<std::ofstream>();
        // The classic locale converts nothing: UTF-8 bytes reach the file unchanged.
        stream->imbue(std::locale::classic());
        stream->open(QFile::encodeName(fileName).toStdString(), mode);
        if (stream->is_open()) {
            // Only an empty file gets the UTF-8 byte order mark; appending to an existing log must
            // not put one in its middle.
            stream->seekp(0, std::ios::end);
            if (stream->tellp() == std::streampos(0))
                *stream << "\xEF\xBB\xBF";
        }
        m_stream = std::move(stream);
    }
    // Outside the block, because write takes the same non-recursive mutex. The line passes the
    // filter only when newLevel is Message or higher.
    write(Message, "Program started");
}

// Error to Debug are cumulative, while Graphics, Audio and Gesture need an exact match or
// Everything. With Audio (6) configured, Debug (4) passes since 6 >= 4, but Graphics (5) does not.
bool Logger::isEnabled(int queried) const
{
    int configured = level.load(std::memory_order_relaxed);
    switch (queried) {
    case Graphics:
    case Audio:
    case Gesture:
        return configured == queried || configured == Everything;
    default:
        return configured >= queried;
    }
}

void Logger::write(int lineLevel, const std::string& text)
{
    // The t_writing test must come before the lock: a nested call on this thread would otherwise
    // block on the mutex it already holds.
    if (!isEnabled(lineLevel) || t_writing)
        return;
    // Declared before guard, so the mutex is released before the mark is cleared.
    WritingMark mark;
    std::string time = localTimeText("%H:%M:%S");
    std::string date = localTimeText("%m/%d:%y");
    std::lock_guard<std::mutex> guard(m_mutex);
    // Drops a text equal to the one before it, whatever its level: x, x, y, x gives the lines x,
    // y, x.
    if (text == m_lastLine)
        return;
    m_lastLine = text;
    if (!m_stream)
        return;
    const char* tag = lineLevel >= 0 && lineLevel <= Everything ? kTags[lineLevel] : "";
    *m_stream << date << ' ' << time << ": " << tag << text << '\n';
    m_stream->flush();
}

// A null text becomes an empty line rather than reaching the std::string constructor.
void Logger::writeText(int lineLevel, const char* text)
{
    write(lineLevel, text ? std::string(text) : std::string());
}

void Logger::flush()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_stream)
        m_stream->flush();
}

QString Logger::fileName() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return QString::fromStdString(m_fileName);
}

void Logger::releaseAtExit()
{
    getInstance()->release();
}

void Logger::release()
{
    std::unique_ptr<QLockFile> lock;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The file is closed before its lock is given up, so another instance cannot take over a
        // file still open here.
        m_stream.reset();
        lock = std::move(m_lockFile);
    }
    // Outside the mutex, as in setLockFile.
    lock.reset();
}

void Logger::logf(int lineLevel, const char* format, ...)
{
    Logger* log = getInstance();
    if (!log->isEnabled(lineLevel))
        return;
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatText(format, arguments);
    va_end(arguments);
    log->write(lineLevel, text);
}

void flushLog()
{
    Logger::getInstance()->flush();
}

void logAtLevel(int level, const std::string& text)
{
    Logger::getInstance()->write(level, text);
}

void logError(const std::string& text)
{
    logAtLevel(Logger::Error, text);
}

void logErrorText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Error, text);
}

void logErrorQString(const QString& text)
{
    logAtLevel(Logger::Error, text.toStdString());
}

void logWarning(const std::string& text)
{
    logAtLevel(Logger::Warning, text);
}

void logWarningText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Warning, text);
}

void logWarningQString(const QString& text)
{
    logAtLevel(Logger::Warning, text.toStdString());
}

void logMessage(const std::string& text)
{
    logAtLevel(Logger::Message, text);
}

void logMessageText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Message, text);
}

void logMessageQString(const QString& text)
{
    logAtLevel(Logger::Message, text.toStdString());
}

void logDebug(const std::string& text)
{
    logAtLevel(Logger::Debug, text);
}

void logDebugText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Debug, text);
}

void logDebugQString(const QString& text)
{
    logAtLevel(Logger::Debug, text.toStdString());
}

void logGraphics(const std::string& text)
{
    logAtLevel(Logger::Graphics, text);
}

void logGraphicsText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Graphics, text);
}

void logGraphicsQString(const QString& text)
{
    logAtLevel(Logger::Graphics, text.toStdString());
}

void logAudio(const std::string& text)
{
    logAtLevel(Logger::Audio, text);
}

void logAudioText(const char* text)
{
    Logger::getInstance()->writeText(Logger::Audio, text);
}

void logAudioQString(const QString& text)
{
    logAtLevel(Logger::Audio, text.toStdString());
}

void logGesture(const std::string& text)
{
    Logger* log = Logger::getInstance();
    if (!log->isEnabled(Logger::Gesture))
        return;
    // The milliseconds also make repeated gestures differ, so the repeat test in write seldom
    // drops them.
    log->write(
        Logger::Gesture, QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toStdString() + text);
}

void logGestureText(const char* text)
{
    logGesture(text ? std::string(text) : std::string());
}

void logGestureQString(const QString& text)
{
    logGesture(text.toStdString());
}

void logErrorf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatText(format, arguments);
    va_end(arguments);
    logError(text);
}

void logErrorWithReason(const char* text, const char* name, const char* reason)
{
    // Null parts become empty, since building a std::string from a null pointer is undefined.
    std::string line
        = std::string(text ? text : "") + " '" + (name ? name : "") + "'  Reason: " + (reason ? reason : "");
    logError(line);
}

void showWarning(const QString& text, bool log)
{
    if (log)
        logErrorQString(text);
    WarningPresenter* presenter = WarningPresenter::installed();
    // With log false the text is still logged when no presenter is installed; testing log again
    // there keeps it from being logged twice.
    if (presenter)
        presenter->presentWarning(QCoreApplication::applicationName(), text);
    else if (!log)
        logErrorQString(text);
}

void showWarningText(const char* text, bool log)
{
    showWarning(QString::fromUtf8(text ? text : ""), log);
}

void showWarningById(int textId)
{
    showWarning(UiTextProvider::text(textId), true);
}
