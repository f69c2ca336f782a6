#pragma once

#include "MainWindow/Documents/DocumentViewFactory.h"

class DocumentPrompts;

// Makes PlainDocumentViews. Threads: main thread only; the prompts outlive the factory.
class PlainDocumentViewFactory : public DocumentViewFactory {
public:
    explicit PlainDocumentViewFactory(DocumentPrompts& prompts);
    std::unique_ptr<DocumentView> createView(SessionHandle& session, QWidget* parent) override;

private:
    DocumentPrompts& m_prompts;
};
