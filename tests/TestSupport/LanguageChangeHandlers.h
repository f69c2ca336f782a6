#pragma once

// What a host double keeps of the handlers that a window connects to the program's language
// change: run() runs each whose receiver still lives, as the program's language step does.

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

namespace TestSupport {

class LanguageChangeHandlers {
public:
    void add(QObject* receiver, std::function<void()> handler)
    {
        m_handlers.emplace_back(receiver, std::move(handler));
    }
    void run() const
    {
        for (const auto& [receiver, handler] : m_handlers) {
            if (receiver)
                handler();
        }
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_handlers;
};

} // namespace TestSupport
