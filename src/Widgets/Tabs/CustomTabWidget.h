#pragma once

#include "Widgets/Tabs/CustomTabBar.h"

#include <QTabWidget>

// A tab widget with a CustomTabBar.
class CustomTabWidget : public QTabWidget {
public:
    explicit CustomTabWidget(QWidget* parent = nullptr);
    ~CustomTabWidget() override;

private:
    CustomTabBar m_tabBar;
};
