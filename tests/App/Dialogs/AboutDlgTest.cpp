/*
 * Tests the About dialog's layout and the filling of its credits page, the credits browser's
 * scrolling and the deliberate crashes used to test the crash handler. The dialog reads the debug
 * switch and the icon theme from program-wide settings, so a guard puts these back after a test
 * has changed them. The crash kinds run as death tests, in a child process.
 */
#include "App/Crash/CrashTest.h"
#include "App/Dialogs/AboutDlg.h"
#include "App/Startup/CommandLineOptions.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Browsers/AutoscrollTextBrowser.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Restores the switches a test changes.
struct SwitchesGuard {
    // Runs also when a failed ASSERT leaves the test early.
    ~SwitchesGuard()
    {
        CommandLineOptions::instance().debugMode = debugMode;
        Options::KalventGraphOptions::global().iconTheme = iconTheme;
    }
    // Both values are read when the guard is constructed, so it has to be created before a test
    // changes them.
    bool debugMode = CommandLineOptions::instance().debugMode;
    int iconTheme = Options::KalventGraphOptions::global().iconTheme;
};

} // namespace

TEST(AboutDlg, LaysTheCreditsOverHalfThePicture)
{
    AboutDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(497, 314));
    auto* credits = dialog.findChild<AutoscrollTextBrowser*>(QStringLiteral("credits"));
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->geometry(), QRect(17, 63, 462, 200));
    EXPECT_TRUE(credits->isReadOnly());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Tonaspect Video"));
    const QString text = credits->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Tonaspect Video")));
    EXPECT_TRUE(text.contains(QStringLiteral("6.0.2.10487")));
    // A placeholder name left in the text would mean that the page was shown without being filled.
    EXPECT_FALSE(text.contains(QStringLiteral("APP_NAME")));
}

TEST(AboutDlg, FillsLinksColoursAndDebugLinksFromTheSettings)
{
    SwitchesGuard guard;
    struct Case {
        bool debug;
        int theme;
        const char* colour;
    };
    // Each case changes both settings: theme 1 without debug links, theme 2 with them.
    const Case cases[] = { { false, 1, "#0068DA" }, { true, 2, "#419CFF" } };
    for (const Case& c : cases) {
        CommandLineOptions::instance().debugMode = c.debug;
        Options::KalventGraphOptions::global().iconTheme = c.theme;
        AboutDlg dialog(nullptr, QStringLiteral("https://example.org/en/releases/"));
        // The bars keep the placeholders apart, so each replacement can be checked by its
        // position.
        QString page = QStringLiteral("LINK_COLOR|DEBUG_LINKS|RELEASE_NOTES_URL|FONT_SIZEpt|BUILD_DATE");
        dialog.fillCreditsPlaceholders(page);
        const QStringList parts = page.split(QLatin1Char('|'));
        // Guards the indexing below and shows that no replacement brought in a bar of its own.
        ASSERT_EQ(parts.size(), 5);
        EXPECT_EQ(parts[0], QLatin1String(c.colour));
        EXPECT_EQ(parts[1].contains(QStringLiteral("#crash")), c.debug);
        EXPECT_EQ(parts[1].contains(QStringLiteral("#freeze")), c.debug);
        EXPECT_EQ(parts[2], QStringLiteral("https://example.org/en/releases/"));
        // Only FONT_SIZE is replaced and the pt after it stays, which gives 10.7pt.
        EXPECT_EQ(parts[3], QStringLiteral("10.7pt"));
        // The build date differs between builds, so only its presence is checked.
        EXPECT_FALSE(parts[4].isEmpty());
    }
}

TEST(AutoscrollTextBrowser, StopsForGoodWhenTouched)
{
    AutoscrollTextBrowser browser;
    browser.resize(200, 100);
    QString text;
    // 200 lines in a browser 100 pixels high leave plenty to scroll, so the animation cannot run
    // out during the short waits.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("line %1<br/>").arg(i);
    browser.setHtml(text);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    // KeepWhenStopped, because the animation's state is read after it has stopped. With
    // DeleteWhenStopped the object would be deleted by then.
    browser.animation().start(QAbstractAnimation::KeepWhenStopped);
    QTest::qWait(300);
    EXPECT_EQ(browser.animation().state(), QAbstractAnimation::Running);
    // One wheel notch down, sent to the viewport because that is the widget that receives wheel
    // events in a scroll area.
    QWheelEvent wheel(QPointF(50, 50), browser.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(browser.viewport(), &wheel);
    EXPECT_EQ(browser.animation().state(), QAbstractAnimation::Stopped);
    // Read after the wheel event, which may scroll by itself. From here on the value must not
    // move.
    const int stoppedAt = browser.verticalScrollBar()->value();
    QTest::qWait(200);
    EXPECT_EQ(browser.verticalScrollBar()->value(), stoppedAt);
}

// Each statement runs in a child process that has to die with matching text on its error output.
// The terminate case is wrapped in a noexcept lambda because GoogleTest catches exceptions that
// leave a death test statement, and then the process would not die of it.
TEST(CrashTest, KindsEndTheProcessTheirWay)
{
    EXPECT_EQ(CrashTest::crashTestKinds().size(), 6);
    // The threadsafe style starts the test program anew for the child instead of only forking,
    // which suits a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Letter case counts: "Abort" is an unknown kind, so the invalid access.
    EXPECT_DEATH(CrashTest::crashForTest(QStringLiteral("Abort")), "null pointer|SEGV");
    EXPECT_DEATH(CrashTest::crashForTest(QStringLiteral("qfatal")), "a fatal message, sent to test the crash handler");
    // Nothing catches it: the runtime terminates.
    EXPECT_DEATH([]() noexcept { CrashTest::crashForTest(QStringLiteral("terminate")); }(), "an exception nobody catches");
}
