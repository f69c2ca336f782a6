/*
 * Holds the one shared provider, built on the first call.
 */
#include "Engine/Documents/TempIdProvider.h"

TempIdProvider& TempIdProvider::shared()
{
    static TempIdProvider provider;
    return provider;
}
