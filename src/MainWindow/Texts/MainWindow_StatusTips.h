#pragma once

#include "MainWindow/Texts/MainWindow_Actions.h"

// The third layer of the main window: the status tip of every command action,
// translated in the context "MainWindow_StatusTips". The concrete MainWindow
// derives from this class.
//
// Threads: main thread only; keeps no state of its own.
class MainWindow_StatusTips : public MainWindow_Actions {
    Q_OBJECT

public:
    explicit MainWindow_StatusTips(QWidget* parent);

    void setStatusTips() override;
};
