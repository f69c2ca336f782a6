/*
 * Tests the machine report that SystemProfiler builds from Linux system files and the output of
 * command-line tools. MachineFixture lays out a small invented machine in a temporary folder and
 * answers commands with fixed text, so collect() gives the same report on whatever host the tests
 * run. The second test takes sources away from it to see which fields drop out. The last two go
 * through the command-line side; the started program reads the real host, so there the values are
 * checked for presence only.
 */
#include "Platform/SystemProfiler/SystemProfiler.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

namespace {

// Must stay where it was built: the lambda in sources.run keeps the this pointer to record calls,
// so a copy would write into the first object.
struct MachineFixture {
    MachineFixture()
    {
        TestSupport::writeFile(dir.file("os-release"), "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n");
        TestSupport::writeFile(dir.file("dmi/product_name"), "Test Board 3000\n");
        TestSupport::writeFile(dir.file("dmi/sys_vendor"), "Acme\n");
        // 16384000 kB divided by 1024 twice is 15.625, which the report shows as 15.6 GB.
        TestSupport::writeFile(dir.file("meminfo"), "MemTotal:       16384000 kB\nMemAvailable: 1 kB\n");
        TestSupport::writeFile(dir.file("drm/card0-HDMI-A-1/status"), "connected\n");
        // The first line is the mode expected in the report; the second checks that later ones are
        // passed over.
        TestSupport::writeFile(dir.file("drm/card0-HDMI-A-1/modes"), "1920x1080\n1280x720\n");
        TestSupport::writeFile(dir.file("drm/card0-DP-1/status"), "disconnected\n");
        TestSupport::writeFile(dir.file("video/video0/name"), "USB Camera\n");
        sources.osRelease = path("os-release");
        sources.dmiFolder = path("dmi");
        sources.meminfo = path("meminfo");
        sources.drmFolder = path("drm");
        sources.videoFolder = path("video");
        sources.run = [this](const QString& program, const QStringList& arguments) {
            calls << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            // The model name sits one level down, under children, so a reader of the top entries
            // alone would miss it.
            if (program == QLatin1String("lscpu"))
                return QByteArray(R"({"lscpu": [{"field": "Architecture:", "data": "x86_64"},
                    {"field": "CPU(s):", "data": "8"}, {"field": "Vendor ID:", "data": "X",
                    "children": [{"field": "Model name:", "data": "Test CPU @ 3.0GHz"}]}]})");
            if (program == QLatin1String("pactl"))
                return QByteArray(R"([{"name": "alsa_card.usb", "driver": "module-alsa-card.c",
                    "properties": {"device.description": "USB Audio", "device.bus": "usb"}}])");
            return QByteArray();
        };
    }
    QString path(const char* name) const { return QString::fromStdString(dir.file(name).string()); }
    TestSupport::TempDir dir;
    SystemProfiler::Sources sources;
    QStringList calls;
};

} // namespace

TEST(SystemProfiler, CollectsEachDataTypeFromItsSource)
{
    MachineFixture f;
    // An empty list of types asks for the whole set, five in this case.
    const QJsonObject report = SystemProfiler::collect({}, f.sources);
    EXPECT_EQ(report.keys().size(), 5);

    const QJsonObject software = report[QStringLiteral("SPSoftwareDataType")].toArray()[0].toObject();
    EXPECT_EQ(software[QStringLiteral("os_version")].toString(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(software[QStringLiteral("os_version_id")].toString(), QStringLiteral("12"));

    const QJsonObject hardware = report[QStringLiteral("SPHardwareDataType")].toArray()[0].toObject();
    EXPECT_EQ(hardware[QStringLiteral("machine_model")].toString(), QStringLiteral("Test Board 3000"));
    EXPECT_EQ(hardware[QStringLiteral("cpu_type")].toString(), QStringLiteral("Test CPU @ 3.0GHz"));
    EXPECT_EQ(hardware[QStringLiteral("number_processors")].toString(), QStringLiteral("8"));
    EXPECT_EQ(hardware[QStringLiteral("physical_memory")].toString(), QStringLiteral("15.6 GB"));

    const QJsonArray displays = report[QStringLiteral("SPDisplaysDataType")].toArray();
    // DP-1 reports disconnected and is left out. The other folder's name loses its card0- prefix.
    ASSERT_EQ(displays.size(), 1);
    EXPECT_EQ(displays[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("HDMI-A-1"));
    EXPECT_EQ(displays[0].toObject()[QStringLiteral("_spdisplays_resolution")].toString(), QStringLiteral("1920x1080"));

    // Audio devices sit one level deeper than displays and cameras, in _items of a single entry.
    const QJsonArray audio = report[QStringLiteral("SPAudioDataType")].toArray()[0].toObject()[QStringLiteral("_items")].toArray();
    ASSERT_EQ(audio.size(), 1);
    EXPECT_EQ(audio[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("USB Audio"));

    const QJsonArray cameras = report[QStringLiteral("SPCameraDataType")].toArray();
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("USB Camera"));
    EXPECT_TRUE(f.calls.contains(QStringLiteral("pactl -f json list cards")));
}

TEST(SystemProfiler, MissingSourcesLeaveTheirFieldsOut)
{
    MachineFixture f;
    f.sources.osRelease = f.path("none");
    f.sources.dmiFolder = f.path("none");
    f.sources.videoFolder = f.path("none");
    // Replaces the answers with text that is not JSON; the report must simply lack the fields that
    // come from it.
    f.sources.run = [](const QString&, const QStringList&) { return QByteArray("garbage"); };
    const QJsonObject report = SystemProfiler::collect(
        { QStringLiteral("SPHardwareDataType"), QStringLiteral("SPCameraDataType"), QStringLiteral("SPUnknown") }, f.sources);
    // QJsonObject sorts its keys, so camera comes before hardware although it was asked for
    // second. The unknown type leaves no key.
    EXPECT_EQ(report.keys(), (QStringList { QStringLiteral("SPCameraDataType"), QStringLiteral("SPHardwareDataType") }));
    const QJsonObject hardware = report[QStringLiteral("SPHardwareDataType")].toArray()[0].toObject();
    EXPECT_FALSE(hardware.contains(QStringLiteral("machine_model")));
    EXPECT_FALSE(hardware.contains(QStringLiteral("cpu_type")));
    // A known type without data keeps its key with an empty array.
    EXPECT_TRUE(report[QStringLiteral("SPCameraDataType")].toArray().isEmpty());
}

TEST(SystemProfiler, ToolRefusesUnknownOptions)
{
    EXPECT_EQ(SystemProfiler::runTool({ QStringLiteral("-xml") }), 2);
}

TEST(SystemProfiler, ToolPrintsTheRequestedTypesAsJson)
{
    QProcess tool;
    // The macro must expand to a string literal with the program's path, since QStringLiteral
    // takes nothing else.
    tool.start(QStringLiteral(TSV_SYSTEM_PROFILER),
        { QStringLiteral("-detailLevel"), QStringLiteral("mini"), QStringLiteral("-json"), QStringLiteral("SPSoftwareDataType"),
            QStringLiteral("SPHardwareDataType") });
    // waitForFinished() also returns false if the program could not be started, so this covers
    // both.
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QJsonDocument document = QJsonDocument::fromJson(tool.readAllStandardOutput());
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().keys(), (QStringList { QStringLiteral("SPHardwareDataType"), QStringLiteral("SPSoftwareDataType") }));
    const QJsonObject software = document.object()[QStringLiteral("SPSoftwareDataType")].toArray()[0].toObject();
    EXPECT_FALSE(software[QStringLiteral("os_version")].toString().isEmpty());
    const QJsonObject hardware = document.object()[QStringLiteral("SPHardwareDataType")].toArray()[0].toObject();
    EXPECT_FALSE(hardware[QStringLiteral("number_processors")].toString().isEmpty());
}
