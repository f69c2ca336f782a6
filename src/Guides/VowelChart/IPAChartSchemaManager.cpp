#include "Guides/VowelChart/IPAChartSchemaManager.h"

#include "Core/Text/UiTextProvider.h"

IPAChartSchemaManager& IPAChartSchemaManager::instance()
{
    static IPAChartSchemaManager list;
    return list;
}

void IPAChartSchemaManager::retranslateTexts()
{
    // The list hands out its entries one at a time, through its current entry.
    const std::string kept = currentName();
    std::vector<std::string> names;
    for (const auto& entry : schemas())
        names.push_back(entry.first);
    for (const std::string& name : names) {
        setCurrentName(name);
        current()->translateTexts();
        m_displayNames[name] = UiTextProvider::translateContent(name);
    }
    setCurrentName(kept);
}
