#pragma once

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

namespace TestSupport {

// Runs call on the thread of context from its event loop, as QMetaObject::invokeMethod with a
// queued connection does (dropped when context goes first), for doubles that hand news from a
// worker thread to the main thread as the program's owners do. Qt hands the call over inside its
// own library, where ThreadSanitizer cannot see that the call runs after it was made: the mutex,
// held while the call is posted and taken before it runs, shows it.
template <typename Call>
void queueCall(QObject* context, Call call)
{
    static std::mutex posting;
    const std::lock_guard posted(posting);
    QMetaObject::invokeMethod(
        context,
        [call = std::move(call)]() mutable {
            { const std::lock_guard taken(posting); }
            call();
        },
        Qt::QueuedConnection);
}

} // namespace TestSupport
