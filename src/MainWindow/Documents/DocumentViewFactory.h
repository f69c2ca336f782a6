#pragma once

#include <memory>

class DocumentView;
class QWidget;
class SessionHandle;

// Makes the view of a document window for a session the engine made.
// Threads: main thread only.
class DocumentViewFactory {
public:
    virtual ~DocumentViewFactory() = default;
    virtual std::unique_ptr<DocumentView> createView(SessionHandle& session, QWidget* parent) = 0;
};
