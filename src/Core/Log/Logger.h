#pragma once

// The log of this instance: one text file in the data folder, one line per
// call, filtered by the configured level.
//
// Threads: any thread may log. Lines are serialised by a mutex and flushed
// one by one; a log call made by a thread that is already writing is
// dropped. `level` is atomic and may be set from the main thread at any
// time. getInstance must first be called on the main thread (the
// application opens the log at start-up) before other threads log.

#include <QString>

#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

class QLockFile;

class Logger {
public:
    enum Level : int {
        NoLogging = 0,
        Error = 1,
        Warning = 2,
        Message = 3,
        Debug = 4,
        Graphics = 5,
        Audio = 6,
        Gesture = 7,
        Everything = 8,
    };

    // Formatted calls keep at most this many bytes of their text.
    static constexpr int kMaxFormattedLength = 2046;
    static constexpr int kMaxInstances = 20;

    // A log with level 0, no file and no lock. The program uses the one of
    // getInstance; further instances serve tests.
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The process's log, created on first use and never destroyed.
    static Logger* getInstance();

    // folder + "/" + baseName (+ "-index" when index is not 1) + ".log".
    static QString makeLogFileName(const QString& folder, const QString& baseName, int index);
    // The first log file of the folder whose lock (name + ".lock") could be
    // taken, indexes 1 to 20; lockOut gets that lock. When all are held by
    // others, lockOut is emptied and the index-20 name is returned.
    static QString lockLogFile(
        const QString& folder, const QString& baseName, std::unique_ptr<QLockFile>& lockOut);
    // Takes ownership of the lock, releasing the previous one; registers the
    // exit handler once.
    void setLockFile(std::unique_ptr<QLockFile> lock);

    // Opens (truncating or appending) and writes "Program started". A level
    // below 1 opens nothing. A file that cannot be opened logs nothing.
    void open(const QString& fileName, int level, bool truncate);
    bool isEnabled(int level) const;
    void write(int level, const std::string& text);
    void writeText(int level, const char* text);
    void flush();
    QString fileName() const;

    // Closes the singleton's file and releases its lock at process exit.
    static void releaseAtExit();

    // printf-formatted line at a level (tested before formatting).
    static void logf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::atomic<int> level { NoLogging };

private:
    void release();

    std::string m_fileName;
    std::string m_lastLine;
    std::unique_ptr<std::ofstream> m_stream;
    std::unique_ptr<QLockFile> m_lockFile;
    mutable std::mutex m_mutex;
};

void flushLog();

void logError(const std::string& text);
void logErrorText(const char* text);
void logErrorQString(const QString& text);
void logWarning(const std::string& text);
void logWarningText(const char* text);
void logWarningQString(const QString& text);
void logMessage(const std::string& text);
void logMessageText(const char* text);
void logMessageQString(const QString& text);
void logDebug(const std::string& text);
void logDebugText(const char* text);
void logDebugQString(const QString& text);
void logGraphics(const std::string& text);
void logGraphicsText(const char* text);
void logGraphicsQString(const QString& text);
void logAudio(const std::string& text);
void logAudioText(const char* text);
void logAudioQString(const QString& text);
// Gesture lines carry the time of day with milliseconds before the text.
void logGesture(const std::string& text);
void logGestureText(const char* text);
void logGestureQString(const QString& text);
void logAtLevel(int level, const std::string& text);
void logErrorf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// text + " '" + name + "'  Reason: " + reason, at the error level.
void logErrorWithReason(const char* text, const char* name, const char* reason);

// Shows a warning box titled with the application's name through the
// installed WarningPresenter and, when log is set, logs the text as an
// error. Without a presenter the text is only logged, as an error.
void showWarning(const QString& text, bool log = true);
void showWarningText(const char* text, bool log = true);
// The text of a user-interface text id (UiTextProvider), logged and shown.
void showWarningById(int textId);
