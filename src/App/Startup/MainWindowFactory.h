#pragma once

// Makes the main window of the run, initialised and ready to be shown.

#include <memory>

class QWidget;

class MainWindowFactory {
public:
    virtual ~MainWindowFactory() = default;
    virtual std::unique_ptr<QWidget> createMainWindow() = 0;

    static MainWindowFactory& defaultFactory();
};
