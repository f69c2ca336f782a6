/*
 * Checks the text that describes the operating system, from fixed numbers and from the running
 * machine, and that microphone access is reported as granted.
 */
#include "Audio/Devices/OSVersion.h"
#include "Audio/Devices/DeviceAccessChecker.h"

#include <QSysInfo>

#include <gtest/gtest.h>

TEST(OSVersionTest, FormatsVersionWithAndWithoutBuild)
{
    struct Case {
        const char* build;
        const char* expected;
    };
    // Without a build number the brackets must go too, along with the space before them.
    const Case cases[] = {
        { "23E224", "macOS 14.4.1 (23E224)" },
        { "", "macOS 14.4.1" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OSVersion::format("macOS", 14, 4, 1, c.build), QString(c.expected));
}

TEST(OSVersionTest, RunningSystemTextNamesTheSystem)
{
    const QString text = OSVersion::getOSVersionString();
#ifdef Q_OS_MACOS
    EXPECT_TRUE(text.startsWith("macOS ")) << text.toStdString();
#else
    EXPECT_TRUE(text.startsWith(QSysInfo::productType() + " ")) << text.toStdString();
    // Outside macOS the brackets at the end hold the kernel version.
    EXPECT_TRUE(text.endsWith("(" + QSysInfo::kernelVersion() + ")")) << text.toStdString();
#endif
}

TEST(DeviceAccessCheckerTest, AuthorisedAccessAllowsRecording)
{
    EXPECT_TRUE(DeviceAccessChecker::checkMicrophoneAccess());
}
