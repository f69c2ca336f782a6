#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// A report of the machine as a JSON object with one array per data type
// ("SPSoftwareDataType", "SPHardwareDataType", "SPDisplaysDataType",
// "SPAudioDataType", "SPCameraDataType"), gathered from /etc/os-release,
// /sys/class/dmi/id, /proc/meminfo, /sys/class/drm, /sys/class/video4linux,
// `lscpu -J` and `pactl -f json list cards`. A source that is missing or
// unreadable leaves its fields out. The program "tsv-system-profiler" prints
// the report; the program's system report runs it as an outside tool so that
// a hanging source cannot hang the program.
// Threads: stateless; any thread.
namespace SystemProfiler {

struct Sources {
    QString osRelease = QStringLiteral("/etc/os-release");
    QString dmiFolder = QStringLiteral("/sys/class/dmi/id");
    QString meminfo = QStringLiteral("/proc/meminfo");
    QString drmFolder = QStringLiteral("/sys/class/drm");
    QString videoFolder = QStringLiteral("/sys/class/video4linux");
    // Runs a program and answers its standard output; empty when it failed.
    std::function<QByteArray(const QString& program, const QStringList& arguments)> run;
};

// The report of the named data types, in their order; unknown names are left
// out. An empty list gives all five.
QJsonObject collect(const QStringList& dataTypes, const Sources& sources = Sources());

QJsonArray softwareData(const Sources& sources);
QJsonArray hardwareData(const Sources& sources);
QJsonArray displaysData(const Sources& sources);
QJsonArray audioData(const Sources& sources);
QJsonArray cameraData(const Sources& sources);

// The tool's command line: "-detailLevel" with a level, "-json", then data
// types. Prints the report as indented JSON; returns the exit code.
int runTool(const QStringList& arguments);

} // namespace SystemProfiler
