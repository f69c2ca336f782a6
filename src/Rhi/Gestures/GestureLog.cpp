/*
 * Creates the shared log book on first use and asks the logger whether gesture lines are wanted.
 */
#include "Rhi/Gestures/GestureLog.h"

#include "Core/Log/Logger.h"

GestureLogBook& gestureLogBook()
{
    static GestureLogBook book;
    return book;
}

bool gestureLogEnabled()
{
    return Logger::getInstance()->isEnabled(Logger::Gesture);
}
