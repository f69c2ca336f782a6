#include "Widgets/Tabs/CustomTabWidget.h"

CustomTabWidget::CustomTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(&m_tabBar);
}

// The member bar is destroyed here, before QTabWidget, which removes it from the children first.
CustomTabWidget::~CustomTabWidget() = default;
