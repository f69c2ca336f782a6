#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

class QTextStream;

// Facts about the machine and the running process, and the system report that start-up writes to
// the log once. The static helpers keep no state apart from the cached version answer and the
// bundle folder of ApplicationFolders.
// Threads: getInstance is safe against concurrent first use; getAvailableSystemMemoryBytes, the
// image lists and runProcess run on any thread; everything else (the two JSON records, the
// version answer, the report) on the main thread only.
class SystemInfoQt {
public:
    static constexpr int kProfilerTimeoutMs = 42000;

    static SystemInfoQt& getInstance();

    // Whether the running system is macOS 11 or later; asked once per run. The platform layer's
    // answer (OsVersion), which the user interface below this library asks directly.
    static bool isBigSurOrAbove();
    // Bytes the system could hand out now (MemAvailable); 0 when unreadable. The platform layer's
    // answer (MemoryStatus), which the video decoder asks directly.
    static uint64_t getAvailableSystemMemoryBytes();
    // "USER" in the local 8-bit encoding; empty when unset.
    static QString getUserName();
    static QString getApplicationsFolder();
    static void setBundlePath(const QString& path);
    static QString getBundlePath();
    // Paths of the program and of every shared object loaded, in the loader's order.
    static QStringList loadedImagePaths();
    // Loaded images whose file name starts with prefix (case-sensitive). The prefix "Qt" also
    // takes the "libQt6" libraries, the form Qt's libraries have here.
    static QStringList loadedLibraries(const QString& prefix);
    static QStringList librariesWithPrefix(const QStringList& paths, const QString& prefix);
    // Loaded images in a sub-folder of one of the application's library paths.
    static QStringList loadedQtPlugins();
    static QStringList pluginsInSearchPaths(const QStringList& paths, const QStringList& searchPaths);
    // The date in the system locale's long format.
    static QString getLocalizedDate(const QDate& date);

    // Runs program and collects its standard output as UTF-8; false when it did not start or did
    // not finish within timeoutMs each (it is killed then).
    static bool runProcess(const QString& program, const QStringList& arguments, QString& output,
        int timeoutMs = kProfilerTimeoutMs);

    void setUILanguage(const QString& code);
    void setLocale(const QString& name);
    // Writes the report to the log as one Message entry, without blocking the caller on the
    // profiler tool (up to twice its timeout when it hangs): the tool runs on a pool thread, and
    // the report is made and logged on the main thread once it has ended. done, when given, then
    // receives the report text.
    void logSystemInfo(std::function<void(const QString&)> done = {});
    // The report text; stores the locale name under "locale".
    QString buildReport();

    // The hardware profiler tool; by default "tsv-system-profiler" beside the executable.
    void setProfilerProgram(const QString& path) { m_profilerProgram = path; }
    QString profilerProgram() const;
    const QJsonObject& hardwareReport() const { return m_hardwareReport; }
    const QJsonObject& runtimeRecord() const { return m_runtimeRecord; }

    // The 46 environment variables the report lists when set.
    static const QStringList& reportedEnvironmentVariables();

private:
    SystemInfoQt() = default;

    // The report; with runTool false the hardware part is the stored one alone.
    QString composeReport(bool runTool);
    void logSysInfoOSX(QTextStream& out, bool runTool);
    void readSystemInfoMac();
    // The profiler's top-level object; empty when it failed.
    static QJsonObject runProfiler(const QString& program);
    static void logScreenInfo(QTextStream& out);
    static void logEnvironmentInfo(QTextStream& out);

    QJsonObject m_hardwareReport;
    QJsonObject m_runtimeRecord;
    QString m_profilerProgram;
};

// The resource-file lookup for a UTF-8 name, answered in UTF-8.
std::string TSYGetResourcePath(const std::string& name);
