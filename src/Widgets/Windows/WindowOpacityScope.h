#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

// Hides windows by making them fully transparent while it lives (a capture of the screen must
// not show them) and gives each its own opacity back when it goes, on every way out.
// Threads: main thread only.
class WindowOpacityScope {
public:
    WindowOpacityScope() = default;
    WindowOpacityScope(const WindowOpacityScope&) = delete;
    WindowOpacityScope& operator=(const WindowOpacityScope&) = delete;

    void hide(QWidget* window)
    {
        m_windows.emplace_back(window, window->windowOpacity());
        window->setWindowOpacity(0.0);
    }

    ~WindowOpacityScope()
    {
        for (auto& [window, opacity] : m_windows)
            if (window)
                window->setWindowOpacity(opacity);
    }

private:
    std::vector<std::pair<QPointer<QWidget>, double>> m_windows;
};
