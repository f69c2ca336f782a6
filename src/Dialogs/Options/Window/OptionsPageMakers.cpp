/*
 * Keeps page makers in one table by id, where a later install replaces an earlier one and an empty
 * maker removes the entry.
 */
#include "Dialogs/Options/Window/OptionsPageMakers.h"

#include <map>

namespace {

std::map<int, OptionsPageMakers::Maker>& makers()
{
    // Built on first use, so install works even during static initialisation.
    static std::map<int, OptionsPageMakers::Maker> table;
    return table;
}

} // namespace

namespace OptionsPageMakers {

void install(int pageId, Maker maker)
{
    if (maker)
        makers()[pageId] = std::move(maker);
    else
        makers().erase(pageId);
}

OptionsPage* make(int pageId, QWidget* parent)
{
    auto it = makers().find(pageId);
    return it == makers().end() ? nullptr : it->second(parent);
}

void clear()
{
    makers().clear();
}

} // namespace OptionsPageMakers
