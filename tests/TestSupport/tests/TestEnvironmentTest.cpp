// Checks that the test machine offers what the suites rely on: a real X
// display with a working RHI, and PortAudio devices on the test PulseAudio
// daemon, and a session bus of the run's own. A failure here points at the harness, not at the
// program.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhigles2_p.h>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <memory>

TEST(TestEnvironment, DisplayIsARealWindowSystem)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST(TestEnvironment, OpenGlRhiCanBeCreated)
{
    QRhiGles2InitParams params;
    params.fallbackSurface = QRhiGles2InitParams::newFallbackSurface();
    std::unique_ptr<QRhi> rhi(QRhi::create(QRhi::OpenGLES2, &params));
    ASSERT_TRUE(rhi) << "no OpenGL RHI on this display";
    EXPECT_FALSE(rhi->driverInfo().deviceName.isEmpty());
    rhi.reset();
    delete params.fallbackSurface;
}

TEST(TestEnvironment, PortAudioSeesDefaultInputAndOutput)
{
    ASSERT_EQ(Pa_Initialize(), paNoError);
    EXPECT_NE(Pa_GetDefaultInputDevice(), paNoDevice);
    EXPECT_NE(Pa_GetDefaultOutputDevice(), paNoDevice);
    Pa_Terminate();
}

// Without an address, libdbus forks a launcher in the test process, and a fork in a process of
// several threads can hang for good on a lock another thread held.
TEST(TestEnvironment, SessionBusAddressIsSetAndNamesABusThatAnswers)
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_FALSE(address.isEmpty()) << "DBUS_SESSION_BUS_ADDRESS is not set";
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("environment"));
        ASSERT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
        EXPECT_TRUE(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).value());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("environment"));
}
