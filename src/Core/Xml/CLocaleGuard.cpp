#include "Core/Xml/CLocaleGuard.h"

thread_local int CLocaleGuard::s_depth = 0;

namespace {

// The thread's locale before its outermost guard.
thread_local locale_t t_previousLocale = nullptr;

} // namespace

locale_t CLocaleGuard::cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

CLocaleGuard::CLocaleGuard()
{
    if (s_depth == 0)
        t_previousLocale = uselocale(cLocale());
    ++s_depth;
}

CLocaleGuard::~CLocaleGuard()
{
    int depth = s_depth--;
    if (depth > 1)
        return;
    if (t_previousLocale)
        uselocale(t_previousLocale);
    t_previousLocale = nullptr;
    s_depth = 0;
}
