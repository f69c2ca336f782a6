/*
 * Provides one shared list, constructed on the first call to instance.
 */
#include "Guides/VowelChart/IPAChartSchemaManager.h"

IPAChartSchemaManager& IPAChartSchemaManager::instance()
{
    static IPAChartSchemaManager list;
    return list;
}
