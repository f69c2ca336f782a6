/*
 * Holds the current list of texts and signals the scene when a different list is set.
 */
#include "Rhi/Overlay/TextOverlayModel.h"

TextOverlayModel::TextOverlayModel(QObject* parent)
    : QObject(parent)
{
}

void TextOverlayModel::setItems(const QVariantList& items)
{
    if (items == m_items)
        return;
    const bool countChanges = items.size() != m_items.size();
    m_items = items;
    if (countChanges)
        emit countChanged();
    emit itemsChanged();
}
