/*
 * Checks how the one main window is registered and how its listeners are told of events. A test
 * window registers itself on construction, and static lookups find it until it is destroyed.
 * Listeners either count calls or append their name and the event to a shared list, so that order
 * and duplicates show up.
 */
#include "Session/MainWindows/FileSessionManager.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;

struct WindowDouble : QWidget, FileSessionManager::MainAppWindow {
    WindowDouble() { FileSessionManager::setMainAppWindow(this); }
    void onInputVolumeChanged() override { heard.push_back("window input"); }
    void onOutputVolumeChanged() override { heard.push_back("window output"); }
    void startPeriodicTimer() override { }
    void stopPeriodicTimer() override { }
    void updateUserInterface() override { }
    void ltasReady() override { }
    void showTabMenu(int) override { }
};

struct Volume : VolumeControlListener {
    explicit Volume(std::string n)
        : name(std::move(n))
    {
    }
    void onInputVolumeChanged() override { heard.push_back(name + " input"); }
    void onOutputVolumeChanged() override { heard.push_back(name + " output"); }
    std::string name;
};

struct Listener : FileSessionManager::MainWindowListener {
    void onMainWindowEvent1() override { ++events; }
    void onMainWindowEvent2() override { ++events; }
    void onMainWindowEvent3() override { ++events; }
    int events = 0;
};

} // namespace

TEST(FileSessionManager, TheMainWindowIsReachedWhileItLives)
{
    EXPECT_EQ(FileSessionManager::activeWindowWidget(), nullptr);
    Listener early;
    {
        WindowDouble window;
        EXPECT_EQ(FileSessionManager::activeWindowWidget(), static_cast<QWidget*>(&window));
        EXPECT_DOUBLE_EQ(window.screenRefreshRate(), 60.0);
        Listener listener;
        window.addMainWindowListener(&listener);
        window.notifyMainWindowListeners1();
        window.notifyMainWindowListeners3();
        EXPECT_EQ(listener.events, 2) << "added twice, told once each time";
        EXPECT_EQ(early.events, 0) << "made before the window: never registered";
        window.removeMainWindowListener(&listener);
        window.notifyMainWindowListeners2();
        EXPECT_EQ(listener.events, 2);
    }
    // Leaving the scope destroyed the window, and both lookups must answer null again instead of a
    // dangling pointer.
    EXPECT_EQ(FileSessionManager::activeWindowWidget(), nullptr);
    EXPECT_EQ(FileSessionManager::mainAppWindow(), nullptr);
}

TEST(FileSessionManager, VolumeListenersAreToldInTheOrderOfAdding)
{
    // The list is shared by the whole file, so earlier entries have to go before the order is
    // compared.
    heard.clear();
    WindowDouble window;
    Volume a("a");
    Volume b("b");
    window.addVolumeControlListener(&window);
    window.addVolumeControlListener(&a);
    window.addVolumeControlListener(&b);
    // A second add of the same listener neither repeats its call nor moves it: a is told once,
    // ahead of b.
    window.addVolumeControlListener(&a);
    window.notifyVolumeControlListeners(true);
    window.removeVolumeControlListener(&a);
    // Removing a listener that is already gone has no effect; b and the window are still told.
    window.removeVolumeControlListener(&a);
    window.notifyVolumeControlListeners(false);
    const std::vector<std::string> expected { "window input", "a input", "b input", "window output", "b output" };
    EXPECT_EQ(heard, expected);
}
