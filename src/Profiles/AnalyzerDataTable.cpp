/*
 * Creates the one table of analysis profiles on first use.
 */
#include "Profiles/AnalyzerDataTable.h"

AnalyzerDataTable& AnalyzerDataTable::instance()
{
    static AnalyzerDataTable table;
    return table;
}
