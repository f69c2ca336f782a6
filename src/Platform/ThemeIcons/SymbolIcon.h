#pragma once

#include <QIcon>
#include <QString>

// System symbols by their macOS names ("plus", "minus", "chevron.up",
// "chevron.down"), taken from the freedesktop icon theme ("list-add",
// "list-remove", "go-up", "go-down"). A null icon when the theme lacks it or
// the name is unknown.
QIcon symbolIcon(const QString& symbolName);
