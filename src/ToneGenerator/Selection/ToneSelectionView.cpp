/*
 * Keeps a view registered with its dispatcher from construction to destruction, doing neither when
 * the dispatcher is null. The plain change notice is widened to name the current owner, all
 * channels and change 0.
 */
#include "ToneGenerator/Selection/ToneSelectionView.h"

#include "ToneGenerator/Selection/ToneDispatcher.h"

ToneSelectionView::ToneSelectionView(ToneDispatcher* dispatcher, ToneSelectionLists* owner)
    : m_dispatcher(dispatcher)
    , m_owner(owner)
{
    if (m_dispatcher)
        m_dispatcher->addSource(this);
}

ToneSelectionView::~ToneSelectionView()
{
    if (m_dispatcher)
        m_dispatcher->removeSource(this);
}

bool ToneSelectionView::applySelection(int, const std::vector<ToneSelection>&, ToneSelectionLists*)
{
    return false;
}

void ToneSelectionView::onTonesChanged()
{
    onTonesChanged(m_dispatcher ? m_dispatcher->owner() : nullptr, ToneDispatcher::kAllChannels, 0);
}
