/*
 * Keeps one static pointer to the main window, which is not owned, and runs the window's listener
 * lists. A MainWindowListener joins in its base constructor and leaves in its base destructor,
 * both through that pointer, so one made before setMainAppWindow is not listed. Notifications walk
 * a copy of a list in the order of adding.
 */
#include "Session/MainWindows/FileSessionManager.h"

#include "Core/Installation/InstallationPoint.h"

#include <QWidget>

#include <algorithm>

namespace FileSessionManager {

namespace {

MainAppWindow* s_mainAppWindow = nullptr;
const InstallationPoint installationPoint(
    "FileSessionManager::MainAppWindow", [] { return s_mainAppWindow != nullptr; });

// Null and an item already listed are ignored, so one notification reaches a listener once and one
// removal is enough.
template <class T> void addOnce(std::vector<T*>& list, T* item)
{
    if (item && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

template <class T> void removeFirst(std::vector<T*>& list, T* item)
{
    if (const auto it = std::find(list.begin(), list.end(), item); it != list.end())
        list.erase(it);
}

} // namespace

MainAppWindow::~MainAppWindow()
{
    // Another window may have been registered since; that one must stay registered.
    if (s_mainAppWindow == this)
        s_mainAppWindow = nullptr;
}

void MainAppWindow::addVolumeControlListener(VolumeControlListener* listener)
{
    addOnce(m_volumeListeners, listener);
}

void MainAppWindow::removeVolumeControlListener(VolumeControlListener* listener)
{
    removeFirst(m_volumeListeners, listener);
}

void MainAppWindow::notifyVolumeControlListeners(bool input)
{
    // A copy: a listener may leave while it is told.
    const std::vector<VolumeControlListener*> listeners = m_volumeListeners;
    for (VolumeControlListener* listener : listeners) {
        if (input)
            listener->onInputVolumeChanged();
        else
            listener->onOutputVolumeChanged();
    }
}

void MainAppWindow::addMainWindowListener(MainWindowListener* listener)
{
    addOnce(m_mainWindowListeners, listener);
}

void MainAppWindow::removeMainWindowListener(MainWindowListener* listener)
{
    removeFirst(m_mainWindowListeners, listener);
}

void MainAppWindow::notifyMainWindowListeners1()
{
    // The loop needs its own list, as a callback that adds or removes a listener would invalidate
    // iterators into the member.
    const std::vector<MainWindowListener*> listeners = m_mainWindowListeners;
    for (MainWindowListener* listener : listeners)
        listener->onMainWindowEvent1();
}

void MainAppWindow::notifyMainWindowListeners2()
{
    const std::vector<MainWindowListener*> listeners = m_mainWindowListeners;
    for (MainWindowListener* listener : listeners)
        listener->onMainWindowEvent2();
}

void MainAppWindow::notifyMainWindowListeners3()
{
    const std::vector<MainWindowListener*> listeners = m_mainWindowListeners;
    for (MainWindowListener* listener : listeners)
        listener->onMainWindowEvent3();
}

MainWindowListener::MainWindowListener()
{
    if (s_mainAppWindow)
        s_mainAppWindow->addMainWindowListener(this);
}

MainWindowListener::~MainWindowListener()
{
    // The window may have gone first, and its list with it; then there is nothing to leave.
    if (s_mainAppWindow)
        s_mainAppWindow->removeMainWindowListener(this);
}

MainAppWindow* mainAppWindow()
{
    return s_mainAppWindow;
}

void setMainAppWindow(MainAppWindow* window)
{
    s_mainAppWindow = window;
}

QWidget* activeWindowWidget()
{
    // MainAppWindow does not derive from QWidget, so this casts across to another base of the
    // actual window class. It also gives null for a registered window that is no widget.
    return dynamic_cast<QWidget*>(s_mainAppWindow);
}

} // namespace FileSessionManager
