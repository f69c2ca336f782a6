/*
 * Gives each view it makes the same borrowed prompts object, so that object must outlive the views
 * too.
 */
#include "MainWindow/Documents/PlainDocumentViewFactory.h"

#include "MainWindow/Documents/PlainDocumentView.h"

PlainDocumentViewFactory::PlainDocumentViewFactory(DocumentPrompts& prompts)
    : m_prompts(prompts)
{
}

std::unique_ptr<DocumentView> PlainDocumentViewFactory::createView(SessionHandle& session, QWidget* parent)
{
    return std::make_unique<PlainDocumentView>(session, m_prompts, parent);
}
