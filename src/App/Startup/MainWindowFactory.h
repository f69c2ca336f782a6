#pragma once

// Makes the main window of the run. The default one is an empty window titled
// "Tonaspect Video" until the main window of the program exists.

#include <memory>

class QWidget;

class MainWindowFactory {
public:
    virtual ~MainWindowFactory() = default;
    virtual std::unique_ptr<QWidget> createMainWindow() = 0;

    static MainWindowFactory& defaultFactory();
};
