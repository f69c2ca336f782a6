#pragma once

// The program's main window for the tests that play or record video: the event loop runs with the
// engine ticking, as the render window ticks it while it plays or records.

#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "MainWindow/Window/MainWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ProgramVideoWindow {

inline bool waitFor(EngineRhiServices& services, const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        services.tick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Makes the program's main window, shows it and waits for its start-up; call through
// ASSERT_NO_FATAL_FAILURE.
inline void start(std::unique_ptr<MainWindow>& window, EngineRhiServices& services)
{
    std::unique_ptr<QWidget> made = MainWindowFactory::defaultFactory().createMainWindow();
    window.reset(static_cast<MainWindow*>(made.release()));
    window->showNormal();
    window->resize(900, 640);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(waitFor(services, [&window] { return window->isStartupFinished(); }));
}

} // namespace ProgramVideoWindow
