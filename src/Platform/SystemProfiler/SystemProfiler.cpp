#include "Platform/SystemProfiler/SystemProfiler.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSysInfo>

#include <cstdio>

namespace SystemProfiler {

namespace {

constexpr int kToolTimeoutMs = 10000;

QByteArray runProgram(const Sources& sources, const QString& program, const QStringList& arguments)
{
    if (sources.run)
        return sources.run(program, arguments);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(kToolTimeoutMs) || !process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void putIfSet(QJsonObject& object, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(key, value);
}

// KEY=value lines; values may be quoted.
QString osReleaseValue(const QString& text, const QString& key)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value = line.mid(key.size() + 1).trimmed();
        if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
            && value.endsWith(value.at(0)))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// The "data" of the field named label (with its colon) in `lscpu -J`.
QString lscpuField(const QJsonArray& fields, const QString& label)
{
    for (const QJsonValue& entry : fields) {
        const QJsonObject field = entry.toObject();
        if (field.value(QStringLiteral("field")).toString() == label)
            return field.value(QStringLiteral("data")).toString();
        const QString nested = lscpuField(field.value(QStringLiteral("children")).toArray(), label);
        if (!nested.isEmpty())
            return nested;
    }
    return {};
}

QString memoryTotalText(const QString& meminfo)
{
    for (const QString& line : meminfo.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("MemTotal:")))
            continue;
        const QStringList parts = line.mid(9).simplified().split(QLatin1Char(' '));
        bool ok = false;
        const double kilobytes = parts.value(0).toDouble(&ok);
        if (!ok)
            return {};
        return QString::number(kilobytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" GB");
    }
    return {};
}

} // namespace

QJsonArray softwareData(const Sources& sources)
{
    const QString osRelease = readText(sources.osRelease);
    QJsonObject item;
    item.insert(QStringLiteral("_name"), QStringLiteral("os_overview"));
    putIfSet(item, QStringLiteral("os_version"), osReleaseValue(osRelease, QStringLiteral("PRETTY_NAME")));
    putIfSet(item, QStringLiteral("os_id"), osReleaseValue(osRelease, QStringLiteral("ID")));
    putIfSet(item, QStringLiteral("os_version_id"), osReleaseValue(osRelease, QStringLiteral("VERSION_ID")));
    putIfSet(item, QStringLiteral("kernel_version"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    putIfSet(item, QStringLiteral("local_host_name"), QSysInfo::machineHostName());
    return QJsonArray { item };
}

QJsonArray hardwareData(const Sources& sources)
{
    QJsonObject item;
    item.insert(QStringLiteral("_name"), QStringLiteral("hardware_overview"));
    const QString dmi = sources.dmiFolder + QLatin1Char('/');
    putIfSet(item, QStringLiteral("machine_model"), readText(dmi + QStringLiteral("product_name")));
    putIfSet(item, QStringLiteral("machine_vendor"), readText(dmi + QStringLiteral("sys_vendor")));
    putIfSet(item, QStringLiteral("board_name"), readText(dmi + QStringLiteral("board_name")));
    putIfSet(item, QStringLiteral("boot_rom_version"), readText(dmi + QStringLiteral("bios_version")));

    const QJsonArray cpu = QJsonDocument::fromJson(runProgram(sources, QStringLiteral("lscpu"), { QStringLiteral("-J") }))
                               .object()
                               .value(QStringLiteral("lscpu"))
                               .toArray();
    putIfSet(item, QStringLiteral("cpu_type"), lscpuField(cpu, QStringLiteral("Model name:")));
    putIfSet(item, QStringLiteral("machine_architecture"), lscpuField(cpu, QStringLiteral("Architecture:")));
    putIfSet(item, QStringLiteral("number_processors"), lscpuField(cpu, QStringLiteral("CPU(s):")));
    putIfSet(item, QStringLiteral("physical_memory"), memoryTotalText(readText(sources.meminfo)));
    return QJsonArray { item };
}

QJsonArray displaysData(const Sources& sources)
{
    QJsonArray displays;
    const QDir drm(sources.drmFolder);
    const QStringList connectors = drm.entryList({ QStringLiteral("card*-*") }, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& connector : connectors) {
        const QString folder = drm.filePath(connector) + QLatin1Char('/');
        const QString status = readText(folder + QStringLiteral("status"));
        if (status != QLatin1String("connected"))
            continue;
        QJsonObject display;
        display.insert(QStringLiteral("_name"), connector.mid(connector.indexOf(QLatin1Char('-')) + 1));
        putIfSet(display, QStringLiteral("_spdisplays_resolution"), readText(folder + QStringLiteral("modes")).section(QLatin1Char('\n'), 0, 0));
        displays.append(display);
    }
    return displays;
}

QJsonArray audioData(const Sources& sources)
{
    const QJsonArray cards = QJsonDocument::fromJson(runProgram(sources, QStringLiteral("pactl"),
                                                         { QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"), QStringLiteral("cards") }))
                                 .array();
    QJsonArray items;
    for (const QJsonValue& value : cards) {
        const QJsonObject card = value.toObject();
        const QJsonObject properties = card.value(QStringLiteral("properties")).toObject();
        QJsonObject item;
        const QString description = properties.value(QStringLiteral("device.description")).toString();
        item.insert(QStringLiteral("_name"), description.isEmpty() ? card.value(QStringLiteral("name")).toString() : description);
        putIfSet(item, QStringLiteral("coreaudio_device_manufacturer"), properties.value(QStringLiteral("device.vendor.name")).toString());
        putIfSet(item, QStringLiteral("coreaudio_device_transport"), properties.value(QStringLiteral("device.bus")).toString());
        putIfSet(item, QStringLiteral("driver"), card.value(QStringLiteral("driver")).toString());
        items.append(item);
    }
    QJsonObject devices;
    devices.insert(QStringLiteral("_name"), QStringLiteral("coreaudio_device"));
    devices.insert(QStringLiteral("_items"), items);
    return QJsonArray { devices };
}

QJsonArray cameraData(const Sources& sources)
{
    QJsonArray cameras;
    const QDir video(sources.videoFolder);
    for (const QString& device : video.entryList({ QStringLiteral("video*") }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        QJsonObject camera;
        const QString name = readText(video.filePath(device) + QStringLiteral("/name"));
        camera.insert(QStringLiteral("_name"), name.isEmpty() ? device : name);
        camera.insert(QStringLiteral("spcamera_device"), QStringLiteral("/dev/") + device);
        cameras.append(camera);
    }
    return cameras;
}

QJsonObject collect(const QStringList& dataTypes, const Sources& sources)
{
    static const QStringList all = { QStringLiteral("SPSoftwareDataType"), QStringLiteral("SPHardwareDataType"),
        QStringLiteral("SPDisplaysDataType"), QStringLiteral("SPAudioDataType"), QStringLiteral("SPCameraDataType") };
    QJsonObject report;
    for (const QString& type : dataTypes.isEmpty() ? all : dataTypes) {
        if (type == all[0])
            report.insert(type, softwareData(sources));
        else if (type == all[1])
            report.insert(type, hardwareData(sources));
        else if (type == all[2])
            report.insert(type, displaysData(sources));
        else if (type == all[3])
            report.insert(type, audioData(sources));
        else if (type == all[4])
            report.insert(type, cameraData(sources));
    }
    return report;
}

int runTool(const QStringList& arguments)
{
    QStringList types;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-detailLevel"))
            ++i;
        else if (argument == QLatin1String("-json"))
            continue;
        else if (argument.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "Unknown option %s\n", argument.toLocal8Bit().constData());
            return 2;
        } else
            types << argument;
    }
    const QByteArray text = QJsonDocument(collect(types)).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}

} // namespace SystemProfiler
