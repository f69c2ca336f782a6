#pragma once

// The folder of plug-ins installed for every user of the machine, which the start-up adds to the
// library path before the application object exists: the machine-wide library folder of the
// maker ("/usr/local/lib/wendo-software/"), the file name of the program that runs (the first
// argument's last part, decoded in the local 8-bit encoding; empty for a null argument) and
// "/plugins". Qt takes the folder into its library path only while it exists.

#include <QString>

namespace PluginFolder {

QString forProgram(const char* programPath);

} // namespace PluginFolder
