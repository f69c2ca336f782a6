#pragma once

// Where the exec guard program lies: beside the running executable, else
// where the build put it. Empty when neither exists.
//
// Threads: stateless; any thread.

#include <QString>

namespace ExecGuardLocation {

QString path();

} // namespace ExecGuardLocation
