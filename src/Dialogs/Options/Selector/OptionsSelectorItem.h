#pragma once

#include <QString>

// One row of the settings window's page list.
struct OptionsSelectorItem {
    QString iconPath;
    QString selectedIconPath;
    QString title;
};
