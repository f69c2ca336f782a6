#pragma once

// OpenSSL's own exit handler frees the thread-local state of every thread that used it, also of a
// thread that is still ending: a network thread whose QThread::wait has returned runs its
// thread-local destructors a moment later and frees the same state again (a double free at exit).
// Called first in main, before any thread uses OpenSSL, this leaves that state to the end of the
// process instead.
// Threads: main thread, before other threads start.
namespace CryptoAtExit {

void leaveStateToProcessEnd();

} // namespace CryptoAtExit
