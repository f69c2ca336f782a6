/*
 * Ties a document's modification cycle to an object's lifetime, so that it ends on early returns
 * and exceptions too.
 */
#include "Session/Document/ModificationScope.h"

#include "Session/Document/FileSessionImplementation.h"

ModificationScope::ModificationScope(FileSessionImplementation& document)
    : m_document(document)
{
    m_document.beginModification();
}

ModificationScope::~ModificationScope()
{
    m_document.endModification();
}
