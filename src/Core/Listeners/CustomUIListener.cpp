/*
 * Links a listener's lifetime to the current list; one made before a list exists is not added
 * later by this class.
 */
#include "Core/Listeners/CustomUIListener.h"

#include "Core/Listeners/CustomUIListenerList.h"

CustomUIListener::CustomUIListener()
{
    if (CustomUIListenerList* list = CustomUIListenerList::current())
        list->add(this);
}

CustomUIListener::~CustomUIListener()
{
    if (CustomUIListenerList* list = CustomUIListenerList::current())
        list->remove(this);
}
