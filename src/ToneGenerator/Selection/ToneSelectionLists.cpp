/*
 * Makes the object the dispatcher's current owner; this base version reports success in every
 * case.
 */
#include "ToneGenerator/Selection/ToneSelectionLists.h"

#include "ToneGenerator/Selection/ToneDispatcher.h"

ToneSelectionLists::~ToneSelectionLists() = default;

bool ToneSelectionLists::activate(ToneDispatcher& dispatcher)
{
    dispatcher.setOwner(this);
    return true;
}
