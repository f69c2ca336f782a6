#pragma once

#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

// The "Navigation" page: the tabs "Pointer & Selection" and "Trackpad".
//
// Threads: main thread only.
class NavigationOptionsParent : public TabbedOptionsPage {
    Q_OBJECT

public:
    explicit NavigationOptionsParent(QWidget* parent = nullptr);
};
