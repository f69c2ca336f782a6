#pragma once

#include "MainWindow/Base/MainWindowBase.h"

// The second layer of the main window: the text of every command action,
// translated in the context "MainWindow_Actions", and on macOS the wording of
// the context "MainWindow_Actions_macOS" laid over 32 of them.
//
// Threads: main thread only; keeps no state of its own.
class MainWindow_Actions : public MainWindowBase {
    Q_OBJECT

public:
    explicit MainWindow_Actions(QWidget* parent);

    void setActionTexts() override;
    void setFileMenuTexts() override;
};
