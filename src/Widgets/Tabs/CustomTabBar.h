#pragma once

#include <QTabBar>

// A tab bar whose fourth tab is at most 40 pixels wide.
class CustomTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
};
