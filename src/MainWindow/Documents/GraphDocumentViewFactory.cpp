/*
 * Builds a graph view for a session, handing over the shared prompts; the caller owns the new
 * view.
 */
#include "MainWindow/Documents/GraphDocumentViewFactory.h"

#include "MainWindow/Documents/GraphDocumentView.h"

GraphDocumentViewFactory::GraphDocumentViewFactory(DocumentPrompts& prompts)
    : m_prompts(prompts)
{
}

std::unique_ptr<DocumentView> GraphDocumentViewFactory::createView(SessionHandle& session, QWidget* parent)
{
    return std::make_unique<GraphDocumentView>(session, m_prompts, parent);
}
