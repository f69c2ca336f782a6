/*
 * Holds the process-wide pointer, not owned here and null until set.
 */
#include "App/Application/AppSingleton.h"

namespace {
AppSingleton* s_instance = nullptr;
}

AppSingleton* AppSingleton::instance()
{
    return s_instance;
}

void AppSingleton::setInstance(AppSingleton* singleton)
{
    s_instance = singleton;
}
