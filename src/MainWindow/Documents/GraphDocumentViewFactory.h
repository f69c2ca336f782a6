#pragma once

#include "MainWindow/Documents/DocumentViewFactory.h"

class DocumentPrompts;

// Makes GraphDocumentViews. Threads: main thread only; the prompts outlive the factory.
class GraphDocumentViewFactory : public DocumentViewFactory {
public:
    explicit GraphDocumentViewFactory(DocumentPrompts& prompts);
    std::unique_ptr<DocumentView> createView(SessionHandle& session, QWidget* parent) override;

private:
    DocumentPrompts& m_prompts;
};
