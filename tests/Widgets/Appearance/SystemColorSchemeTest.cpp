/*
 * Checks how SystemColorScheme settles on dark or light: a forced scheme wins, then the portal's
 * answer, then the lightness of the palette. The portal tests each start their own PrivatePortal
 * and are skipped where it cannot run; the others pass an unconnected bus. Changes from the portal
 * arrive through the event loop, so the tests wait for a signal or a condition after each one. The
 * application palette is shared by the whole process, so tests that replace it put it back.
 */
#include "Platform/Appearance/SystemColorScheme.h"

#include "Appearance/PrivatePortal.h"
#include "Platform/MessageBus/MessageBusCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// This has to be a macro: GTEST_SKIP returns from the function it stands in, which must be the
// test body itself.
#define REQUIRE_PORTAL(portal)                                                                               \
    if (!(portal).available())                                                                               \
    GTEST_SKIP() << "no dbus-daemon or python3-dbus for the fake portal"

TEST(SystemColorScheme, ReadsAndFollowsThePortal)
{
    PrivatePortal portal(1);
    REQUIRE_PORTAL(portal);
    SystemColorScheme scheme(portal.connection());
    EXPECT_EQ(scheme.portalScheme(), ColorScheme::Dark);
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);

    // The spy exists before the value changes, so the signal cannot slip by before wait() starts
    // running the event loop.
    QSignalSpy changed(&scheme, &SystemColorScheme::colorSchemeChanged);
    portal.setColorScheme(2);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.first().first().value<ColorScheme>(), ColorScheme::Light);
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
}

TEST(SystemColorScheme, APortalThatAnswersLateDoesNotHoldUpTheStartAndStillDecides)
{
    constexpr int kDelayMs = 3000;
    // The late answer proves something only if it outlasts the bounded wait, so raising
    // kAnswerBound to 3000 or more stops the build here.
    static_assert(kDelayMs > MessageBusCheck::kAnswerBound.count());
    PrivatePortal portal(1, kDelayMs);
    REQUIRE_PORTAL(portal);
    QElapsedTimer waited;
    waited.start();
    SystemColorScheme scheme(portal.connection());
    EXPECT_LT(waited.elapsed(), kDelayMs) << "the start waited for the answer";
    EXPECT_EQ(scheme.portalScheme(), ColorScheme::Unknown);

    EXPECT_TRUE(QTest::qWaitFor([&] { return scheme.portalScheme() == ColorScheme::Dark; }, 15000));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);
}

TEST(SystemColorScheme, NoPreferenceFallsBackToPaletteLightness)
{
    PrivatePortal portal(0);
    REQUIRE_PORTAL(portal);
    SystemColorScheme scheme(portal.connection());
    EXPECT_EQ(scheme.portalScheme(), ColorScheme::Unknown);
    const QPalette original = QApplication::palette();
    // A palette built from one colour uses it for the window too, so grey 30 reads as dark and
    // grey 230 as light.
    QApplication::setPalette(QPalette(QColor(30, 30, 30)));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);
    QApplication::setPalette(QPalette(QColor(230, 230, 230)));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
    QApplication::setPalette(original);
}

TEST(SystemColorScheme, WithoutBusFollowsThePalette)
{
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_EQ(scheme.portalScheme(), ColorScheme::Unknown);
    // The expected result is worked out from the current palette, so the test holds on a light and
    // on a dark desktop alike.
    const bool darkWindow = QApplication::palette().color(QPalette::Window).lightness() < 128;
    EXPECT_EQ(scheme.colorScheme(), darkWindow ? ColorScheme::Dark : ColorScheme::Light);
}

TEST(SystemColorScheme, ForcingSwapsThePaletteAndUnknownRestoresIt)
{
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("not-connected")));
    const QColor originalWindow = QApplication::palette().color(QPalette::Window);
    QSignalSpy changed(&scheme, &SystemColorScheme::colorSchemeChanged);

    scheme.setColorScheme(ColorScheme::Dark);
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    scheme.setColorScheme(ColorScheme::Light);
    EXPECT_GE(QApplication::palette().color(QPalette::Window).lightness(), 128);
    scheme.setColorScheme(ColorScheme::Unknown);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), originalWindow);
    EXPECT_GE(changed.count(), 1);
}

TEST(SystemColorScheme, FollowingThePortalPutsOnThePaletteOfItsScheme)
{
    PrivatePortal portal(1);
    REQUIRE_PORTAL(portal);
    // The toolkit's own palette is light here; a desktop that prefers dark gets the dark palette.
    const QPalette original = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(230, 230, 230)));
    {
        SystemColorScheme scheme(portal.connection());
        scheme.setColorScheme(ColorScheme::Unknown);
        EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);
        EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);

        QSignalSpy changed(&scheme, &SystemColorScheme::colorSchemeChanged);
        portal.setColorScheme(2);
        EXPECT_TRUE(changed.wait(5000));
        // Once the portal says light, the palette set before the object was created is back, down
        // to its exact window colour.
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(230, 230, 230));

        // Forced, the portal no longer decides; back to following, it does again.
        scheme.setColorScheme(ColorScheme::Light);
        portal.setColorScheme(1);
        // The portal's value is still tracked while light is forced; what stays put is the
        // palette.
        EXPECT_TRUE(QTest::qWaitFor([&] { return scheme.portalScheme() == ColorScheme::Dark; }, 5000));
        EXPECT_GE(QApplication::palette().color(QPalette::Window).lightness(), 128);
        scheme.setColorScheme(ColorScheme::Unknown);
        EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    }
    // The inner block has already destroyed the scheme object, so it cannot react to this last
    // palette change.
    QApplication::setPalette(original);
}
