#pragma once

// Where the program is installed, as the path tests need it. The application
// object stores the bundle path once at start-up, before other threads run.

#include <QString>

// "/Applications".
QString getApplicationsFolder();
// The canonical bundle folder stored by setApplicationBundlePath; empty
// before it was stored.
QString getApplicationBundlePath();
// Stores the bundle folder of the executable's folder: "/Contents/MacOS"
// removed from its end, links resolved.
void setApplicationBundlePath(const QString& executableFolder);
