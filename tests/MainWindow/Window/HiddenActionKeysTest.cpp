/*
 * Checks that an action hidden through HiddenActionKeys still runs by its shortcuts, by sending
 * real key presses to an active window and counting how often the action triggers. The order is
 * hide() and then takeShortcuts(), which is called again whenever the action's keys change.
 */
#include "MainWindow/Window/HiddenActionKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class HiddenActionKeysTest : public ::testing::Test {
protected:
    HiddenActionKeysTest()
    {
        window.addAction(&hidden);
        window.resize(200, 100);
        window.show();
        // Qt runs window shortcuts only in the active window, so the tests can't start before the
        // activation has arrived.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(const char* text)
    {
        const QKeySequence sequence(QString::fromLatin1(text));
        // Sends only the first key combination of the sequence: "Ctrl+M" becomes M with the
        // control modifier.
        QTest::keyClick(&window, sequence[0].key(), sequence[0].keyboardModifiers());
    }

    QWidget window;
    QAction hidden { QStringLiteral("Add Marker") };
    // Declared after the window it refers to and the action it hides, so it is destroyed before
    // both.
    HiddenActionKeys keys { window };
};

TEST_F(HiddenActionKeysTest, AHiddenActionRunsByItsKeys)
{
    QSignalSpy triggered(&hidden, &QAction::triggered);
    hidden.setShortcut(QKeySequence(QStringLiteral("M")));
    keys.hide(&hidden);
    keys.takeShortcuts(&hidden);
    EXPECT_FALSE(hidden.isVisible());
    ASSERT_NE(keys.standIn(&hidden), nullptr);
    EXPECT_EQ(keys.standIn(&hidden)->shortcuts(), hidden.shortcuts());

    press("M");
    EXPECT_EQ(triggered.count(), 1);

    // New keys replace the old ones.
    hidden.setShortcuts({ QKeySequence(QStringLiteral("Ctrl+M")), QKeySequence(QStringLiteral("F9")) });
    keys.takeShortcuts(&hidden);
    // The old key must add nothing, so the count stays at 1; the two new keys then bring it to 3.
    press("M");
    EXPECT_EQ(triggered.count(), 1);
    press("Ctrl+M");
    press("F9");
    EXPECT_EQ(triggered.count(), 3);
}

TEST_F(HiddenActionKeysTest, ADisabledCommandDoesNotRunAndAShownActionHasNoStandIn)
{
    QSignalSpy triggered(&hidden, &QAction::triggered);
    hidden.setShortcut(QKeySequence(QStringLiteral("M")));
    keys.hide(&hidden);
    keys.takeShortcuts(&hidden);
    hidden.setEnabled(false);
    press("M");
    EXPECT_EQ(triggered.count(), 0);

    QAction shown(QStringLiteral("Play"));
    keys.takeShortcuts(&shown);
    EXPECT_EQ(keys.standIn(&shown), nullptr);
    EXPECT_EQ(keys.standIn(nullptr), nullptr);
}

} // namespace
