#pragma once

#include <QString>

// Gives a form widget (or layout) its object name and returns it, for one-line construction.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
